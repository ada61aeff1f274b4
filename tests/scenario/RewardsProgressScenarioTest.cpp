// The rewards screen in words: each medal's name and level, the earned ones marked and the next one
// highlighted with the levels left.
#include <tuple>

#include "MenuScenarioFixture.h"
#include "engine/RectTransform.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

using RewardsProgress = testing::MenuScenarioFixture;

std::string Text(GameObject* object) { return object->GetComponent<UILabel>()->text; }

TEST_F(RewardsProgress, AfterTheFirstMedalTheNextOneShowsTheLevelsLeft) {
    PrepareStore("9999999999", 120);
    StartAtLevel(5);
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    ASSERT_EQ(store.readText("latestrewardearned"), "bronze1");
    PressNextAndWait();
    ASSERT_TRUE(session->StepUntil([&] { return !game().shouldNotOpenShop; }, 3.0));
    Tap("SettingsButton");
    Settle();
    Tap("SettingsMenuRewardsButton");
    Settle();
    ASSERT_TRUE(Shown(game().RewardsMenu));
    const auto& names = game().RewardMenuNames;
    const auto& levels = game().RewardMenuLevels;
    EXPECT_EQ(Text(names[0]), "бронзовая 1");
    EXPECT_EQ(Text(levels[0]), "УРОВЕНЬ 5");
    EXPECT_TRUE(Shown(game().RewardMenuMarks[0]));
    EXPECT_FALSE(Shown(game().RewardMenuHighlights[0]));
    // Level 5 is completed: bronze 2 at level 10 is five levels away.
    EXPECT_EQ(Text(names[1]), "бронзовая 2");
    EXPECT_EQ(Text(levels[1]), "ещё 5 уровней");
    EXPECT_FALSE(Shown(game().RewardMenuMarks[1]));
    EXPECT_TRUE(Shown(game().RewardMenuHighlights[1]));
    EXPECT_EQ(Text(names[14]), "король 3");
    EXPECT_EQ(Text(levels[14]), "УРОВЕНЬ 2000");
    for (size_t i = 2; i < 15; ++i) {
        EXPECT_FALSE(Shown(game().RewardMenuMarks[i])) << i;
        EXPECT_FALSE(Shown(game().RewardMenuHighlights[i])) << i;
    }
    // In another language the same screen speaks it.
    LocalizationHelper::Instance().SetSystemLanguage(SettingsHelper::Language::Polish);
    game().SetLocalization();
    EXPECT_EQ(Text(names[1]), "Brązowy 2");
    EXPECT_EQ(Text(levels[1]), "jeszcze 5 poziomów");
    EXPECT_EQ(Text(levels[2]), "POZIOM 20");
}

TEST_F(RewardsProgress, BeforeAnyMedalTheFirstIsNext) {
    PrepareStore("9999999999", 120);
    store.writeInt("completedlevel", 3);
    InSettings();
    Tap("SettingsMenuRewardsButton");
    Settle();
    EXPECT_EQ(Text(game().RewardMenuLevels[0]), "ещё 2 уровня");  // level 5 after level 3
    EXPECT_TRUE(Shown(game().RewardMenuHighlights[0]));
    for (GameObject* mark : game().RewardMenuMarks) EXPECT_FALSE(Shown(mark));
}

// The shop and the rewards open over the settings menu and hide it whole: the settings card's title
// and version line never show above or below them.
TEST_F(RewardsProgress, TheShopAndTheRewardsCoverTheSettingsCard) {
    PrepareStore("9999999999", 120);
    InSettings();
    for (const auto& [button, card, close] :
         {std::tuple{"SettingsMenuRewardsButton", "RewardsMenuCard", "RewardsMenuCloseButton"},
          std::tuple{"SettingsMenuShopButton", "ShopMenuCard", "ShopMenuCloseButton"}}) {
        SCOPED_TRACE(card);
        Tap(button);
        Settle();
        const Rect over = ScreenRectOf(*Named(card));
        const Rect settings = ScreenRectOf(*Named("SettingsMenuCard"));
        EXPECT_LE(over.y, settings.y + 0.5f);
        EXPECT_GE(over.YMax(), settings.YMax() - 0.5f);
        EXPECT_LE(over.x, settings.x + 0.5f);
        EXPECT_GE(over.XMax(), settings.XMax() - 0.5f);
        Tap(close);
        Settle();
        ASSERT_EQ(game().menuState, MenuState::Settings);
    }
}

}  // namespace
}  // namespace wordfill
