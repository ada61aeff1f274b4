#include "engine/sdl/VisiblePicturePart.h"

#include <algorithm>
#include <cstdint>

#include "engine/raster/PictureRasterising.h"
#include "engine/raster/PreparedPictures.h"

namespace wordfill {

std::optional<VisiblePartPlace> PlaceVisiblePart(const DrawItem& item, const Picture& picture,
                                                 const Rect& snapped, int width, int height, int screenX,
                                                 int screenY, int screenW, int screenH) {
    // Copied 1:1 on whole pixels, a part gives the very pixels the whole gives where the screen
    // shows it; flipped or stretched it would not.
    if (item.kind == DrawItem::Kind::Particle || item.flipX || item.flipY || picture.key.empty() ||
        !picture.draw) {
        return std::nullopt;
    }
    const int x0 = std::max(int(snapped.x), screenX), y0 = std::max(int(snapped.y), screenY);
    const int x1 = std::min(int(snapped.x) + width, screenX + screenW);
    const int y1 = std::min(int(snapped.y) + height, screenY + screenH);
    // Worth a picture of its own only for a picture about as large as the screen (smaller ones are
    // drawn ahead whole, and slide in and out) and much of which lies off the screen.
    if (int64_t(width) * int64_t(height) * 4 < int64_t(screenW) * int64_t(screenH) * 3) return std::nullopt;
    if (x1 <= x0 || y1 <= y0 ||
        int64_t(x1 - x0) * int64_t(y1 - y0) * 5 > int64_t(width) * int64_t(height) * 4) {
        return std::nullopt;
    }
    VisiblePartPlace part;
    part.x = x0;
    part.y = y0;
    part.w = x1 - x0;
    part.h = y1 - y0;
    part.left = x0 - int(snapped.x);
    part.top = y0 - int(snapped.y);
    part.place = std::to_string(part.left) + "," + std::to_string(part.top) + " " + std::to_string(part.w) +
                 "x" + std::to_string(part.h) + " of " + std::to_string(width) + "x" + std::to_string(height);
    return part;
}

std::shared_ptr<Picture> MakeVisiblePart(const PicturePtr& whole, int width, int height,
                                         const VisiblePartPlace& part) {
    auto picture = std::make_shared<Picture>();
    picture->key = whole->key + "@part " + part.place;
    picture->width = float(part.w);
    picture->height = float(part.h);
    // The whole rasterised (or taken as prepared for the first frame), then cut.
    picture->draw = [whole, width, height, left = part.left, top = part.top](PixelImage& image) {
        std::optional<PixelImage> prepared = PreparedPictures::Instance().Take(*whole, width, height);
        const PixelImage full = prepared ? std::move(*prepared) : RasterisePicture(*whole, width, height);
        if (full.width != width || full.height != height) return;
        for (int y = 0; y < image.height && top + y < height; ++y) {
            const uint32_t* from = &full.pixels[size_t(top + y) * size_t(width) + size_t(left)];
            std::copy_n(from, std::min(image.width, width - left),
                        &image.pixels[size_t(y) * size_t(image.width)]);
        }
    };
    return picture;
}

}  // namespace wordfill
