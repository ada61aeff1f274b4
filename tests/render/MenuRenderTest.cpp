// Each menu as a player sees it on a regular phone (1080x1920 at 420 dpi), in Russian: its title is
// drawn, its buttons lie on screen and its texts fit. WORDFILL_SAVE_RENDER_DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "LabelFit.h"
#include "OffscreenRender.h"
#include "SdlTestSupport.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "scenario/MenuScenarioFixture.h"

namespace wordfill {
namespace {

// Runs one test per menu: a pointer to a fixture method walks the game to that menu, the scene is
// drawn offscreen, and both the live scene and the picture are checked. The scene supplies the
// button and title rectangles and the labels' fit, while the pixels show whether the title was
// really painted. The walk and the settling must come before drawing, since the rectangles read
// afterwards are compared with that one picture.
struct MenuShot {
    const char* name;
    void (testing::MenuScenarioFixture::*reach)();
    MenuState state;
    // A pointer to member, because the table of shots is built before any test has a game; it is
    // resolved against game() once the menu is open.
    GameObject* gamecontroller::*title;
};

class MenuRender : public testing::MenuScenarioFixture, public ::testing::WithParamInterface<MenuShot> {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();  // before the fonts are opened
        fonts = std::make_unique<FontLibrary>();
        testing::MenuScenarioFixture::SetUp();
    }

    PixelImage Render(const std::string& name) {
        return testing::RenderOffscreen(session->scene(), *fonts, testing::SavedRenderPath(name));
    }
    // Held by pointer so that SetUp can create it after SDL starts; a plain member would be built
    // with the fixture, before SetUp runs.
    std::unique_ptr<FontLibrary> fonts;
};

TEST_P(MenuRender, TheMenuIsDrawnWithItsButtonsOnScreenAndItsTextsInside) {
    const MenuShot& shot = GetParam();
    store.writeText("latestrewardearned", "silver2");
    (this->*shot.reach)();
    // A fatal assertion inside the walk only leaves that method, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    Settle();
    ASSERT_EQ(game().menuState, shot.state);
    const PixelImage image = Render(shot.name);

    const Rect screen{0.0f, 0.0f, float(image.width), float(image.height)};
    int buttons = 0;
    for (UIButton* button : game().SubMenus->GetComponentsInChildren<UIButton>(false)) {
        const Rect rect = button->gameObject().GetComponent<RectTransform>()->ScreenRect();
        // Edges may touch: a backdrop from 0 to exactly 1080 across passes, one reaching 1080.5
        // fails.
        EXPECT_TRUE(rect.x >= screen.x && rect.y >= screen.y && rect.XMax() <= screen.XMax() &&
                    rect.YMax() <= screen.YMax())
            << button->gameObject().name << " reaches off screen";
        ++buttons;
    }
    // Without a minimum, a menu showing no buttons would pass the loop above unchecked.
    EXPECT_GE(buttons, 2) << "at least a close button and the backdrop or a row";
    for (const std::string& overflow : testing::LabelsThatOverflow(*game().SubMenus, *fonts)) ADD_FAILURE() << overflow;

    // The title is drawn: white letters on the card's blue head.
    GameObject* title = game().*shot.title;
    ASSERT_TRUE(title->IsActiveInHierarchy());
    EXPECT_FALSE(title->GetComponent<UILabel>()->text.empty());
    const Rect rect = title->GetComponent<RectTransform>()->ScreenRect();
    int white = 0;
    // Bounds are cut to whole pixels: a rectangle from 10.7 to 20.9 is scanned from 10 to 19.
    for (int y = int(rect.y); y < int(rect.YMax()); ++y) {
        for (int x = int(rect.x); x < int(rect.XMax()); ++x) {
            // Near-white counts too, so softened letter edges don't have to match exactly.
            if (testing::ChannelDistance(image.At(x, y), 0xFFFFFFFFu) < 40) ++white;
        }
    }
    EXPECT_GT(white, 300) << "the title's letters";
}

using F = testing::MenuScenarioFixture;
using G = gamecontroller;
// Each name serves as both test suffix and picture name, so it must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuRender,
    ::testing::Values(
        MenuShot{"settings", &F::InSettings, MenuState::Settings, &G::SettingsMenu2Title},
        MenuShot{"shop_from_start", &F::InShopFromStart, MenuState::ShopMenu, &G::ShopMenuTitle},
        MenuShot{"shop_in_game", &F::InShopInGame, MenuState::ShopMenu, &G::ShopMenuTitle},
        MenuShot{"shop_over_level_completed", &F::InShopOverLevelCompleted, MenuState::ShopMenu,
                 &G::ShopMenuTitle},
        MenuShot{"shop_from_settings", &F::InShopFromSettings, MenuState::SettingsAndShop, &G::ShopMenuTitle},
        MenuShot{"rewards", &F::InRewards, MenuState::SettingsAndAchievements, &G::RewardsMenuTitle},
        MenuShot{"how_to_play", &F::InTutorial, MenuState::SettingsAndTutorial, &G::TutorialMenuTitle},
        MenuShot{"accessibility", &F::InAccessibility, MenuState::SettingsAndAccessibility,
                 &G::AccessibilityMenuTitle}),
    [](const ::testing::TestParamInfo<MenuShot>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wordfill
