#pragma once

#include <string_view>

// Every text of a table in slot order, with its lookup key (the property name in lower case). The
// interface, each table's declarations and the key index are all made from this one list, so
// they cannot drift apart.
#define WORDFILL_TRANSLATION_PROPERTIES(X)                    \
    X(DevelopedQuillmoor, "developedquillmoor")               \
    X(Play, "play")                                           \
    X(Level, "level")                                         \
    X(Hint, "hint")                                           \
    X(Hints, "hints")                                         \
    X(LevelCompleted, "levelcompleted")                       \
    X(Settings, "settings")                                   \
    X(Sound, "sound")                                         \
    X(Music, "music")                                         \
    X(Contact, "contact")                                     \
    X(Next, "next")                                           \
    X(Shop, "shop")                                           \
    X(Video, "video")                                         \
    X(WatchVideo, "watchvideo")                               \
    X(Share, "share")                                         \
    X(FreeCoins, "freecoins")                                 \
    X(Coins, "coins")                                         \
    X(NewMedalEarned, "newmedalearned")                       \
    X(Bronze1, "bronze1")                                     \
    X(Bronze2, "bronze2")                                     \
    X(Bronze3, "bronze3")                                     \
    X(Silver1, "silver1")                                     \
    X(Silver2, "silver2")                                     \
    X(Silver3, "silver3")                                     \
    X(Gold1, "gold1")                                         \
    X(Gold2, "gold2")                                         \
    X(Gold3, "gold3")                                         \
    X(Master1, "master1")                                     \
    X(Master2, "master2")                                     \
    X(Master3, "master3")                                     \
    X(King1, "king1")                                         \
    X(King2, "king2")                                         \
    X(King3, "king3")                                         \
    X(HowToPlay, "howtoplay")                                 \
    X(HowToPlayDescription, "howtoplaydescription")           \
    X(Easy, "easy")                                           \
    X(Normal, "normal")                                       \
    X(Hard, "hard")                                           \
    X(GameLanguage, "gamelanguage")                           \
    X(SystemLanguage, "systemlanguage")                       \
    X(Difficulty, "difficulty")                               \
    X(Rewards, "rewards")                                     \
    X(ChangeBackgrounds, "changebackgrounds")                 \
    X(FollowFacebook, "followfacebook")                       \
    X(ChangeEveryXGames, "changeeveryxgames")                 \
    X(ChangeEveryDay, "changeeveryday")                       \
    X(SystemLanguageExplanation, "systemlanguageexplanation") \
    X(Instructions, "instructions")                           \
    X(InstructionsExplanation, "instructionsexplanation")     \
    X(RateTitle, "ratetitle")                                 \
    X(RateMessage, "ratemessage")                             \
    X(RateConfirmation, "rateconfirmation")                   \
    X(RateLater, "ratelater")                                 \
    /* the accessibility page */                              \
    X(Accessibility, "accessibility")                         \
    X(TapToPlace, "taptoplace")                               \
    X(SoundVolume, "soundvolume")                             \
    X(MusicVolume, "musicvolume")                             \
    X(Haptics, "haptics")                                     \
    /* the accessibility page: shape cues and calm motion */  \
    X(ShapeCues, "shapes")                                    \
    X(CalmMotion, "calmmotion")                               \
    /* the larger-text row of the accessibility page */       \
    X(LargerText, "largertext")

// The texts that explain the game to a first-time player (the star bonus, how far the next medal
// is) and the texts of the desktop's rewarded-video stand-in. "{n}" stands for a number; a text
// after a number comes in the plural forms of LocalizationHelper::TranslateCount.
#define WORDFILL_GUIDANCE_TRANSLATION_PROPERTIES(X) \
    X(AdBadge, "adbadge") \
    X(AdStandIn, "adstandin") \
    X(AdSecondsLeft, "adsecondsleft") \
    X(AdSkip, "adskip") \
    X(StarBonusTitle, "starbonustitle") \
    X(StarBonusExplanation, "starbonusexplanation") \
    X(GotIt, "gotit") \
    X(LevelsToGoOne, "levelstogoone") \
    X(LevelsToGoFew, "levelstogofew") \
    X(LevelsToGoMany, "levelstogomany") \
    X(HowToPlayLocks, "howtoplaylocks") \
    X(HowToPlayHint, "howtoplayhint") \
    X(HowToPlayMedals, "howtoplaymedals") \
    X(Back, "back")

// What a screen reader is told in the browser edition: the names of buttons that show no text, and
// the announcements of what changes on the board. "{n}", "{letter}", "{row}", "{square}", "{word}"
// and "{letters}" stand for what the game puts in.
#define WORDFILL_READER_TRANSLATION_PROPERTIES(X) \
    X(ReaderLevel, "readerlevel") \
    X(ReaderRow, "readerrow") \
    X(ReaderBlank, "readerblank") \
    X(ReaderTile, "readertile") \
    X(ReaderSquare, "readersquare") \
    X(ReaderPlaced, "readerplaced") \
    X(ReaderPickedUp, "readerpickedup") \
    X(ReaderReturned, "readerreturned") \
    X(ReaderWordCompleted, "readerwordcompleted") \
    X(ReaderStarBonus, "readerstarbonus") \
    X(ReaderStarRow, "readerstarrow") \
    X(ReaderStarBonusOver, "readerstarbonusover") \
    X(ReaderCoins, "readercoins") \
    X(ReaderHint, "readerhint") \
    X(ReaderClose, "readerclose") \
    X(ReaderVideo, "readervideo")

// The declarations of a table that answers every property.
#define WORDFILL_TRANSLATION_OVERRIDES                                                  \
    WORDFILL_TRANSLATION_PROPERTIES(WORDFILL_TRANSLATION_OVERRIDE_ONE)                  \
    WORDFILL_GUIDANCE_TRANSLATION_PROPERTIES(WORDFILL_TRANSLATION_OVERRIDE_ONE)        \
    WORDFILL_READER_TRANSLATION_PROPERTIES(WORDFILL_TRANSLATION_OVERRIDE_ONE)
#define WORDFILL_TRANSLATION_OVERRIDE_ONE(name, key) std::string_view name() const override;

namespace wordfill {

// One interface language's texts, one read-only text per label key. A table has no state; every text
// lives as long as the program.
class ITranslation {
public:
    virtual ~ITranslation() = default;

#define WORDFILL_DECLARE_TRANSLATION_PROPERTY(name, key) virtual std::string_view name() const = 0;
    WORDFILL_TRANSLATION_PROPERTIES(WORDFILL_DECLARE_TRANSLATION_PROPERTY)
    WORDFILL_GUIDANCE_TRANSLATION_PROPERTIES(WORDFILL_DECLARE_TRANSLATION_PROPERTY)
    WORDFILL_READER_TRANSLATION_PROPERTIES(WORDFILL_DECLARE_TRANSLATION_PROPERTY)
#undef WORDFILL_DECLARE_TRANSLATION_PROPERTY
};

}  // namespace wordfill
