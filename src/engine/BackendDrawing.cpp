#include "engine/BackendDrawing.h"

#include <algorithm>
#include <memory>

#include "engine/raster/Painter.h"

namespace wordfill {

Rect FitAspect(const Rect& rect, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float scale = std::min(rect.width / picture.width, rect.height / picture.height);
    const float w = picture.width * scale, h = picture.height * scale;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

PicturePtr MakeParticleDot() {
    auto picture = std::make_shared<Picture>();
    picture->key = "engine/particle-dot";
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
