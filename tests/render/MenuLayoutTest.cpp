// The menus' labels in every interface language: no text is wider or taller than its label.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "LabelFit.h"
#include "SdlTestSupport.h"
#include "progress/AccessibilityOptions.h"
#include "scenario/ScenarioFixture.h"
#include "scene/HowToPlayPages.h"
#include "services/AdManager.h"
#include "services/InGameRatingPrompt.h"
#include "services/SimulatedAdService.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

using Language = SettingsHelper::Language;

class MenuLayout : public testing::ScenarioFixture {};

TEST_F(MenuLayout, EveryLabelFitsInEveryLanguage) {
    testing::HeadlessSdl();
    FontLibrary fonts;
    ASSERT_TRUE(fonts.IsUsable());
    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
    // With a medal earned, the rewards row shows its picture too.
    store.writeText("latestrewardearned", "gold2");
    for (Language language : {Language::English, Language::Dutch, Language::German, Language::Greek,
                              Language::Portugese, Language::Hungarian, Language::Polish, Language::Russian}) {
        SCOPED_TRACE(int(language));
        LocalizationHelper::Instance().SetSystemLanguage(language);
        game().SetLocalization();
        EXPECT_FALSE(game().SettingsMenu2Title->GetComponent<UILabel>()->text.empty());
        for (GameObject* root : {game().SubMenus, game().StartScreenParent, game().GameOverMenu}) {
            for (const std::string& overflow : testing::LabelsThatOverflow(*root, fonts)) ADD_FAILURE() << overflow;
        }
    }
}

// The smallest phone the game is made for: every text of every table, wherever the game shows it,
// fits its label there.
class ShortPhoneTexts : public testing::ScenarioFixture {
protected:
    void SetUp() override {
        device.widthPixels = 640;
        device.heightPixels = 960;
        device.dpi = 326;
        device.platform = PlatformKind::Android;
        testing::ScenarioFixture::SetUp();
    }
    void ExpectEveryTextFits(int textSizePercent);
};

// Every text of every table where the game shows it: each fits its label and, at a larger text
// size, each label stays on its card (on the screen where it is on none).
void ShortPhoneTexts::ExpectEveryTextFits(int textSizePercent) {
    testing::HeadlessSdl();
    FontLibrary fonts;
    ASSERT_TRUE(fonts.IsUsable());
    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
    if (textSizePercent != 100) {
        AccessibilityOptions::SetTextSizePercent(textSizePercent);
        game().ApplyTextSize();
        const UILabel* title = game().SettingsMenu2Title->GetComponent<UILabel>();
        ASSERT_NE(title, nullptr);
        ASSERT_GT(title->fontSize, 0.0f);
    }
    store.writeText("latestrewardearned", "king3");
    auto* ads = dynamic_cast<SimulatedAdService*>(game().AdManager ? game().AdManager->service : nullptr);
    ASSERT_NE(ads, nullptr);
    auto* prompt = dynamic_cast<InGameRatingPrompt*>(game().ratingPrompt);
    ASSERT_NE(prompt, nullptr);
    const auto expectFits = [&](GameObject* root, const std::string& what) {
        ASSERT_NE(root, nullptr) << what;
        for (const std::string& overflow : testing::LabelsThatOverflow(*root, fonts)) {
            ADD_FAILURE() << what << ": " << overflow;
        }
        for (const std::string& covering : testing::LabelsOverTheirRowsControls(*root, fonts)) {
            ADD_FAILURE() << what << ": " << covering;
        }
        if (textSizePercent == 100) return;
        for (const std::string& outside : testing::LabelsOutsideTheirCard(*root, 640.0f, 960.0f)) {
            ADD_FAILURE() << what << ": " << outside;
        }
    };
    const auto expectRootFits = [&](const std::string& name) {
        int found = 0;
        for (const auto& root : session->scene().Roots()) {
            if (root->name != name) continue;
            expectFits(root.get(), name);
            ++found;
        }
        EXPECT_EQ(found, 1) << name;
    };
    for (Language language : {Language::English, Language::Dutch, Language::German, Language::Greek,
                              Language::Portugese, Language::Hungarian, Language::Polish, Language::Russian}) {
        SCOPED_TRACE(int(language));
        auto& texts = LocalizationHelper::Instance();
        texts.SetSystemLanguage(language);
        game().SetLocalization();
        // Every how-to-play page's text in this table.
        if (auto* pages = game().TutorialMenu->GetComponentInChildren<HowToPlayPages>(true)) pages->ShowPage(0);
        for (GameObject* root :
             {game().SubMenus, game().StartScreenParent, game().GameOverMenu, game().GameUIRectTransfom}) {
            expectFits(root, root ? root->name : "a menu");
        }
        // The level-completed card with each medal's name and the longest level caption.
        for (const char* medal : {"bronze1", "bronze2", "bronze3", "silver1", "silver2", "silver3", "gold1", "gold2",
                                  "gold3", "master1", "master2", "master3", "king1", "king2", "king3"}) {
            game().MedalName->GetComponent<UILabel>()->text = texts.Translate(medal);
            game().GameOverLevelText->GetComponent<UILabel>()->text = texts.TranslateUpper("level") + " 2000";
            expectFits(game().GameOverMenu, medal);
        }
        // The star bonus explanation, with its texts as the game writes them.
        game().StarExplanationTitle->GetComponent<UILabel>()->text = texts.TranslateUpper("starbonustitle");
        game().StarExplanationText->GetComponent<UILabel>()->text = texts.Translate("starbonusexplanation");
        game().StarExplanationCloseButtonText->GetComponent<UILabel>()->text = texts.TranslateUpper("gotit");
        game().StarExplanation->SetActive(true);
        expectFits(game().StarExplanation, "star bonus explanation");
        game().StarExplanation->SetActive(false);
        // The rating prompt and the video stand-in, shown as the game shows them.
        prompt->ShowNow({texts.Translate("ratetitle"), texts.Translate("ratemessage"),
                         texts.Translate("rateconfirmation"), texts.Translate("ratelater")});
        expectRootFits("RatePromptCanvas");
        prompt->PressedLater();
        session->StepSeconds(2.1);
        ads->Show("rewardedVideo", {});
        ASSERT_TRUE(ads->IsShowing());
        session->StepSeconds(2.5);  // the skip button shows after 2 s
        expectRootFits("AdOverlayCanvas");
        session->StepSeconds(3.0);
        ASSERT_FALSE(ads->IsShowing());
    }
}

TEST_F(ShortPhoneTexts, EveryTextOfEveryTableFits) {
    ExpectEveryTextFits(100);
}

TEST_F(ShortPhoneTexts, EveryTextOfEveryTableFitsItsCardAtTheLargestTextSize) {
    ExpectEveryTextFits(150);
}

TEST_F(ShortPhoneTexts, EveryTextOfEveryTableFitsItsCardAtTheMiddleTextSize) {
    ExpectEveryTextFits(125);
}

// Tablets lay their menus and top bar out by millimetres: every label of every table still fits,
// on a small, a large and a long tablet.
struct TabletScreen {
    const char* name;
    int width;
    int height;
    float dpi;
    PlatformKind platform;
};

void PrintTo(const TabletScreen& screen, std::ostream* out) { *out << screen.name; }

class TabletTexts : public testing::ScenarioFixture, public ::testing::WithParamInterface<TabletScreen> {
  protected:
    void SetUp() override {
        device.widthPixels = GetParam().width;
        device.heightPixels = GetParam().height;
        device.dpi = GetParam().dpi;
        device.platform = GetParam().platform;
        testing::ScenarioFixture::SetUp();
    }
};

TEST_P(TabletTexts, EveryLabelFitsInEveryLanguage) {
    testing::HeadlessSdl();
    FontLibrary fonts;
    ASSERT_TRUE(fonts.IsUsable());
    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
    store.writeText("latestrewardearned", "king3");
    // At the default size every screen, then the accessibility page at the largest size too (the
    // larger-text render tests look at the other screens on a tablet at that size); each row's
    // caption must also keep clear of its row's switch or button.
    for (int textSize : {100, 150}) {
        SCOPED_TRACE(textSize);
        if (textSize != 100) {
            AccessibilityOptions::SetTextSizePercent(textSize);
            game().ApplyTextSize();
            session->Step();  // the how-to-play pages make room for their texts in the frame
        }
        for (Language language :
             {Language::English, Language::Dutch, Language::German, Language::Greek, Language::Portugese,
              Language::Hungarian, Language::Polish, Language::Russian}) {
            SCOPED_TRACE(int(language));
            auto& texts = LocalizationHelper::Instance();
            texts.SetSystemLanguage(language);
            game().SetLocalization();
            const std::vector<GameObject*> roots =
                textSize == 100 ? std::vector<GameObject*>{game().SubMenus, game().StartScreenParent,
                                                           game().GameOverMenu, game().GameUIRectTransfom}
                                : std::vector<GameObject*>{game().AccessibilityMenu};
            for (GameObject* root : roots) {
                ASSERT_NE(root, nullptr);
                for (const std::string& overflow : testing::LabelsThatOverflow(*root, fonts)) {
                    ADD_FAILURE() << root->name << ": " << overflow;
                }
                for (const std::string& covering : testing::LabelsOverTheirRowsControls(*root, fonts)) {
                    ADD_FAILURE() << root->name << ": " << covering;
                }
            }
            if (textSize != 100) continue;
            for (const char* medal : {"bronze1", "silver2", "gold3", "master1", "king3"}) {
                game().MedalName->GetComponent<UILabel>()->text = texts.Translate(medal);
                game().GameOverLevelText->GetComponent<UILabel>()->text =
                    texts.TranslateUpper("level") + " 2000";
                for (const std::string& overflow : testing::LabelsThatOverflow(*game().GameOverMenu, fonts)) {
                    ADD_FAILURE() << medal << ": " << overflow;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tablets, TabletTexts,
    ::testing::Values(TabletScreen{"android_8", 800, 1280, 189, PlatformKind::Android},
                      TabletScreen{"ipad_9_7", 1536, 2048, 264, PlatformKind::IOS},
                      TabletScreen{"ipad_12_9", 2048, 2732, 264, PlatformKind::IOS},
                      TabletScreen{"android_10", 1200, 1920, 224, PlatformKind::Android}),
    [](const ::testing::TestParamInfo<TabletScreen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wordfill
