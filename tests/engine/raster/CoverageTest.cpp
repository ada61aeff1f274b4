/*
 * Checks that shapes turn into masks holding, for each pixel, the share of its area that is
 * covered, from 0 to 1. Paths are flattened to contours and rasterised into a mask, which is then
 * probed at single pixels or summed and compared with the area known from geometry. The last tests
 * start from such a mask and check blurring and shifting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/raster/CoverageMask.h"
#include "engine/raster/Path.h"

namespace wordfill::raster {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The region starts at the origin and its far edges are exclusive, so valid pixels are 0 to width
// - 1 and 0 to height - 1.
CoverageMask Rasterize(const Path& path, int width, int height) {
    return CoverageMask::FromContours(path.Flatten({}), {0, 0, width, height});
}

// A full pixel counts 1, so the sum is the shape's area in square pixels, as far as the shape lies
// within the region.
float TotalCoverage(const CoverageMask& mask) {
    float sum = 0;
    const auto& r = mask.Region();
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) sum += mask.At(x, y);
    return sum;
}

struct Probe {
    int x, y;
    float expected;
};

struct ShapeCase {
    const char* name;
    Path path;
    std::vector<Probe> probes;
};

// Exact areas at chosen pixels: full inside, none outside, the exact fraction on edges.
TEST(CoverageTest, ProbePixelsHoldTheAreaTheShapeCovers) {
    // Pixel (x, y) is the square from (x, y) to (x + 1, y + 1), and rectangles are given as x, y,
    // width, height. The one on half pixels runs from 2.5 to 5.5, so columns 2 and 5 are half
    // covered and its corner pixels hold 0.5 · 0.5 = 0.25. The triangle's long side is x + y = 8:
    // it halves pixel (3, 4), whose corner sums run from 7 to 9, and leaves (2, 2) full, as its
    // sums end at 6.
    const std::vector<ShapeCase> cases = {
        {"grid-aligned rectangle",
         Path::Rectangle({2, 2, 4, 3}),
         {{2, 2, 1}, {5, 4, 1}, {1, 2, 0}, {6, 2, 0}, {3, 5, 0}, {3, 1, 0}}},
        {"rectangle on half pixels",
         Path::Rectangle({2.5f, 2.5f, 3, 3}),
         {{2, 3, 0.5f}, {5, 3, 0.5f}, {3, 2, 0.5f}, {3, 5, 0.5f}, {2, 2, 0.25f}, {5, 5, 0.25f}, {3, 3, 1}}},
        {"a quarter of a pixel in from the left",
         Path::Rectangle({1.25f, 0, 5, 8}),
         {{1, 3, 0.75f}, {6, 3, 0.25f}, {0, 3, 0}}},
        {"diagonal edge halves the pixels it crosses",
         Path::Polygon({{0, 0}, {8, 0}, {0, 8}}),
         {{3, 4, 0.5f}, {0, 0, 1}, {2, 2, 1}, {5, 5, 0}, {7, 0, 0.5f}}},
        {"rectangle sticking out of the left side is cut exactly",
         Path::Rectangle({-5, 1, 8.5f, 2}),
         {{0, 1, 1}, {2, 2, 1}, {3, 1, 0.5f}, {4, 1, 0}}},
        {"rectangle sticking out of the right side",
         Path::Rectangle({5.5f, 1, 10, 2}),
         {{5, 1, 0.5f}, {7, 2, 1}, {4, 1, 0}}},
        {"ring leaves its hole empty",
         Path::Ring({8, 8}, 7, 3),
         {{8, 8, 0}, {7, 7, 0}, {8, 2, 1}, {2, 8, 1}, {0, 0, 0}}},
        {"horizontal line of width 2",
         Path::Line({2, 5}, {12, 5}, 2, false),
         {{5, 4, 1}, {5, 5, 1}, {5, 3, 0}, {5, 6, 0}, {1, 5, 0}, {12, 5, 0}}},
        {"line of width 1 between pixel rows covers two rows by half",
         Path::Line({2, 5}, {12, 5}, 1, false),
         {{5, 4, 0.5f}, {5, 5, 0.5f}}},
    };
    for (const auto& c : cases) {
        const CoverageMask mask = Rasterize(c.path, 16, 16);
        for (const auto& probe : c.probes) {
            EXPECT_NEAR(mask.At(probe.x, probe.y), probe.expected, 0.01f)
                << c.name << " at (" << probe.x << ", " << probe.y << ")";
        }
    }
}

TEST(CoverageTest, CircleEdgesAreAntiAliasedAndItsAreaIsExact) {
    const float radius = 20.5f;
    const CoverageMask mask = Rasterize(Path::Circle({32, 32}, radius), 64, 64);
    // The area is about 1320 square pixels, so the tolerance is about 2.6.
    EXPECT_NEAR(TotalCoverage(mask), kPi * radius * radius, kPi * radius * radius * 0.002f);
    EXPECT_FLOAT_EQ(mask.At(32, 32), 1.0f);
    EXPECT_NEAR(mask.At(2, 2), 0.0f, 1e-4f);
    // Along a diagonal the edge crosses pixels: strictly between empty and full, and falling.
    int partial = 0;
    float previous = 1.0f;
    // The walk ends at pixel (63, 63), the last one in the mask. The edge is crossed near i = 14,
    // since 20.5 / √2 is about 14.5.
    for (int i = 0; i < 32; ++i) {
        const float value = mask.At(32 + i, 32 + i);
        EXPECT_LE(value, previous + 1e-5f);
        previous = value;
        if (value > 0.02f && value < 0.98f) ++partial;
    }
    EXPECT_GE(partial, 1);
}

TEST(CoverageTest, WindingDirectionDoesNotMatter) {
    const std::vector<Point> corners = {{1, 1}, {13, 3}, {9, 14}, {2, 10}};
    // Reversed corners give the contour the opposite turning sense, which flips the sign of its
    // area; the coverage must not follow that sign.
    const std::vector<Point> reversed(corners.rbegin(), corners.rend());
    const CoverageMask forward = Rasterize(Path::Polygon(corners), 16, 16);
    const CoverageMask backward = Rasterize(Path::Polygon(reversed), 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_NEAR(forward.At(x, y), backward.At(x, y), 1e-5f) << x << "," << y;
}

TEST(CoverageTest, StarHasFilledCoreTipsAndEmptyNotches) {
    const Point center{50, 50};
    const float outer = 40, inner = 16;
    const CoverageMask mask = Rasterize(Path::Star(center, 5, outer, inner), 100, 100);
    EXPECT_FLOAT_EQ(mask.At(50, 50), 1.0f);
    // The first tip points straight up; just inside it the star is filled.
    EXPECT_GT(mask.At(50, 50 - 36), 0.5f);
    // Between two tips, at the middle radius, is a notch.
    const float between = -kPi / 2 + kPi / 5;
    // With y pointing down, the first tip is at -90° and the inner corner after it at -54°. The
    // star reaches only 16 from the centre in that direction, so a point at 30 is outside it.
    EXPECT_NEAR(mask.At(int(50 + 30 * std::cos(between)), int(50 + 30 * std::sin(between))), 0.0f, 1e-4f);
    // A regular star's area: 2n triangles from the centre.
    const float area = 5 * outer * inner * std::sin(kPi / 5);
    // The area is 5 · 40 · 16 · sin 36°, about 1881, so the tolerance is about 9.4.
    EXPECT_NEAR(TotalCoverage(mask), area, area * 0.005f);
}

TEST(CoverageTest, RoundedRectCornersAreCutAndSidesStraight) {
    const CoverageMask mask = Rasterize(Path::RoundedRect({0, 0, 40, 30}, 10), 40, 30);
    EXPECT_FLOAT_EQ(mask.At(20, 0), 1.0f);
    EXPECT_FLOAT_EQ(mask.At(0, 15), 1.0f);
    // The corner's arc is centred on (10, 10). Even the nearest point of this pixel, (1, 1), is
    // about 12.7 away, beyond the radius of 10.
    EXPECT_NEAR(mask.At(0, 0), 0.0f, 1e-4f);
    EXPECT_NEAR(mask.At(39, 29), 0.0f, 1e-4f);
    // Each corner loses a 10 by 10 square less a quarter circle. The four together lose 400 -
    // 100π, about 86, leaving about 1114.
    const float area = 40 * 30 - (4 - kPi) * 100;
    EXPECT_NEAR(TotalCoverage(mask), area, 1.5f);
}

TEST(CoverageTest, BlurKeepsTheTotalAndSpreadsTheEdge) {
    CoverageMask mask = Rasterize(Path::Rectangle({20, 20, 24, 24}), 64, 64);
    const float before = TotalCoverage(mask);
    // The square spans 20 to 44 and has 20 empty pixels on each side, so what spreads out stays in
    // the mask and the total can hold.
    mask.Blur(3.0f, 0.0f);
    EXPECT_NEAR(TotalCoverage(mask), before, before * 0.001f);
    EXPECT_NEAR(mask.At(32, 32), 1.0f, 0.01f);
    EXPECT_GT(mask.At(17, 32), 0.02f);  // spilled out past the edge
    EXPECT_LT(mask.At(20, 32), 0.9f);   // the edge pixel lost some
    // Columns 19 and 20 mirror each other across the edge at x = 20, so what one loses the other
    // gains.
    EXPECT_NEAR(mask.At(20, 32) + mask.At(19, 32), 1.0f, 0.1f);
}

TEST(CoverageTest, ShiftMovesContentAndFillsTheGap) {
    const CoverageMask mask = Rasterize(Path::Rectangle({4, 4, 4, 4}), 16, 16);
    // The square moves from columns 4 to 7 to columns 6 to 9, and down by half a row. The last
    // argument is the value for places whose source lies outside the mask.
    const CoverageMask moved = mask.Shifted(2, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(moved.At(6, 5), 1.0f);
    EXPECT_FLOAT_EQ(moved.At(4, 5), 0.0f);
    // Row 4 now takes half from the empty row 3 and half from the full row 4.
    EXPECT_NEAR(moved.At(6, 4), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(moved.At(0, 5), 1.0f);  // came in from beyond the left side
}

}  // namespace
}  // namespace wordfill::raster
