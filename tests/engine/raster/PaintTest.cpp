/*
 * Checks which colour a gradient paint gives at a point. Each test builds a linear or radial paint
 * and samples it with At, which turns the point into a position between the stops and mixes the
 * two neighbours. The tests also cover points beyond the ends, unsorted stops, fading alpha and
 * moving a paint into pixel space.
 */
#include <gtest/gtest.h>

#include "engine/raster/Paint.h"

namespace wordfill::raster {
namespace {

void ExpectColor(const Rgba& actual, const Rgba& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.01f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.01f) << what;
    EXPECT_NEAR(actual.a, expected.a, 0.01f) << what;
}

TEST(PaintTest, LinearGradientRunsAlongItsAxisAndHoldsBeyondTheEnds) {
    const Rgba red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const Paint paint = Paint::Linear({0, 0}, red, {0, 100}, blue);
    ExpectColor(paint.At({50, 0}), red, "start");
    ExpectColor(paint.At({-20, 100}), blue, "end, any x");
    ExpectColor(paint.At({0, 50}), {0.5f, 0, 0.5f, 1}, "middle");
    ExpectColor(paint.At({0, -40}), red, "before the start");
    ExpectColor(paint.At({0, 400}), blue, "past the end");
}

TEST(PaintTest, StopsAreFoundInOrderWhateverOrderTheyCameIn) {
    const Rgba a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1};
    // In order, the stops are red at 0, green at 0.8 and blue at 1. The axis is 10 long, so x = 4
    // is position 0.4, halfway from red to green, and x = 9 is 0.9, halfway from green to blue.
    const Paint paint = Paint::Linear({0, 0}, {10, 0}, {{1.0f, c}, {0.0f, a}, {0.8f, b}});
    ExpectColor(paint.At({4, 0}), {0.5f, 0.5f, 0, 1}, "halfway between the first two stops");
    ExpectColor(paint.At({9, 0}), {0, 0.5f, 0.5f, 1}, "halfway between the last two stops");
}

TEST(PaintTest, RadialGradientGrowsFromTheCentreOnAnEllipse) {
    const Rgba white{1, 1, 1, 1}, black{0, 0, 0, 1};
    const Paint paint = Paint::Radial({50, 50}, 40, 20, {{0, white}, {1, black}});
    ExpectColor(paint.At({50, 50}), white, "centre");
    ExpectColor(paint.At({90, 50}), black, "end of the x radius");
    ExpectColor(paint.At({50, 70}), black, "end of the y radius");
    // The offset is divided by the radius of its own axis: 20 / 40 = 0.5.
    ExpectColor(paint.At({70, 50}), {0.5f, 0.5f, 0.5f, 1}, "half way out");
}

TEST(PaintTest, FadeToTransparentKeepsItsColour) {
    // Premultiplied mixing: fading red out does not darken towards the transparent black.
    const Paint paint = Paint::Linear({0, 0}, Rgba{1, 0, 0, 1}, {10, 0}, Rgba{0, 0, 0, 0});
    // Halfway, the premultiplied red is 0.5 and so is the alpha; dividing gives red 1 again.
    // Mixing the straight colours would give a red of 0.5.
    ExpectColor(paint.At({5, 0}), {1, 0, 0, 0.5f}, "half faded");
}

TEST(PaintTest, TransformMapsGradientGeometryToPixels) {
    const Paint paint = Paint::Linear({0, 0}, Rgba{0, 0, 0, 1}, {1, 0}, Rgba{1, 1, 1, 1});
    // The scale is applied before the offset: x = 0.5 becomes 0.5 · 200 + 10 = 110.
    const Paint pixels = paint.Transformed({200, 200, 10, 0});
    ExpectColor(pixels.At({110, 0}), {0.5f, 0.5f, 0.5f, 1}, "half a unit is 100 pixels past the offset");
}

}  // namespace
}  // namespace wordfill::raster
