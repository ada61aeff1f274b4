// The fixed labels of the start screen, the top bar, the menus and the level-completed menu, in
// the app's language.
#include <string>

#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "gameplay/gamecontroller.h"
#include "platform/Platform.h"
#include "progress/AssetProvider.h"
#include "progress/Configuration.h"

namespace wordfill {

// Writes the fixed labels and the language-dependent pictures in one pass, looking up each text by
// its key, mostly in upper case. ShowStartScreen calls it before the menus can be opened. Texts
// that change during play, such as the level number, get a starting value here and are overwritten
// by the level flow. Without an asset provider the pictures stay as they are.
void gamecontroller::SetLocalization() {
    const auto upper = [this](const char* key) { return TranslateUpper(key); };
    const std::string coinsForVideo = std::to_string(Configuration::CoinsForVideo);

    // If a video paid 25 coins, this label would read "+25", while the video button's label gives
    // 25 followed by the word for coins.
    SetText(VideoRewardAmountText, "+" + coinsForVideo);
    SetText(QuillmoorLabel, upper("developedquillmoor"));
    SetText(RewardsMenuTitle, upper("rewards"));
    // With the empty name the rewards are drawn from the stored medal.
    UpdateRewards("");
    SetText(ShowVideoText, upper("watchvideo"));
    SetText(ShowVideoTextAndroid, upper("watchvideo"));
    SetText(ShowVideoCoinsText, coinsForVideo + " " + upper("coins"));
    SetText(ShowVideoCoinsTextAndroid, coinsForVideo + " " + upper("coins"));
    // A price of 40 would read "40 COINS = 1 HINT" in English.
    SetText(PriceOneHint,
            std::to_string(Configuration::CoinsNeededForAHint) + " " + upper("coins") + " = 1 " + upper("hint"));
    if (assetProvider) {
        SetImage(AppNameLogo, assetProvider->GetNameLogoSprite());
        SetImage(AppNameLogoMiddle, assetProvider->GetNameLogoMiddleSprite());
    }
    SetText(StartButtonText, upper("play"));
    SetText(GameOverLevelText, "");
    SetText(GameOverNextButtonText, upper("next"));
    SetText(MedalTitle, upper("newmedalearned"));
    // Blank as long as there is no level; SetLevelTextAfterDelay fills it at the level start.
    SetText(LevelsText, currentLevel ? upper("level") + " " + std::to_string(currentLevel->Number) : "");
    SetText(SettingsMenu2Title, upper("settings"));
    SetText(SettingsMenu2SoundText, upper("sound"));
    SetText(SettingsMenu2MusicText, upper("music"));
    SetText(SettingsMenu2HowToPlayText, upper("howtoplay"));
    SetText(SettingsMenu2ShopText, upper("shop"));
    SetText(SettingsMenu2VersionText, Platform::Device().appVersion);
    SetText(SettingsMenu2RewardsText, upper("rewards"));
    SetText(TutorialMenuTitle, upper("howtoplay"));
    // Goes through Translate and not the upper-case helper, as it is running text.
    SetText(TutorialMenuDescription, Translate("howtoplaydescription"));
    SetText(ShopMenuTitle, upper("shop"));
    if (assetProvider) SetImage(GameOverCompletedText, assetProvider->BannerCompletedSprite());
    // The banner picture is the same in every language; its words are a label on it.
    SetText(GameOverCompletedCaption, upper("levelcompleted"));
    SetAccessibilityLocalization();
}

}  // namespace wordfill
