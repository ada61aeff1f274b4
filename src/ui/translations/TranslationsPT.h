/*
 * Declares the Portuguese implementation of the translation interface, which lets code that holds
 * an ITranslation get Portuguese texts through virtual calls. The methods are const and the class
 * has no data members, so one object can serve any number of callers.
 */
#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The Portuguese interface texts. The medal names stay English, as in every table but the
// Russian one.
class TranslationsPT final : public ITranslation {
public:
    // The overrides are written out here, while the Dutch and Russian classes get theirs from
    // WORDFILL_TRANSLATION_OVERRIDES. A text added to that macro therefore has to be added to this
    // list by hand, along with its definition in the .cpp file. The override keyword turns a name
    // or signature that no longer matches ITranslation into a compile error.
    std::string_view DevelopedQuillmoor() const override;
    std::string_view Play() const override;
    std::string_view Level() const override;
    std::string_view Hint() const override;
    std::string_view Hints() const override;
    std::string_view LevelCompleted() const override;
    std::string_view Settings() const override;
    std::string_view Sound() const override;
    std::string_view Music() const override;
    std::string_view Contact() const override;
    std::string_view Next() const override;
    std::string_view Shop() const override;
    std::string_view Video() const override;
    std::string_view WatchVideo() const override;
    std::string_view Share() const override;
    std::string_view FreeCoins() const override;
    std::string_view Coins() const override;
    std::string_view NewMedalEarned() const override;
    // Each medal and step has its own method, so choosing the right one is left to the caller.
    std::string_view Bronze1() const override;
    std::string_view Bronze2() const override;
    std::string_view Bronze3() const override;
    std::string_view Silver1() const override;
    std::string_view Silver2() const override;
    std::string_view Silver3() const override;
    std::string_view Gold1() const override;
    std::string_view Gold2() const override;
    std::string_view Gold3() const override;
    std::string_view Master1() const override;
    std::string_view Master2() const override;
    std::string_view Master3() const override;
    std::string_view King1() const override;
    std::string_view King2() const override;
    std::string_view King3() const override;
    std::string_view HowToPlay() const override;
    std::string_view HowToPlayDescription() const override;
    std::string_view Easy() const override;
    std::string_view Normal() const override;
    std::string_view Hard() const override;
    std::string_view GameLanguage() const override;
    std::string_view SystemLanguage() const override;
    std::string_view Difficulty() const override;
    std::string_view Rewards() const override;
    std::string_view ChangeBackgrounds() const override;
    std::string_view FollowFacebook() const override;
    // The X is not a parameter: the number of games is part of the returned sentence.
    std::string_view ChangeEveryXGames() const override;
    std::string_view ChangeEveryDay() const override;
    std::string_view SystemLanguageExplanation() const override;
    std::string_view Instructions() const override;
    std::string_view InstructionsExplanation() const override;
    std::string_view RateTitle() const override;
    std::string_view RateMessage() const override;
    std::string_view RateConfirmation() const override;
    std::string_view RateLater() const override;
};

}  // namespace wordfill
