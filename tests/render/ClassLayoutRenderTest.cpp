// The settings menu and the level-completed menu as drawn on one device of each screen class, and
// a tile held in the finger: buttons on screen, texts inside their boxes, titles drawn apart from
// the close button. WORDFILL_SAVE_RENDER_DIR keeps the pictures to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "LabelFit.h"
#include "OffscreenRender.h"
#include "SdlTestSupport.h"
#include "engine/SpriteRenderer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "scenario/MenuScenarioFixture.h"

namespace wordfill {
namespace {

// The screen a test runs on. The name also becomes part of the test's name and of the saved
// picture's file name.
struct ClassDevice {
    const char* name;
    int width;
    int height;
    float dpi;
    PlatformKind platform;
};

// googletest finds this through the parameter's namespace and prints the device's name in
// messages; without it a plain struct is shown as raw bytes.
void PrintTo(const ClassDevice& device, std::ostream* out) { *out << device.name; }

class ClassLayoutRender : public testing::MenuScenarioFixture, public ::testing::WithParamInterface<ClassDevice> {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();
        fonts = std::make_unique<FontLibrary>();
        const ClassDevice& d = GetParam();
        device.widthPixels = d.width;
        device.heightPixels = d.height;
        device.dpi = d.dpi;
        device.platform = d.platform;
        // Called last, so that the base fixture finds the screen size, density and platform
        // already filled in.
        testing::MenuScenarioFixture::SetUp();
    }

    PixelImage Render(const std::string& shot) {
        return testing::RenderOffscreen(session->scene(), *fonts, testing::SavedRenderPath(std::string(GetParam().name) + "_" + shot));
    }

    // Checks every button found under the root against the picture's edges, then every label
    // against its box. The half pixel of slack absorbs fractions in the layout. None of these
    // failures is fatal, so one run lists all the offenders.
    void ExpectButtonsOnScreen(GameObject& root, const PixelImage& image) {
        const Rect screen{0.0f, 0.0f, float(image.width), float(image.height)};
        for (UIButton* button : root.GetComponentsInChildren<UIButton>(false)) {
            const Rect r = ScreenRectOf(button->gameObject());
            EXPECT_TRUE(r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.XMax() <= screen.XMax() + 0.5f &&
                        r.YMax() <= screen.YMax() + 0.5f)
                << button->gameObject().name << " reaches off screen";
        }
        for (const std::string& overflow : testing::LabelsThatOverflow(root, *fonts)) ADD_FAILURE() << overflow;
    }

    // Pixels of the rectangle close to `colour`.
    static int PixelsLike(const PixelImage& image, const Rect& r, uint32_t colour, int tolerance) {
        // The rectangle is cut to the picture first, so parts off screen are not read and a
        // rectangle wholly outside gives 0. The tolerance itself is excluded: with 40, a distance
        // of 39 counts and 40 does not.
        int count = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(image.height, int(r.YMax())); ++y) {
            for (int x = std::max(0, int(r.x)); x < std::min(image.width, int(r.XMax())); ++x) {
                if (testing::ChannelDistance(image.At(x, y), colour) < tolerance) ++count;
            }
        }
        return count;
    }

    std::unique_ptr<FontLibrary> fonts;
};

TEST_P(ClassLayoutRender, TheSettingsMenuIsDrawnWholeWithItsTitleApartFromTheCloseButton) {
    InSettings();
    // A fatal assertion inside a helper leaves only that helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    const PixelImage image = Render("settings");
    ExpectButtonsOnScreen(*game().SubMenus, image);
    const Rect title = ScreenRectOf(*game().SettingsMenu2Title);
    const Rect close = ScreenRectOf(*game().SettingsMenuCloseButton);
    // Two rectangles overlap when, on both axes, each starts before the other ends. Touching edges
    // therefore still count as apart.
    EXPECT_FALSE(title.x < close.XMax() && close.x < title.XMax() && title.y < close.YMax() && close.y < title.YMax());
    // The rectangles come from the layout alone; counting near-white pixels shows that something
    // was really drawn in the title's place.
    EXPECT_GT(PixelsLike(image, title, 0xFFFFFFFFu, 40), 100) << "the title's letters";
}

TEST_P(ClassLayoutRender, TheLevelCompletedMenuIsDrawnWholeBelowTheTopBar) {
    StartPlaying();
    CompleteLevel();
    // The Next button is not usable straight after the level ends, so the scene is stepped until
    // it is, and only then is the picture taken.
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    const PixelImage image = Render("level_completed");
    ExpectButtonsOnScreen(*game().GameOverMenu, image);
    const Rect next = ScreenRectOf(*game().GameOverNextButton);
    // Screen y grows downwards: the button's top edge must lie below the bar's bottom edge.
    EXPECT_GT(next.y, ScreenRectOf(*game().GameUIRectTransfom->Find("TopBar")).YMax());
    EXPECT_LT(next.YMax(), float(image.height));
}

TEST_P(ClassLayoutRender, ALiftedTileIsDrawnLargerThanTheTilesAtRest) {
    StartPlaying();
    GameObject* tile = game().AllPlayableTilesToBePLacedInPrepare.front();
    GameObject* other = game().AllPlayableTilesToBePLacedInPrepare.back();
    // With a single tile front and back would be the same object, and comparing its width with
    // itself would prove nothing.
    ASSERT_NE(tile, other);
    // Kept from before the drag, because the tile's own position changes once it follows the
    // finger.
    const Vec2 at = session->ScreenPointOfWorld(tile->WorldPosition());
    session->PointerDown(at);
    session->StepSeconds(0.1);
    // 200 pixels up. The steps after the press and after the move give the game time to pick the
    // tile up and let it grow.
    session->PointerMove({at.x, at.y - 200.0f});
    session->StepSeconds(0.3);
    ASSERT_EQ(game().draggingPlayableTile, tile);
    const PixelImage image = Render("drag");
    // The width of each tile's warm face along the row a little below its centre (under the
    // letter), measured on the picture: the lifted one is a tenth wider.
    const auto faceWidth = [&](GameObject* t) {
        // A letter's pixels would end the scan early, hence the row 0.2 world units below the
        // centre.
        const Vec2 centre = session->ScreenPointOfWorld(t->WorldPosition() + Vec3{0.0f, -0.2f, 0.0f});
        const int y = int(centre.y);
        // Both ends start at the centre pixel and walk outwards while the next pixel is warm,
        // stopping at the picture's edges. If the neighbours are not warm the width is 1, which is
        // what the check for more than 10 below catches.
        int left = int(centre.x), right = int(centre.x);
        const auto warm = [&](int x) {
            const uint32_t p = image.At(x, y);
            const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
            // Bright red, clearly less blue, and a fair amount of green. A pixel of 240, 200, 120
            // passes; white fails because its red and blue are equal.
            return r > 200 && r - b > 60 && g > 120;
        };
        while (left > 0 && warm(left - 1)) --left;
        while (right < image.width - 1 && warm(right + 1)) ++right;
        return float(right - left + 1);
    };
    const float rest = faceWidth(other);
    EXPECT_GT(rest, 10.0f);
    // A tile 100 pixels wide at rest should measure about 110 when lifted, and anything between
    // 106 and 116 is accepted, since widths are counted in whole pixels.
    EXPECT_GT(faceWidth(tile), 1.06f * rest);
    EXPECT_LT(faceWidth(tile), 1.16f * rest);
    session->PointerUp({at.x, at.y - 200.0f});
    session->StepSeconds(1.0);
}

// Density matters as much as pixels here: 1125 pixels at 458 dpi are about 2.5 inches wide, 1200
// at 224 dpi about 5.4. The names must be unique and made of letters, digits and underscores, as
// googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Classes, ClassLayoutRender,
    ::testing::Values(ClassDevice{"short_phone", 640, 960, 326, PlatformKind::Android},
                      ClassDevice{"regular_phone", 1080, 1920, 420, PlatformKind::Android},
                      ClassDevice{"ultra_long_phone", 1080, 2340, 400, PlatformKind::Android},
                      ClassDevice{"notched_phone", 1125, 2436, 458, PlatformKind::IOS},
                      ClassDevice{"short_tablet", 1536, 2048, 264, PlatformKind::Android},
                      ClassDevice{"long_tablet", 1200, 1920, 224, PlatformKind::Android},
                      ClassDevice{"large_tablet", 2048, 2732, 264, PlatformKind::IOS}),
    [](const ::testing::TestParamInfo<ClassDevice>& info) { return std::string(info.param.name); });

// The other menus and cards on tablets, where they are sized by millimetres: drawn whole, every
// text inside its box, no control off screen.
class TabletMenusRender : public ClassLayoutRender {};

TEST_P(TabletMenusRender, TheRewardsAfterTheFirstMedal) {
    // The stored progress has to be in place before the level starts.
    PrepareStore("9999999999", 120);
    StartAtLevel(5);
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    PressNextAndWait();
    // Next can be pressed before the shop flag clears, so the test waits for the flag before it
    // opens the settings.
    ASSERT_TRUE(session->StepUntil([&] { return !game().shouldNotOpenShop; }, 3.0));
    Tap("SettingsButton");
    Settle();
    // This button belongs to the settings menu, so that menu must have settled before the tap.
    Tap("SettingsMenuRewardsButton");
    Settle();
    ExpectButtonsOnScreen(*game().RewardsMenu, Render("rewards"));
}

TEST_P(TabletMenusRender, TheHowToPlayAccessibilityAndShopMenus) {
    InTutorial();
    if (HasFatalFailure()) return;
    ExpectButtonsOnScreen(*game().TutorialMenu, Render("howtoplay"));
    // Each menu is reached from a fresh start, so nothing left open by the one before gets into
    // the picture. Analytics are connected again after each restart.
    Restart();
    ConnectAnalytics();
    InAccessibility();
    if (HasFatalFailure()) return;
    ExpectButtonsOnScreen(*game().AccessibilityMenu, Render("accessibility"));
    Restart();
    ConnectAnalytics();
    InShopFromSettings();
    if (HasFatalFailure()) return;
    ExpectButtonsOnScreen(*game().ShopMenu, Render("shop"));
}

TEST_P(TabletMenusRender, TheStarBonusCard) {
    starBonusMetBefore = false;
    PrepareStore("0000000000", 120);
    // Removed after the store is prepared, so that no earlier mark says the card was shown, and
    // before the level starts.
    store.remove("starexplanationshown");
    StartAtLevel(2);
    // The card must be up as soon as the level has started; the single step after this comes
    // before it is drawn.
    ASSERT_TRUE(game().isShowingStarExplanation);
    session->Step();
    ExpectButtonsOnScreen(*game().StarExplanation, Render("star_card"));
}

// The same three tablets as in the list above. The tests of the base class are not repeated for
// them, because googletest ties each test to the class it names.
INSTANTIATE_TEST_SUITE_P(
    Tablets, TabletMenusRender,
    ::testing::Values(ClassDevice{"short_tablet", 1536, 2048, 264, PlatformKind::Android},
                      ClassDevice{"long_tablet", 1200, 1920, 224, PlatformKind::Android},
                      ClassDevice{"large_tablet", 2048, 2732, 264, PlatformKind::IOS}),
    [](const ::testing::TestParamInfo<ClassDevice>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wordfill
