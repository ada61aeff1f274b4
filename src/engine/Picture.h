#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wordfill {

// An RGBA picture in memory, 8 bits a channel, premultiplied alpha is NOT used (straight alpha),
// rows top to bottom. Pictures are drawn by code into one of these.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB

    PixelImage() = default;
    PixelImage(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// A picture for sprites and UI images. It is described by its size in world (or canvas) units and
// a routine that draws it at a given pixel density; the backend calls the routine once per density
// and keeps the result as a texture, keyed by `key`.
struct Picture {
    std::string key;             // unique per distinct drawing; the backend caches by it
    float width = 1.0f;          // size in world units (sprites) or canvas units (UI images)
    float height = 1.0f;
    // Draws the picture into an image of the given pixel size.
    std::function<void(PixelImage& image)> draw;
    // The share of its shown pixel size the picture is drawn at (0 to 1) before it is enlarged to
    // that size (see RasterisePicture). A soft picture (gradients, blurred light, no sharp edges)
    // looks the same drawn smaller and enlarged with filtering, at a fraction of the cost; 1 draws
    // every shown pixel.
    float rasterScale = 1.0f;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace wordfill
