#include <gtest/gtest.h>

#include <string>

#include "engine/PortraitBox.h"

namespace wordfill {
namespace {

// A desktop window of any shape shows the game on a portrait screen of a shape it is made for.
TEST(PortraitBox, AWindowOfAnyShapeGetsAPortraitScreen) {
    struct Case {
        int windowWidth, windowHeight, width, height;
    };
    const Case cases[] = {
        {1080, 1920, 1080, 1920},  // a phone's shape is kept
        {750, 1000, 750, 1000},    // exactly 3:4 is kept
        {300, 700, 300, 700},      // exactly 21:9 is kept
        {751, 1000, 563, 1000},    // wider than 3:4: a 9:16 box of the full height
        {1000, 1000, 563, 1000},
        {1920, 1080, 608, 1080},   // a landscape window
        {600, 1800, 600, 1400},    // narrower than 21:9: a 21:9 box of the full width
        {1, 5000, 1, 2},
        {5000, 1, 1, 1},
        {0, 0, 0, 0},              // no window yet: nothing to fit
        {-3, 100, -3, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        const PortraitBox box = PortraitBox::In(c.windowWidth, c.windowHeight);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
        if (c.windowWidth > 0 && c.windowHeight > 0) {
            EXPECT_LE(box.width, c.windowWidth);  // the box always fits in the window
            EXPECT_LE(box.height, c.windowHeight);
        }
    }
}

}  // namespace
}  // namespace wordfill
