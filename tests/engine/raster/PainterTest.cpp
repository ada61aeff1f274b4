/*
 * Checks whole drawing operations by painting into small images and reading pixels back. A Painter
 * draws into the PixelImage it was built on, so each call adds to what earlier calls left there,
 * and the order of the calls matters. Fills, unit scaling, drop and inner shadows and bevels are
 * probed at pixels chosen inside, outside and just across the edges of the shapes.
 */
#include <gtest/gtest.h>

#include "engine/raster/Painter.h"

namespace wordfill::raster {
namespace {

Rgba PixelAt(const PixelImage& image, int x, int y) {
    return Rgba::FromArgb(image.At(x, y));
}
// Alpha is left out, so an empty pixel and an opaque black one both give 0.
float Brightness(const PixelImage& image, int x, int y) {
    const Rgba c = PixelAt(image, x, y);
    return (c.r + c.g + c.b) / 3;
}

TEST(PainterTest, FillCompositesOverTheBackgroundWithSoftEdges) {
    PixelImage image(32, 32);
    Painter painter(image);
    painter.Clear(Rgba::FromRgb(0x0000FF));
    painter.Fill(Path::Circle({16, 16}, 10.3f), Rgba::FromRgb(0xFF0000));
    EXPECT_EQ(image.At(16, 16), 0xFFFF0000u);
    EXPECT_EQ(image.At(1, 1), 0xFF0000FFu);
    const Rgba edge = PixelAt(image, 26, 16);  // the edge runs through this pixel near x = 26.28
    // About 0.28 of the pixel is covered by red, and the blue behind keeps the rest.
    EXPECT_NEAR(edge.r, 0.27f, 0.04f);
    EXPECT_NEAR(edge.b, 0.73f, 0.04f);
    EXPECT_FLOAT_EQ(edge.a, 1.0f);
}

TEST(PainterTest, OpacityAndTransparentImagesKeepStraightColour) {
    PixelImage image(8, 8);
    Painter painter(image);
    painter.Fill(Path::Rectangle({0, 0, 8, 8}), Rgba::FromRgb(0x00FF00), 0.25f);
    // An alpha of 0.25 · 255 = 63.75 rounds to 0x40. The green stays at full strength because the
    // image was empty, with no colour to mix in.
    EXPECT_EQ(image.At(3, 3), 0x4000FF00u);
}

TEST(PainterTest, DrawingUnitsScaleWithTheImage) {
    // The same drawing at two densities covers the same share of the picture.
    for (int size : {20, 80}) {
        PixelImage image(size, size);
        Painter painter(image);
        // One unit now spans the whole image in both directions, so the rectangle covers pixels 5
        // to 14 at size 20 and 20 to 59 at size 80.
        painter.FitUnits(1.0f, 1.0f);
        painter.Fill(Path::Rectangle({0.25f, 0.25f, 0.5f, 0.5f}), Rgba::FromRgb(0xFFFFFF));
        EXPECT_EQ(image.At(size / 2, size / 2) >> 24, 0xFFu) << size;
        EXPECT_EQ(image.At(size / 4 - 1, size / 2) >> 24, 0u) << size;
        EXPECT_EQ(image.At(size / 4, size / 2) >> 24, 0xFFu) << size;
        EXPECT_EQ(image.At(3 * size / 4, size / 2) >> 24, 0u) << size;
    }
}

TEST(PainterTest, GradientFillFollowsThePaint) {
    PixelImage image(10, 100);
    Painter painter(image);
    painter.FitUnits(1.0f, 1.0f);
    painter.Fill(Path::Rectangle({0, 0, 1, 1}),
                 Paint::Linear({0, 0}, Rgba{0, 0, 0, 1}, {0, 1}, Rgba{1, 1, 1, 1}));
    EXPECT_LT(Brightness(image, 5, 0), 0.02f);
    // Row 50 of 100 covers heights 0.50 to 0.51, so its brightness lies within the tolerance of
    // one half.
    EXPECT_NEAR(Brightness(image, 5, 50), 0.5f, 0.02f);
    EXPECT_GT(Brightness(image, 5, 99), 0.98f);
}

TEST(PainterTest, DropShadowFallsBelowAndFadesOut) {
    PixelImage image(64, 64);
    Painter painter(image);
    painter.Clear(Rgba::FromRgb(0xFFFFFF));
    const Path box = Path::Rectangle({16, 16, 24, 24});
    // The box ends at y = 40 and its shadow, moved down by 6, at y = 46. The probes at rows 44, 47
    // and 50 therefore go from just inside that edge to beyond it.
    painter.DropShadow(box, {{0, 6}, 6, {0, 0, 0, 0.5f}});
    EXPECT_EQ(image.At(28, 8), 0xFFFFFFFFu);      // above: untouched
    EXPECT_LT(Brightness(image, 28, 44), 0.75f);  // below the box: darker
    // The shadow softens away from the box.
    EXPECT_LT(Brightness(image, 28, 44), Brightness(image, 28, 47));
    EXPECT_LT(Brightness(image, 28, 47), Brightness(image, 28, 50));
    // Row 58 is 12 pixels past the shadow's edge, twice the blur of 6, where next to nothing is
    // left.
    EXPECT_GT(Brightness(image, 28, 58), 0.99f);
}

TEST(PainterTest, ShadowOfAShapeCutByTheImageEdgeStillReachesIn) {
    PixelImage image(32, 32);
    Painter painter(image);
    painter.Clear(Rgba::FromRgb(0xFFFFFF));
    // The box lies above the image; only its shadow, moved down, shows.
    painter.DropShadow(Path::Rectangle({0, -20, 32, 18}), {{0, 6}, 2, {0, 0, 0, 1}});
    // The box ends at y = -2, so its shadow ends at y = 4: row 1 is within it and row 8 well past
    // it. Cutting the shape to the image before moving it would lose this shadow.
    EXPECT_LT(Brightness(image, 16, 1), 0.2f);
    EXPECT_GT(Brightness(image, 16, 8), 0.9f);
}

TEST(PainterTest, BevelLightensTheTopAndDarkensTheBottomInsideOnly) {
    PixelImage image(64, 64);
    Painter painter(image);
    const Path tile = Path::RoundedRect({8, 8, 48, 48}, 8);
    const Rgba base = Rgba::FromRgb(0x808080);
    // The fill must come first, as the bevel's light and dark are laid over it.
    painter.Fill(tile, base);
    painter.Bevel(tile, 4, {1, 1, 1, 0.6f}, {0, 0, 0, 0.4f});
    // The centre is 24 pixels from the nearest side, out of reach of a bevel of 4, so it keeps the
    // fill colour.
    const float centre = Brightness(image, 32, 32);
    EXPECT_NEAR(centre, base.r, 0.01f);
    EXPECT_GT(Brightness(image, 32, 9), centre + 0.1f);
    EXPECT_LT(Brightness(image, 32, 54), centre - 0.1f);
    EXPECT_EQ(image.At(32, 4) >> 24, 0u);  // outside stays empty
    EXPECT_EQ(image.At(32, 60) >> 24, 0u);
}

TEST(PainterTest, InnerShadowFollowsItsOffset) {
    PixelImage image(40, 40);
    Painter painter(image);
    painter.Clear(Rgba::FromRgb(0xFFFFFF));
    const Path box = Path::Rectangle({5, 5, 30, 30});
    // The box starts at x = 5 and the outside, moved by 4, reaches in to x = 9, so pixel 6 is
    // dark. On the right it moves away, to x = 39.
    painter.InnerShadow(box, {{4, 0}, 2, {0, 0, 0, 1}});
    // Moved right, the outside darkens the left inner edge, not the right one.
    EXPECT_LT(Brightness(image, 6, 20), 0.3f);
    EXPECT_GT(Brightness(image, 33, 20), 0.95f);
    // The shadow is confined to the box, so this pixel left of it stays white.
    EXPECT_EQ(image.At(2, 20), 0xFFFFFFFFu);
}

TEST(PainterTest, ShapesOutsideTheImageAreIgnored) {
    PixelImage image(8, 8);
    Painter painter(image);
    painter.Fill(Path::Circle({-50, -50}, 5), Rgba{1, 0, 0, 1});
    painter.DropShadow(Path::Circle({100, 100}, 5), {{0, 0}, 4, {0, 0, 0, 1}});
    painter.InnerShadow(Path::Circle({100, 100}, 5), {{1, 1}, 4, {0, 0, 0, 1}});
    painter.Fill(Path{}, Rgba{1, 0, 0, 1});
    // The image was never cleared, so its pixels are still zero and even a faint trace of a
    // blurred shadow would show.
    for (uint32_t pixel : image.pixels) EXPECT_EQ(pixel, 0u);
}

}  // namespace
}  // namespace wordfill::raster
