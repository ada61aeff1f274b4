/*
 * Supplies the Hungarian wording for the game's screens, its play instructions and its spoken
 * screen-reader messages. The class body in the header holds only a macro, so the member
 * declarations come from there, and a definition here whose name or signature does not match them
 * will not compile. Each method returns a view of a string literal, which lives as long as the
 * program, so nothing is allocated and callers need not copy the text to keep it. No state is
 * shared, so the methods can be called in any order. Markers in braces, such as {n}, are returned
 * unfilled.
 */
#include "ui/translations/TranslationsHU.h"

namespace wordfill {

// The newline is part of the text and puts the studio name on a second line. The name is a proper
// name and stays untranslated.
std::string_view TranslationsHU::DevelopedQuillmoor() const { return "Fejlesztette:\nQUILLMOOR STUDIOS"; }
// Accented letters take more than one byte in UTF-8: these 7 characters occupy 8 bytes, because á
// takes two. The size of the view is therefore not a letter count to use for layout.
std::string_view TranslationsHU::Play() const { return "Játssz!"; }
std::string_view TranslationsHU::Level() const { return "szint"; }
std::string_view TranslationsHU::Hint() const { return "segítség"; }
std::string_view TranslationsHU::Hints() const { return "segítségek"; }
std::string_view TranslationsHU::LevelCompleted() const { return "Teljesítve!"; }
std::string_view TranslationsHU::Settings() const { return "Beállítások"; }
std::string_view TranslationsHU::Sound() const { return "Hang"; }
std::string_view TranslationsHU::Music() const { return "Zene"; }
std::string_view TranslationsHU::Contact() const { return "Kapcsolat"; }
std::string_view TranslationsHU::Next() const { return "Tovább"; }
std::string_view TranslationsHU::Shop() const { return "Érmebolt"; }
std::string_view TranslationsHU::Video() const { return "videó"; }
std::string_view TranslationsHU::WatchVideo() const { return "Nézz\nvideót"; }
std::string_view TranslationsHU::Share() const { return "megosztás"; }
std::string_view TranslationsHU::FreeCoins() const { return "ingyenes érmék"; }
// Hungarian keeps a noun in the singular after a number, so this one form fits 1 as well as 60
// ("60 érme").
std::string_view TranslationsHU::Coins() const { return "érme"; }
std::string_view TranslationsHU::NewMedalEarned() const { return "Új medált szereztél!"; }
// The fifteen medal names are whole texts, five ranks with three steps each, and the step number
// is written into the literal. There is no marker to fill in, and renaming a rank means editing
// three methods.
std::string_view TranslationsHU::Bronze1() const { return "Bronz 1"; }
std::string_view TranslationsHU::Bronze2() const { return "Bronz 2"; }
std::string_view TranslationsHU::Bronze3() const { return "Bronz 3"; }
std::string_view TranslationsHU::Silver1() const { return "Ezüst 1"; }
std::string_view TranslationsHU::Silver2() const { return "Ezüst 2"; }
std::string_view TranslationsHU::Silver3() const { return "Ezüst 3"; }
std::string_view TranslationsHU::Gold1() const { return "Arany 1"; }
std::string_view TranslationsHU::Gold2() const { return "Arany 2"; }
std::string_view TranslationsHU::Gold3() const { return "Arany 3"; }
std::string_view TranslationsHU::Master1() const { return "Mester 1"; }
std::string_view TranslationsHU::Master2() const { return "Mester 2"; }
std::string_view TranslationsHU::Master3() const { return "Mester 3"; }
std::string_view TranslationsHU::King1() const { return "Király 1"; }
std::string_view TranslationsHU::King2() const { return "Király 2"; }
std::string_view TranslationsHU::King3() const { return "Király 3"; }
std::string_view TranslationsHU::HowToPlay() const { return "Játékszabályok"; }
std::string_view TranslationsHU::HowToPlayDescription() const {
    return "Húzd a betűket a helyükre, és találd meg a helyes szavakat";
}
std::string_view TranslationsHU::Easy() const { return "Könnyű"; }
std::string_view TranslationsHU::Normal() const { return "Normál"; }
std::string_view TranslationsHU::Hard() const { return "Nehéz"; }
std::string_view TranslationsHU::GameLanguage() const { return "Játék nyelve"; }
std::string_view TranslationsHU::SystemLanguage() const { return "Rendszer nyelve"; }
std::string_view TranslationsHU::Difficulty() const { return "Nehézség"; }
std::string_view TranslationsHU::Rewards() const { return "Jutalmak"; }
std::string_view TranslationsHU::ChangeBackgrounds() const { return "Téma"; }
std::string_view TranslationsHU::FollowFacebook() const { return "Kövess minket a Facebookon"; }
// The 3 is fixed text, not a marker. If the interval in the game changes, this line has to be
// edited with it.
std::string_view TranslationsHU::ChangeEveryXGames() const { return "Csere 3 játékonként"; }
std::string_view TranslationsHU::ChangeEveryDay() const { return "Csere naponta"; }
// Sends the player to the setting labelled by GameLanguage, using an inflected form of the same
// words ("a játék nyelvénél"). Rewording that label means rewording this sentence too.
std::string_view TranslationsHU::SystemLanguageExplanation() const {
    return "Itt az alkalmazás nyelvét módosíthatod. A játékban szereplő szavak nyelvét a játék nyelvénél "
           "állíthatod át";
}
// The same title as HowToPlay, held in a literal of its own. A change to one does not reach the
// other.
std::string_view TranslationsHU::Instructions() const { return "Játékszabályok"; }
// The closing advice uses the word from Hint with an accusative ending ("segítséget"), so the two
// should be renamed together. The compiler joins the two pieces without adding anything, and the
// space at the end of the first keeps "kérj" and "segítséget" apart.
std::string_view TranslationsHU::InstructionsExplanation() const {
    return "Húzd a lapkákat az üres helyekre, hogy vízszintesen szavakat alkoss. Ha elakadsz, kérj "
           "segítséget.";
}
std::string_view TranslationsHU::RateTitle() const { return "Tetszik a játék?"; }
std::string_view TranslationsHU::RateMessage() const { return "Kérjük, értékeld az alkalmazásunkat"; }
std::string_view TranslationsHU::RateConfirmation() const { return "Értékelem"; }
std::string_view TranslationsHU::RateLater() const { return "Később"; }

// The texts that explain the game to a first-time player, and the video stand-in's texts.
std::string_view TranslationsHU::AdBadge() const { return "hirdetés"; }
// The first piece ends in a newline instead of a space, so the two sentences appear on separate
// lines.
std::string_view TranslationsHU::AdStandIn() const {
    return "Ez egy jutalomvideót helyettesít.\n"
           "Az asztali változat nem mutat valódi hirdetéseket.";
}
// {n} stands for the seconds left: with 5 the finished text reads "Még 5 mp". The abbreviation
// "mp" needs no ending, whatever the number.
std::string_view TranslationsHU::AdSecondsLeft() const { return "Még {n} mp"; }
std::string_view TranslationsHU::AdSkip() const { return "kihagyás"; }
std::string_view TranslationsHU::StarBonusTitle() const { return "Csillagbónusz"; }
// The 50 seconds and the 3 coins per star are written into the sentence, so it must follow any
// change to the bonus rules. By this text, a row with two stars finished in time pays 6 coins.
std::string_view TranslationsHU::StarBonusExplanation() const {
    return "Töltsd ki a csillagos sort 50 másodperc alatt, és minden csillag 3 érmét ér. "
           "A sáv mutatja a hátralévő időt.";
}
std::string_view TranslationsHU::GotIt() const { return "Értem"; }
// The one, few and many forms are identical because the Hungarian noun does not change after a
// number: "még 1 szint", "még 3 szint", "még 8 szint". All three still have to be defined, since
// they are separate methods.
std::string_view TranslationsHU::LevelsToGoOne() const { return "még {n} szint"; }
std::string_view TranslationsHU::LevelsToGoFew() const { return "még {n} szint"; }
std::string_view TranslationsHU::LevelsToGoMany() const { return "még {n} szint"; }
std::string_view TranslationsHU::HowToPlayLocks() const {
    return "Ha egy sorban minden betű a helyén van, az "
           "egy szó: a lapkái rögzülnek és kizöldülnek.";
}
// The price of 60 coins is part of the sentence and has to match what a hint really costs.
std::string_view TranslationsHU::HowToPlayHint() const {
    return "Elakadtál? A segítség 60 érméért "
           "megmutatja egy üres mező helyes betűjét.";
}
// The endings depend on the numbers. "15-öt" carries the ending for fifteen, while 20 would need
// "20-at", so changing the reward means more than replacing the digits.
std::string_view TranslationsHU::HowToPlayMedals() const {
    return "Az 5., 10., 20. és további szinteken kapott medálok érmét "
           "adnak. Érméért segítséget veszel, egy videó további 15-öt ad.";
}
std::string_view TranslationsHU::Back() const { return "vissza"; }

// The accessibility page.
std::string_view TranslationsHU::Accessibility() const { return "Kisegítés"; }
std::string_view TranslationsHU::TapToPlace() const { return "Koppintással"; }
std::string_view TranslationsHU::SoundVolume() const { return "Hangerő"; }
std::string_view TranslationsHU::MusicVolume() const { return "Zene hangereje"; }
std::string_view TranslationsHU::Haptics() const { return "Rezgés"; }
// Shape cues and calm motion.
std::string_view TranslationsHU::ShapeCues() const { return "Alakjelek"; }
std::string_view TranslationsHU::CalmMotion() const { return "Nyugodt mozgás"; }

// The larger-text row of the accessibility page.
std::string_view TranslationsHU::LargerText() const { return "Nagyobb betűk"; }

// What a screen reader is told in the browser edition.
std::string_view TranslationsHU::ReaderLevel() const { return "{n}. szint."; }
std::string_view TranslationsHU::ReaderRow() const { return "{n}. sor: {letters}."; }
std::string_view TranslationsHU::ReaderBlank() const { return "üres"; }
std::string_view TranslationsHU::ReaderTile() const { return "{letter} betű"; }
// Names a position without a closing full stop, unlike ReaderPlaced, which uses the same row and
// square wording inside a full sentence.
std::string_view TranslationsHU::ReaderSquare() const { return "{row}. sor, {square}. mező"; }
std::string_view TranslationsHU::ReaderPlaced() const { return "{letter}: {row}. sor, {square}. mező."; }
std::string_view TranslationsHU::ReaderPickedUp() const { return "{letter} felvéve."; }
std::string_view TranslationsHU::ReaderReturned() const { return "{letter} visszakerült a tábla alá."; }
std::string_view TranslationsHU::ReaderWordCompleted() const { return "{word} szó kész."; }
std::string_view TranslationsHU::ReaderStarBonus() const { return "Csillagbónusz: még {n} másodperc."; }
// The article is "a" or "az" depending on how the number is pronounced: "az 1. sorban" but "a 2.
// sorban". Writing "a(z)" covers both without looking at the value.
std::string_view TranslationsHU::ReaderStarRow() const { return "Csillagok a(z) {n}. sorban."; }
std::string_view TranslationsHU::ReaderStarBonusOver() const { return "A csillagbónusz véget ért."; }
std::string_view TranslationsHU::ReaderCoins() const { return "Érmék: {n}."; }
// Both numbers are ordinals here, so each marker is followed by a full stop. Letter K, row 2 and
// square 3 give "Tipp: K a(z) 2. sor 3. mezőjébe."
std::string_view TranslationsHU::ReaderHint() const { return "Tipp: {letter} a(z) {row}. sor {square}. mezőjébe."; }
std::string_view TranslationsHU::ReaderClose() const { return "bezárás"; }
std::string_view TranslationsHU::ReaderVideo() const { return "videó érmékért"; }

}  // namespace wordfill
