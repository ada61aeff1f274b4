/*
 * Checks the arithmetic that turns an item's rectangle on the output into the place and pixel size
 * it is drawn at. One function fits a picture and chooses its raster size, another moves a
 * finished raster onto whole pixels, and a third aligns and scales a block of text. The cases are
 * plain numbers, so no window or graphics device is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/BackendDrawing.h"

namespace wordfill {
namespace {

// Compares to within a few units in the last place, so float rounding passes but a shift of a
// visible fraction of a pixel does not.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(PlacePictureTest, FitsImagesThatKeepTheirAspectAndRastersAtTheCoveredSize) {
    Picture wide;
    wide.width = 2.0f;
    wide.height = 1.0f;
    struct Case {
        const char* name;
        DrawItem::Kind kind;
        bool preserveAspect;
        Rect onOutput;
        Rect where;
        int width, height;
    };
    // The picture is 2:1. Fitted into 100 x 100 it becomes 100 x 50, and the spare 50 is split
    // above and below: y = 20 + 25 = 45. Only the raster size is rounded (10.5 to 11, 2.4 to 2);
    // the place keeps its fractions.
    const Case cases[] = {
        {"stretched image", DrawItem::Kind::Image, false, {10, 20, 100, 100}, {10, 20, 100, 100}, 100, 100},
        {"fitted image", DrawItem::Kind::Image, true, {10, 20, 100, 100}, {10, 45, 100, 50}, 100, 50},
        // A particle is stretched over its square even when the flag is set.
        {"particle", DrawItem::Kind::Particle, true, {0, 0, 40, 40}, {0, 0, 40, 40}, 40, 40},
        {"half pixels round", DrawItem::Kind::Sprite, false, {0.3f, 0, 10.5f, 2.4f}, {0.3f, 0, 10.5f, 2.4f}, 11, 2},
        {"a sliver is at least one pixel", DrawItem::Kind::Sprite, false, {0, 0, 0.2f, 0.4f}, {0, 0, 0.2f, 0.4f}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawItem item;
        item.kind = c.kind;
        item.preserveAspect = c.preserveAspect;
        const std::optional<PicturePlacement> placement = PlacePicture(item, wide, c.onOutput);
        // Stops the test here when there is no placement, because the next lines dereference it.
        ASSERT_TRUE(placement);
        ExpectRect(placement->where, c.where);
        EXPECT_EQ(placement->width, c.width);
        EXPECT_EQ(placement->height, c.height);
    }
}

TEST(PlacePictureTest, NothingCoversNoArea) {
    Picture square;
    square.width = square.height = 1.0f;
    DrawItem item;
    item.kind = DrawItem::Kind::Image;
    for (const Rect& r : {Rect{5, 5, 0, 10}, Rect{5, 5, 10, 0}, Rect{5, 5, -3, 10}}) {
        EXPECT_FALSE(PlacePicture(item, square, r));
        // Flipping the flag between the two checks tries each rectangle with and without aspect
        // fitting, whichever value the previous round left.
        item.preserveAspect = !item.preserveAspect;
        EXPECT_FALSE(PlacePicture(item, square, r));
    }
}

TEST(SnapToPixelsTest, CentresTheRasterisedSizeOnWholePixels) {
    // The raster is centred first and rounded afterwards: x = 10.2 + (20.4 - 20) / 2 = 10.4,
    // giving 10, and y = 4.6 + (9.6 - 10) / 2 = 4.4, giving 4.
    ExpectRect(SnapToPixels({10.2f, 4.6f, 20.4f, 9.6f}, 20, 10), {10, 4, 20, 10});
    ExpectRect(SnapToPixels({0.0f, 0.0f, 7.0f, 3.0f}, 7, 3), {0, 0, 7, 3});
    // Rasterised one pixel narrower than its place: half a pixel in, rounded away from zero.
    ExpectRect(SnapToPixels({3.0f, 0.0f, 8.0f, 3.0f}, 7, 3), {4, 0, 7, 3});
}

TEST(PlaceTextTest, SnapsSmallSizeRemaindersAndAligns) {
    const Rect box{100, 50, 200, 40};
    struct Case {
        const char* name;
        float wanted;
        int set;
        TextAlignment alignment;
        Rect expected;
    };
    // The block measures 150 x 20. Centred, x = 100 + (200 - 150) / 2 = 125 and y = 50 + (40 - 20)
    // / 2 = 60. Wanted 22 against set 20 scales by 1.1 to 165 x 22, so x = 100 + 35 / 2 = 117.5. A
    // set size of 0 gives no ratio to scale by, and the block keeps its size.
    const Case cases[] = {
        // Set at the wanted size: whole pixels.
        {"centre", 20, 20, TextAlignment::MiddleCenter, {125, 60, 150, 20}},
        {"upper left", 20, 20, TextAlignment::UpperLeft, {100, 50, 150, 20}},
        {"lower right", 20, 20, TextAlignment::LowerRight, {150, 70, 150, 20}},
        // 3 % off is drawn unscaled and rounded onto whole pixels.
        {"within 4 %", 20.6f, 20, TextAlignment::MiddleCenter, {125, 60, 150, 20}},
        // 10 % off is scaled and left where it falls.
        {"scaled", 22, 20, TextAlignment::MiddleCenter, {117.5f, 59, 165, 22}},
        {"no set size", 20, 0, TextAlignment::MiddleCenter, {125, 60, 150, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(PlaceText(box, 150, 20, c.wanted, c.set, c.alignment), c.expected);
    }
    // An odd remainder in the centre lands on a whole pixel when unscaled.
    ExpectRect(PlaceText(box, 151, 21, 20, 20, TextAlignment::MiddleCenter), {125, 60, 151, 21});
}

}  // namespace
}  // namespace wordfill
