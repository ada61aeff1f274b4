#pragma once

#include <string_view>

namespace wordfill {

// One interface language's texts, one read-only text per label key. A table has no state; every text
// lives as long as the program.
class ITranslation {
public:
    virtual ~ITranslation() = default;

    virtual std::string_view DevelopedQuillmoor() const = 0;
    virtual std::string_view Play() const = 0;
    virtual std::string_view Level() const = 0;
    virtual std::string_view Hint() const = 0;
    virtual std::string_view Hints() const = 0;
    virtual std::string_view LevelCompleted() const = 0;
    virtual std::string_view Settings() const = 0;
    virtual std::string_view Sound() const = 0;
    virtual std::string_view Music() const = 0;
    virtual std::string_view Contact() const = 0;
    virtual std::string_view Next() const = 0;
    virtual std::string_view Shop() const = 0;
    virtual std::string_view Video() const = 0;
    virtual std::string_view WatchVideo() const = 0;
    virtual std::string_view Share() const = 0;
    virtual std::string_view FreeCoins() const = 0;
    virtual std::string_view Coins() const = 0;
    virtual std::string_view NewMedalEarned() const = 0;
    virtual std::string_view Bronze1() const = 0;
    virtual std::string_view Bronze2() const = 0;
    virtual std::string_view Bronze3() const = 0;
    virtual std::string_view Silver1() const = 0;
    virtual std::string_view Silver2() const = 0;
    virtual std::string_view Silver3() const = 0;
    virtual std::string_view Gold1() const = 0;
    virtual std::string_view Gold2() const = 0;
    virtual std::string_view Gold3() const = 0;
    virtual std::string_view Master1() const = 0;
    virtual std::string_view Master2() const = 0;
    virtual std::string_view Master3() const = 0;
    virtual std::string_view King1() const = 0;
    virtual std::string_view King2() const = 0;
    virtual std::string_view King3() const = 0;
    virtual std::string_view HowToPlay() const = 0;
    virtual std::string_view HowToPlayDescription() const = 0;
    virtual std::string_view Easy() const = 0;
    virtual std::string_view Normal() const = 0;
    virtual std::string_view Hard() const = 0;
    virtual std::string_view GameLanguage() const = 0;
    virtual std::string_view SystemLanguage() const = 0;
    virtual std::string_view Difficulty() const = 0;
    virtual std::string_view Rewards() const = 0;
    virtual std::string_view ChangeBackgrounds() const = 0;
    virtual std::string_view FollowFacebook() const = 0;
    virtual std::string_view ChangeEveryXGames() const = 0;
    virtual std::string_view ChangeEveryDay() const = 0;
    virtual std::string_view SystemLanguageExplanation() const = 0;
    virtual std::string_view Instructions() const = 0;
    virtual std::string_view InstructionsExplanation() const = 0;
    virtual std::string_view RateTitle() const = 0;
    virtual std::string_view RateMessage() const = 0;
    virtual std::string_view RateConfirmation() const = 0;
    virtual std::string_view RateLater() const = 0;
};

}  // namespace wordfill
