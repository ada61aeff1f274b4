#pragma once

// Pictures compared by their structure in grey: each region's luminance stretched to its own
// contrast, then its edges, so that a change of hue or brightness alone does not count.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/sdl/PngFile.h"

namespace wordfill::testing {

struct PixelRect {
    int x0, y0, x1, y1;
};

// The luminance of each pixel of the rectangle, stretched so that its darkest and lightest
// twentieth span 0..1: the region's own contrast, whatever its colours.
inline std::vector<float> StretchedGrey(const PixelImage& image, PixelRect r) {
    std::vector<float> grey;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            const uint32_t p = image.At(x, y);
            grey.push_back(0.2126f * float((p >> 16) & 0xFF) + 0.7152f * float((p >> 8) & 0xFF) +
                           0.0722f * float(p & 0xFF));
        }
    }
    std::vector<float> sorted = grey;
    std::sort(sorted.begin(), sorted.end());
    const float low = sorted[sorted.size() / 20];
    const float high = sorted[sorted.size() - 1 - sorted.size() / 20];
    const float span = std::max(8.0f, high - low);
    for (float& g : grey) g = std::clamp((g - low) / span, 0.0f, 1.0f);
    return grey;
}

// Where the stretched grey has an edge (a Sobel gradient above a quarter of full contrast).
inline std::vector<bool> EdgeMap(const PixelImage& image, PixelRect r) {
    const std::vector<float> g = StretchedGrey(image, r);
    const int w = r.x1 - r.x0, h = r.y1 - r.y0;
    std::vector<bool> edges(size_t(w) * size_t(h), false);
    const auto at = [&](int x, int y) { return g[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            const float gx = at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                             2 * at(x - 1, y) - at(x - 1, y + 1);
            const float gy = at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                             2 * at(x, y - 1) - at(x + 1, y - 1);
            edges[size_t(y) * size_t(w) + size_t(x)] = std::hypot(gx, gy) > 1.0f;
        }
    }
    return edges;
}

// The share of the region's pixels whose edge/no-edge differs between the two pictures.
inline float StructureDifference(const PixelImage& a, const PixelImage& b, PixelRect r) {
    const std::vector<bool> ea = EdgeMap(a, r), eb = EdgeMap(b, r);
    size_t differ = 0;
    for (size_t i = 0; i < ea.size(); ++i) differ += ea[i] != eb[i];
    return float(differ) / float(ea.size());
}

inline PixelImage Greyscale(const PixelImage& image) {
    PixelImage grey(image.width, image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t p = image.pixels[i];
        const auto l = uint32_t(
            std::lround(0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF)));
        grey.pixels[i] = 0xFF000000u | (l << 16) | (l << 8) | l;
    }
    return grey;
}

}  // namespace wordfill::testing
