// Calm motion seen on the short phone and on a tablet: a menu opening under calm motion fades in
// where it will stand, so that half-way its card already has the structure (in grey, each region
// at its own contrast) it has when open; without calm motion it slides in and half-way its card is
// elsewhere. WORDFILL_SAVE_RENDER_DIR keeps the pictures to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "GreyStructure.h"
#include "OffscreenRender.h"
#include "SdlTestSupport.h"
#include "engine/RectTransform.h"
#include "progress/AccessibilityOptions.h"
#include "scenario/MenuScenarioFixture.h"

namespace wordfill {
namespace {

struct CalmDevice {
    const char* name;
    int width;
    int height;
    float dpi;
};

class CalmMotionRender : public testing::MenuScenarioFixture, public ::testing::WithParamInterface<CalmDevice> {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();
        fonts = std::make_unique<FontLibrary>();
        device.widthPixels = GetParam().width;
        device.heightPixels = GetParam().height;
        device.dpi = GetParam().dpi;
        testing::MenuScenarioFixture::SetUp();
    }
    PixelImage Shot(const std::string& name) {
        return testing::RenderOffscreen(session->scene(), *fonts,
                                        testing::SavedRenderPath(std::string(GetParam().name) + "_calm_" + name));
    }
    std::unique_ptr<FontLibrary> fonts;
};

TEST_P(CalmMotionRender, AMenuFadesInWhereItStandsInsteadOfSliding) {
    InGame();
    if (HasFatalFailure()) return;
    Settle();
    float halfWay[2] = {0.0f, 0.0f};
    for (int calm : {0, 1}) {
        SCOPED_TRACE(calm);
        store.writeInt(AccessibilityOptions::KeyCalmMotion, calm);
        session->Step();
        Tap("SettingsButton");
        session->StepSeconds(0.12);
        const PixelImage opening = Shot(std::string("opening_") + (calm ? "on" : "off"));
        Settle();
        ASSERT_EQ(game().menuState, MenuState::Settings);
        const PixelImage open = Shot(std::string("open_") + (calm ? "on" : "off"));
        const Rect card = ScreenRectOf(*Named("SettingsMenuCard"));
        const CalmDevice& d = GetParam();
        const testing::PixelRect region{std::clamp(int(card.x), 0, d.width), std::clamp(int(card.y), 0, d.height),
                                        std::clamp(int(card.XMax()), 0, d.width),
                                        std::clamp(int(card.YMax()), 0, d.height)};
        ASSERT_GT(region.x1 - region.x0, d.width / 3);
        ASSERT_GT(region.y1 - region.y0, d.height / 3);
        halfWay[calm] = testing::StructureDifference(opening, open, region);
        RecordProperty(std::string("half_way_") + (calm ? "calm" : "moving"), std::to_string(halfWay[calm]));
        Tap("SettingsMenuCloseButton");
        Settle();
        ASSERT_EQ(game().menuState, MenuState::None);
    }
    std::printf("half way, card structure differs from open: moving %.4f, calm %.4f\n", halfWay[0], halfWay[1]);
    EXPECT_GT(halfWay[0], 0.05f) << "without calm motion the card is still on its way";
    EXPECT_LT(halfWay[1], halfWay[0] / 3.0f) << "with calm motion it stands where it will be";
}

INSTANTIATE_TEST_SUITE_P(Devices, CalmMotionRender,
                         ::testing::Values(CalmDevice{"phone_640x960", 640, 960, 326.0f},
                                           CalmDevice{"tablet_1536x2048", 1536, 2048, 264.0f}),
                         [](const ::testing::TestParamInfo<CalmDevice>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace wordfill
