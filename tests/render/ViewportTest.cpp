#include <gtest/gtest.h>

#include "engine/sdl/Viewport.h"

namespace wordfill {
namespace {

TEST(ViewportTest, FitsTheScreenWholeAndCentredWithBars) {
    // A tall phone in a wide window: bars left and right.
    const Viewport wide = Viewport::Fit(1080, 1920, 1600, 960);
    EXPECT_FLOAT_EQ(wide.scale, 0.5f);
    EXPECT_FLOAT_EQ(wide.offsetX, (1600 - 540) / 2.0f);
    EXPECT_FLOAT_EQ(wide.offsetY, 0.0f);
    // A tablet in a tall window: bars above and below.
    const Viewport tall = Viewport::Fit(1536, 2048, 768, 1600);
    EXPECT_FLOAT_EQ(tall.scale, 0.5f);
    EXPECT_FLOAT_EQ(tall.offsetY, (1600 - 1024) / 2.0f);
    // The same size: nothing moves.
    const Viewport same = Viewport::Fit(720, 1280, 720, 1280);
    EXPECT_FLOAT_EQ(same.scale, 1.0f);
    EXPECT_FLOAT_EQ(same.offsetX, 0.0f);
}

TEST(ViewportTest, OutputPointsMapBackToScreenPixels) {
    const Viewport v = Viewport::Fit(1080, 1920, 1600, 960);
    const Rect r = v.ToOutput({100, 200, 40, 80});
    EXPECT_EQ(v.ToScreen({r.x, r.y}), Vec2(100, 200));
    EXPECT_EQ(v.ToScreen({r.x + r.width, r.y + r.height}), Vec2(140, 280));
}

TEST(ViewportTest, EmptySizesGiveTheIdentity) {
    const Viewport v = Viewport::Fit(0, 1920, 100, 100);
    EXPECT_FLOAT_EQ(v.scale, 1.0f);
    EXPECT_FLOAT_EQ(v.offsetX, 0.0f);
}

}  // namespace
}  // namespace wordfill
