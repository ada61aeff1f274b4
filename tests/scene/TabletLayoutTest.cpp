// A canvas sized by millimetres from the device's dpi: the unit's length, the proportional size as
// the largest it gets, and dpi values that cannot size anything.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Canvas.h"
#include "scene/TabletLayout.h"

namespace wordfill {
namespace {

struct CanvasCase {
    const char* what;
    int width;
    int height;
    float dpi;
    float referenceWidth;  // of the canvas before
    float match;
    float pixelsPerUnitAfter;  // 0: unchanged
};

TEST(SizeCanvasByMillimetres, GivesItsUnitOrKeepsTheCanvas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const CanvasCase& c : {
             // 264 dpi: 10.39 pixels a millimetre, 1.039 a tenth.
             CanvasCase{"12.9 inch tablet", 2048, 2732, 264.0f, 1000.0f, 0.0f, 1.0394f},
             CanvasCase{"a canvas blending width and height", 2048, 2732, 264.0f, 1080.0f, 0.5f, 1.0394f},
             // 96 dpi gives 0.378 pixels a unit, more than 405 / 1100 = 0.368: kept.
             CanvasCase{"a small screen at 96 dpi", 405, 720, 96.0f, 1100.0f, 0.0f, 0.0f},
             CanvasCase{"no dpi", 2048, 2732, 0.0f, 1000.0f, 0.0f, 0.0f},
             CanvasCase{"a negative dpi", 2048, 2732, -264.0f, 1000.0f, 0.0f, 0.0f},
             CanvasCase{"a dpi that is not a number", 2048, 2732, nan, 1000.0f, 0.0f, 0.0f},
             CanvasCase{"an endless dpi", 2048, 2732, infinity, 1000.0f, 0.0f, 0.0f},
             CanvasCase{"no screen", 0, 0, 264.0f, 1000.0f, 0.0f, 0.0f},
         }) {
        SCOPED_TRACE(c.what);
        Canvas canvas;
        canvas.referenceResolution = {c.referenceWidth, 700.0f};
        canvas.matchWidthOrHeight = c.match;
        const float before = canvas.ScaleFactorFor(c.width, c.height);
        SizeCanvasByMillimetres(canvas, c.width, c.height, c.dpi, 0.1f);
        if (c.pixelsPerUnitAfter == 0.0f) {
            EXPECT_EQ(canvas.referenceResolution.x, c.referenceWidth);
            EXPECT_EQ(canvas.matchWidthOrHeight, c.match);
            EXPECT_EQ(canvas.ScaleFactorFor(c.width, c.height), before);
        } else {
            EXPECT_NEAR(canvas.ScaleFactorFor(c.width, c.height), c.pixelsPerUnitAfter, 0.001f);
            EXPECT_LT(canvas.ScaleFactorFor(c.width, c.height), before);
        }
    }
}

}  // namespace
}  // namespace wordfill
