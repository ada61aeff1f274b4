#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Picture.h"
#include "engine/raster/Painter.h"

namespace wordfill::drawing {

using raster::ColorStop;
using raster::Paint;
using raster::Painter;
using raster::Path;
using raster::Point;
using raster::Rgba;
using raster::Shadow;
using DrawRect = raster::Rect;

// The routine that draws a picture: it works in design units of `designWidth` × `designHeight`,
// whatever size the picture is shown at and whatever pixel density it is drawn for.
using DrawRoutine = std::function<void(Painter& painter, float designWidth, float designHeight)>;

// A picture of `width` × `height` (world or canvas units) drawn in a design space of
// `designWidth` × `designHeight` units.
PicturePtr MakePicture(std::string key, float width, float height, float designWidth, float designHeight,
                       DrawRoutine draw);

// 0xRRGGBB as a colour of the rasteriser and of the engine.
inline Rgba Hex(uint32_t rgb, float alpha = 1.0f) {
    return Rgba::FromRgb(rgb, alpha);
}
inline Color EngineColor(uint32_t rgb, float alpha = 1.0f) {
    const Rgba c = Rgba::FromRgb(rgb, alpha);
    return {c.r, c.g, c.b, c.a};
}

// A top-to-bottom gradient over a rectangle.
Paint Vertical(const DrawRect& rect, Rgba top, Rgba bottom);

// A rounded rectangle running the other way round, so that appended to a larger one it cuts a hole
// (a frame).
Path RoundedRectHole(const DrawRect& rect, float cornerRadius);
// The band between two rounded rectangles.
Path RoundedFrame(const DrawRect& outer, float outerRadius, float thickness);

// A check mark of two strokes inside `box`.
Path CheckMark(const DrawRect& box, float strokeWidth);

// A soft halo around a shape: its blurred copy in `color`, not moved.
void Glow(Painter& painter, const Path& shape, float blurRadius, Rgba color);

// Renders a picture at the given pixel size with every pixel drawn, whatever its rasterScale (tests
// and tools; the backend draws through RasterisePicture).
PixelImage Render(const Picture& picture, int widthPixels, int heightPixels);

}  // namespace wordfill::drawing
