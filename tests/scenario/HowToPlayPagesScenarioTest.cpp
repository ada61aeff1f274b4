// The how-to-play pages: opened from settings on the first page, turned by the back and next
// buttons and by swipes, covering the settings card.
#include "MenuScenarioFixture.h"
#include "engine/RectTransform.h"
#include "scene/HowToPlayPages.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

class HowToPlayPagesScenario : public testing::MenuScenarioFixture {
protected:
    HowToPlayPages* Pages() { return game().TutorialMenu->GetComponentInChildren<HowToPlayPages>(true); }
    std::string PageText(int page) { return Pages()->texts[size_t(page)]->GetComponent<UILabel>()->text; }
    void Swipe(float dx) {
        const Rect card = ScreenRectOf(Pages()->gameObject());
        const Vec2 from{card.Center().x - dx / 2.0f, card.Center().y};
        session->PointerDown(from);
        session->Step();
        for (int i = 1; i <= 4; ++i) {
            session->PointerMove({from.x + dx * float(i) / 4.0f, from.y});
            session->Step();
        }
        session->PointerUp({from.x + dx, from.y});
        session->Step();
    }
};

TEST_F(HowToPlayPagesScenario, ButtonsAndSwipesTurnThePagesFromTheFirst) {
    InTutorial();
    HowToPlayPages* pages = Pages();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->Page(), 0);
    // The first page is the description the settings row has always shown.
    EXPECT_EQ(PageText(0), LocalizationHelper::Instance().Translate("howtoplaydescription"));
    EXPECT_EQ(pages->texts[0], game().TutorialMenuDescription);
    EXPECT_FALSE(Shown(Named("HowToPlayBackButton")));
    ASSERT_TRUE(Shown(Named("HowToPlayNextButton")));
    const std::vector<std::string> keys = {"howtoplaylocks", "howtoplayhint", "starbonusexplanation", "howtoplaymedals"};
    for (int page = 1; page < HowToPlayPages::kPages; ++page) {
        Tap("HowToPlayNextButton");
        EXPECT_EQ(pages->Page(), page);
        EXPECT_EQ(PageText(page), LocalizationHelper::Instance().Translate(keys[size_t(page - 1)]));
        for (int other = 0; other < HowToPlayPages::kPages; ++other) {
            EXPECT_EQ(Shown(pages->pages[size_t(other)]), other == page) << page << " " << other;
        }
        EXPECT_TRUE(Shown(Named("HowToPlayBackButton")));
    }
    EXPECT_FALSE(Shown(Named("HowToPlayNextButton"))) << "the last page has no next";
    Tap("HowToPlayBackButton");
    EXPECT_EQ(pages->Page(), 3);
    // A swipe to the left turns on, to the right back; a short one does nothing.
    Swipe(-400.0f);
    EXPECT_EQ(pages->Page(), 4);
    Swipe(300.0f);
    EXPECT_EQ(pages->Page(), 3);
    Swipe(40.0f);
    EXPECT_EQ(pages->Page(), 3);
    EXPECT_EQ(game().menuState, MenuState::SettingsAndTutorial);
    // Closed and opened again, it starts over.
    Tap("TutorialMenuCloseButton");
    Settle();
    Tap("SettingsMenuHowToPlayButton");
    Settle();
    EXPECT_EQ(pages->Page(), 0);
    EXPECT_TRUE(Shown(pages->pages[0]));
}

TEST_F(HowToPlayPagesScenario, TheCardCoversTheSettingsCardEntirely) {
    InTutorial();
    const Rect tutorial = ScreenRectOf(*Named("TutorialMenuCard"));
    const Rect settings = ScreenRectOf(*Named("SettingsMenuCard"));
    EXPECT_LE(tutorial.x, settings.x + 0.5f);
    EXPECT_LE(tutorial.y, settings.y + 0.5f);
    EXPECT_GE(tutorial.XMax(), settings.XMax() - 0.5f);
    EXPECT_GE(tutorial.YMax(), settings.YMax() - 0.5f);
    // The close button behind lies under the card: one header, one close button.
    const Rect hiddenClose = ScreenRectOf(*game().SettingsMenuCloseButton);
    EXPECT_TRUE(tutorial.Contains(hiddenClose.Center())) << "the settings close button lies under the card";
}

}  // namespace
}  // namespace wordfill
