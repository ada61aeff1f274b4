// The menus' labels in every interface language: no text is wider or taller than its label.
#include <gtest/gtest.h>

#include "LabelFit.h"
#include "SdlTestSupport.h"
#include "scenario/ScenarioFixture.h"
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

}  // namespace
}  // namespace wordfill
