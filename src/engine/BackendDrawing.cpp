/*
 * Works out where pictures and texts land on the output, and supplies the default particle
 * picture. PlacePicture() gives a rectangle and a raster size, and SnapToPixels() then aligns a
 * picture of whole-pixel size to the grid. PlaceText() does the like for text that is already
 * rendered, scaling it only when the size is clearly off.
 */
#include "engine/BackendDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/raster/Painter.h"

namespace wordfill {

Rect FitAspect(const Rect& rect, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The smaller ratio makes both sides fit: a 100x100 picture in a 200x100 rectangle gets min(2,
    // 1) = 1 and is moved 50 to the right.
    const float scale = std::min(rect.width / picture.width, rect.height / picture.height);
    const float w = picture.width * scale, h = picture.height * scale;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

std::optional<PicturePlacement> PlacePicture(const DrawItem& item, const Picture& picture, Rect onOutput) {
    // Only images keep their aspect; a particle is stretched over its square.
    if (item.preserveAspect && item.kind != DrawItem::Kind::Particle) onOutput = FitAspect(onOutput, picture);
    if (onOutput.width <= 0.0f || onOutput.height <= 0.0f) return std::nullopt;
    // A sliver 0.3 wide would round to 0 pixels, so each side is raised to at least 1.
    return PicturePlacement{onOutput, std::max(1, int(std::lround(onOutput.width))),
                            std::max(1, int(std::lround(onOutput.height)))};
}

Rect SnapToPixels(const Rect& where, int width, int height) {
    // Half the size difference keeps the centre before rounding: x 10, width 20.6 and a 21 pixel
    // picture give 9.8, hence 10.
    return {std::round(where.x + (where.width - float(width)) * 0.5f),
            std::round(where.y + (where.height - float(height)) * 0.5f), float(width), float(height)};
}

Rect PlaceText(const Rect& where, int textWidth, int textHeight, float wantedPixels, int setPixels,
               TextAlignment alignment) {
    float fit = setPixels > 0 ? wantedPixels / float(setPixels) : 1.0f;
    // Wanted 30 over set 29 is about 1.034 and counts as 1; 30 over 24 stays 1.25, so a 100 wide
    // text is drawn 125 wide.
    if (std::fabs(fit - 1.0f) < 0.04f) fit = 1.0f;
    const float w = float(textWidth) * fit, h = float(textHeight) * fit;
    const int horizontal = HorizontalPlace(alignment), vertical = VerticalPlace(alignment);
    const float x = horizontal < 0   ? where.x
                    : horizontal > 0 ? where.x + where.width - w
                                     : where.x + (where.width - w) * 0.5f;
    // Screen y grows downwards: "upper" is the rectangle's top.
    const float y = vertical > 0   ? where.y
                    : vertical < 0 ? where.y + where.height - h
                                   : where.y + (where.height - h) * 0.5f;
    return fit == 1.0f ? Rect{std::round(x), std::round(y), w, h} : Rect{x, y, w, h};
}

PicturePtr MakeParticleDot() {
    auto picture = std::make_shared<Picture>();
    picture->key = "engine/particle-dot";
    // The function captures nothing and works in unit coordinates, so it depends on no particular
    // image size.
    picture->draw = [](PixelImage& image) {
        raster::Painter painter(image);
        painter.FitUnits(1.0f, 1.0f);
        const raster::Rgba white{1, 1, 1, 1};
        painter.Fill(raster::Path::Circle({0.5f, 0.5f}, 0.5f),
                     raster::Paint::Radial(
                         {0.5f, 0.5f}, 0.5f, 0.5f,
                         {{0.0f, white}, {0.45f, white.WithAlpha(0.85f)}, {1.0f, white.WithAlpha(0.0f)}}));
    };
    return picture;
}

}  // namespace wordfill
