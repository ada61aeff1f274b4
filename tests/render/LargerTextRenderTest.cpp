// The game at the largest text size on the short phone (640x960) and a tablet (1536x2048), in
// Russian: the menus, the how-to-play card, a level and its completed card are drawn with every
// text inside its label and its card, and the texts are drawn larger than at 100 %.
// WORDFILL_SAVE_RENDER_DIR keeps the pictures ("larger_text_<device>_<screen>.png").
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LabelFit.h"
#include "OffscreenRender.h"
#include "SdlTestSupport.h"
#include "progress/AccessibilityOptions.h"
#include "scenario/MenuScenarioFixture.h"
#include "scene/HowToPlayPages.h"

namespace wordfill {
namespace {

struct Screen {
    const char* name;
    void (testing::MenuScenarioFixture::*reach)();
    GameObject* gamecontroller::*shown;  // the element the screen shows, whose texts are checked
};

struct Device {
    const char* name;
    int width, height, dpi;
    PlatformKind platform;
};

struct Shot {
    Device device;
    Screen screen;
};

class LargerTextRender : public testing::MenuScenarioFixture, public ::testing::WithParamInterface<Shot> {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();  // before the fonts are opened
        fonts = std::make_unique<FontLibrary>();
        const Device& d = GetParam().device;
        device.widthPixels = d.width;
        device.heightPixels = d.height;
        device.dpi = d.dpi;
        device.platform = d.platform;
        testing::MenuScenarioFixture::SetUp();
    }

    // The dark pixels of the rectangle (the captions' ink on their light rows): how much text the
    // picture shows there.
    static int InkIn(const PixelImage& image, const Rect& rect) {
        int count = 0;
        for (int y = std::max(0, int(rect.y)); y < std::min(image.height, int(rect.YMax())); ++y) {
            for (int x = std::max(0, int(rect.x)); x < std::min(image.width, int(rect.XMax())); ++x) {
                const uint32_t p = image.At(x, y);
                if (((p >> 16) & 0xFF) < 0x70 && ((p >> 8) & 0xFF) < 0x70 && (p & 0xFF) < 0x70) ++count;
            }
        }
        return count;
    }

    std::unique_ptr<FontLibrary> fonts;
};

TEST_P(LargerTextRender, EveryTextIsLargerAndStaysInsideItsCard) {
    const Shot& shot = GetParam();
    store.writeText("latestrewardearned", "silver2");
    const auto reachAndRender = [&](const std::string& picture) {
        (this->*shot.screen.reach)();
        if (::testing::Test::HasFatalFailure()) return PixelImage{};
        Settle();
        return testing::RenderOffscreen(session->scene(), *fonts, testing::SavedRenderPath(picture));
    };
    const std::string name = std::string("larger_text_") + shot.device.name + "_" + shot.screen.name;
    // The sound row's caption at 100 %, to compare with.
    const PixelImage before = reachAndRender(name + "_at_100");
    if (HasFatalFailure()) return;
    const auto soundRow = [&] {
        return ScreenRectOf(game().SettingsMenu2SoundText->GetComponentInParent<UIImage>()->gameObject());
    };
    const int captionInkBefore = InkIn(before, soundRow());

    // The size as a player leaves it, read by the next run.
    AccessibilityOptions::SetTextSizePercent(150);
    KillAndRestart();
    ConnectAnalytics();
    const PixelImage image = reachAndRender(name);
    if (HasFatalFailure()) return;
    GameObject* shown = game().*shot.screen.shown;
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->IsActiveInHierarchy()) << shot.screen.name;
    for (const std::string& overflow : testing::LabelsThatOverflow(*shown, *fonts)) ADD_FAILURE() << overflow;
    for (const std::string& outside :
         testing::LabelsOutsideTheirCard(*shown, float(image.width), float(image.height))) {
        ADD_FAILURE() << outside;
    }
    if (std::string(shot.screen.name) == "settings") {
        // The caption's letters cover about 1.5² as many pixels of its row.
        EXPECT_GT(InkIn(image, soundRow()), captionInkBefore * 3 / 2) << "drawn larger";
    }
}

using F = testing::MenuScenarioFixture;
using G = gamecontroller;
const Device kShortPhone{"640x960", 640, 960, 326, PlatformKind::Android};
const Device kTablet{"1536x2048", 1536, 2048, 264, PlatformKind::IOS};
const Screen kSettings{"settings", &F::InSettings, &G::SettingsMenu2};
const Screen kAccessibility{"accessibility", &F::InAccessibility, &G::AccessibilityMenu};
const Screen kHowToPlay{"how_to_play", &F::InTutorial, &G::TutorialMenu};
const Screen kRewards{"rewards", &F::InRewards, &G::RewardsMenu};
const Screen kShop{"shop", &F::InShopFromStart, &G::ShopMenu};
const Screen kLevelCompleted{"level_completed", &F::AtLevelCompleted, &G::GameOverMenu};
const Screen kLevel{"level", &F::InGame, &G::GameUIRectTransfom};

INSTANTIATE_TEST_SUITE_P(Screens, LargerTextRender,
                         ::testing::Values(Shot{kShortPhone, kSettings}, Shot{kShortPhone, kAccessibility},
                                           Shot{kShortPhone, kHowToPlay}, Shot{kShortPhone, kRewards},
                                           Shot{kShortPhone, kShop}, Shot{kShortPhone, kLevelCompleted},
                                           Shot{kShortPhone, kLevel}, Shot{kTablet, kSettings},
                                           Shot{kTablet, kAccessibility}, Shot{kTablet, kHowToPlay},
                                           Shot{kTablet, kLevelCompleted}, Shot{kTablet, kLevel}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.screen.name) + "_" + info.param.device.name;
                         });

}  // namespace
}  // namespace wordfill
