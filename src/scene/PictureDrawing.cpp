/*
 * Turns drawing routines into pictures and supplies the shapes and paints they share. MakePicture
 * stores a routine without running it; Render, or another caller of draw, later supplies the
 * pixels. The path helpers only build outlines, which the caller then fills.
 */
#include "scene/PictureDrawing.h"

#include <algorithm>
#include <numbers>

namespace wordfill::drawing {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

PicturePtr MakePicture(std::string key, float width, float height, float designWidth, float designHeight,
                       DrawRoutine draw) {
    auto picture = std::make_shared<Picture>();
    picture->key = std::move(key);
    picture->width = width;
    picture->height = height;
    // The routine gets the design size, never the pixel size, so the same coordinates work at any
    // resolution. It is moved into the closure and lives as long as the picture.
    picture->draw = [designWidth, designHeight, draw = std::move(draw)](PixelImage& image) {
        Painter painter(image);
        painter.FitUnits(designWidth, designHeight);
        draw(painter, designWidth, designHeight);
    };
    return picture;
}

// Only the rect's top and bottom matter. The colours are fixed to those heights, so several shapes
// can share one gradient.
Paint Vertical(const DrawRect& rect, Rgba top, Rgba bottom) {
    return Paint::Linear({0.0f, rect.y}, top, {0.0f, rect.Bottom()}, bottom);
}

Path RoundedRectHole(const DrawRect& rect, float cornerRadius) {
    // Limits the radius to half the shorter side: 30 on a 100 by 40 rect becomes 20. Sides must
    // not be negative, as std::clamp needs its upper bound to be at least 0.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const float left = rect.x + radius, right = rect.Right() - radius;
    const float top = rect.y + radius, bottom = rect.Bottom() - radius;
    Path path;
    // Counter-clockwise on screen: the mirror of Path::RoundedRect's order.
    path.ArcTo({left, top}, radius, radius, -kPi / 2, -kPi / 2)
        .ArcTo({left, bottom}, radius, radius, kPi, -kPi / 2)
        .ArcTo({right, bottom}, radius, radius, kPi / 2, -kPi / 2)
        .ArcTo({right, top}, radius, radius, 0.0f, -kPi / 2)
        .Close();
    return path;
}

Path RoundedFrame(const DrawRect& outer, float outerRadius, float thickness) {
    Path frame = Path::RoundedRect(outer, outerRadius);
    // The hole winds against the outer path, which leaves only the ring filled. Reducing the
    // radius by the thickness keeps the band even around the corners, as in 56 - 4 = 52.
    frame.Append(RoundedRectHole(outer.Inset(thickness), std::max(0.0f, outerRadius - thickness)));
    return frame;
}

// Both strokes share point b, which closes the bend. The box bounds the centre line, so thick
// strokes can reach past it.
Path CheckMark(const DrawRect& box, float strokeWidth) {
    const Point a{box.x + box.width * 0.08f, box.y + box.height * 0.55f};
    const Point b{box.x + box.width * 0.38f, box.y + box.height * 0.84f};
    const Point c{box.x + box.width * 0.92f, box.y + box.height * 0.18f};
    Path mark = Path::Line(a, b, strokeWidth, true);
    mark.Append(Path::Line(b, c, strokeWidth, true));
    return mark;
}

// A shadow without offset spreads evenly; call this before filling the shape.
void Glow(Painter& painter, const Path& shape, float blurRadius, Rgba color) {
    painter.DropShadow(shape, {{0.0f, 0.0f}, blurRadius, color});
}

PixelImage Render(const Picture& picture, int widthPixels, int heightPixels) {
    PixelImage image(widthPixels, heightPixels, 0);
    // Without a routine the image stays as created.
    if (picture.draw) picture.draw(image);
    return image;
}

}  // namespace wordfill::drawing
