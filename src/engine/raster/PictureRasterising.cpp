/*
 * Draws a picture at its shown size, or smaller and then stretched to it, and does the stretching
 * in integer arithmetic. Resized first works out the taps of both axes, then blends pixels across
 * each row and finally between two rows. Fully opaque images take a shorter route with three plain
 * channels; others are blended in premultiplied colour, which is divided by the blended alpha at
 * the end.
 */
#include "engine/raster/PictureRasterising.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace wordfill {
namespace {

// Where each output pixel samples the source along one axis: the two source pixels around its
// centre and the weight of the second, in 1/256.
struct Tap {
    int first = 0;
    int second = 0;
    // Runs from 0 to 256 inclusive, as a fraction just below 1 rounds up to 256; the first pixel's
    // share, 256 - weight, is then 0.
    uint32_t weight = 0;
};

// Needs a source of at least one pixel, or the clamp's upper limit would fall below its lower one.
std::vector<Tap> Taps(int sourceSize, int size) {
    std::vector<Tap> taps(size_t(std::max(0, size)));
    const float ratio = float(sourceSize) / float(size);
    for (int i = 0; i < size; ++i) {
        // Pixel centres sit at half positions, hence the two halves. From 4 pixels to 8, output 1
        // lands on 1.5 * 0.5 - 0.5 = 0.25: pixels 0 and 1, weight 64. Output 7 would land on 3.25
        // and is held at 3, where both taps are the last pixel.
        const float at = std::clamp((float(i) + 0.5f) * ratio - 0.5f, 0.0f, float(sourceSize - 1));
        const int first = int(at);
        taps[size_t(i)] = {first, std::min(first + 1, sourceSize - 1),
                           uint32_t(std::lround((at - float(first)) * 256.0f))};
    }
    return taps;
}

}  // namespace

// Opaque pictures (the backgrounds) need no premultiplying: plain 8-bit channels with 8-bit
// weights. Source rows are interpolated across as the output reaches them (two at a time), and the
// blend down is one plain loop over all channels, which the compiler vectorises.
PixelImage ResizedOpaque(const PixelImage& image, int width, int height, const std::vector<Tap>& across,
                         const std::vector<Tap>& down) {
    const size_t lineLength = size_t(width) * 3;
    // Channels times 256, unrounded: at most 255 * 256 = 65280, which just fits 16 bits.
    std::vector<uint16_t> lines[2] = {std::vector<uint16_t>(lineLength), std::vector<uint16_t>(lineLength)};
    int lineRow[2] = {-1, -1};
    const auto acrossRow = [&](int row) -> const uint16_t* {
        for (int i = 0; i < 2; ++i) {
            if (lineRow[i] == row) return lines[i].data();
        }
        // Replace the line the output has moved past (the one of the lower row number).
        const int slot = lineRow[0] < lineRow[1] ? 0 : 1;
        lineRow[slot] = row;
        const uint32_t* source = &image.pixels[size_t(row) * size_t(image.width)];
        uint16_t* out = lines[slot].data();
        for (int x = 0; x < width; ++x) {
            const Tap& t = across[size_t(x)];
            const uint32_t p = source[t.first], q = source[t.second];
            const uint32_t keep = 256 - t.weight, take = t.weight;
            out[0] = uint16_t((p & 0xFF) * keep + (q & 0xFF) * take);
            out[1] = uint16_t(((p >> 8) & 0xFF) * keep + ((q >> 8) & 0xFF) * take);
            out[2] = uint16_t(((p >> 16) & 0xFF) * keep + ((q >> 16) & 0xFF) * take);
            out += 3;
        }
        return lines[slot].data();
    };
    PixelImage result(width, height);
    std::vector<uint8_t> blended(lineLength);
    for (int y = 0; y < height; ++y) {
        const Tap& t = down[size_t(y)];
        const uint16_t* upper = acrossRow(t.first);
        const uint16_t* lower = acrossRow(t.second);
        const uint32_t keep = 256 - t.weight, take = t.weight;
        for (size_t i = 0; i < lineLength; ++i) {
            // Both weights together scale by 65536, and 32768 is half of that, for rounding.
            // Channels 100 and 200 at weight 64 give 25600 * 192 + 51200 * 64 = 8192000, which
            // comes out as 125.
            blended[i] = uint8_t((uint32_t(upper[i]) * keep + uint32_t(lower[i]) * take + 32768) >> 16);
        }
        uint32_t* out = &result.pixels[size_t(y) * size_t(width)];
        for (int x = 0; x < width; ++x) {
            const uint8_t* c = &blended[size_t(x) * 3];
            out[x] = 0xFF000000u | (uint32_t(c[2]) << 16) | (uint32_t(c[1]) << 8) | uint32_t(c[0]);
        }
    }
    return result;
}

PixelImage Resized(const PixelImage& image, int width, int height) {
    if (width <= 0 || height <= 0) return PixelImage(std::max(0, width), std::max(0, height));
    // There is nothing to sample, and Taps could not work with an empty source.
    if (image.width <= 0 || image.height <= 0) return PixelImage(width, height, 0);
    // The copy keeps even the colour of pixels with zero alpha, which the premultiplied blend
    // below would set to 0.
    if (image.width == width && image.height == height) return image;
    const std::vector<Tap> across = Taps(image.width, width), down = Taps(image.height, height);
    if (std::all_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; }))
        return ResizedOpaque(image, width, height, across, down);
    // Each source row interpolated across once, in premultiplied channels of 16 bits: colour × alpha
    // for b, g, r and 255 × alpha for a, so that a flat colour comes back exactly.
    std::vector<uint16_t> rows(size_t(image.height) * size_t(width) * 4);
    const auto premultiplied = [](uint32_t pixel, int channel) {
        const uint32_t alpha = pixel >> 24;
        return channel == 3 ? 255 * alpha : ((pixel >> (channel * 8)) & 0xFF) * alpha;
    };
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* source = &image.pixels[size_t(y) * size_t(image.width)];
        uint16_t* out = &rows[size_t(y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x) {
            const Tap& t = across[size_t(x)];
            const uint32_t p = source[t.first], q = source[t.second];
            for (int c = 0; c < 4; ++c) {
                const uint32_t mixed = premultiplied(p, c) * (256 - t.weight) + premultiplied(q, c) * t.weight;
                out[size_t(x) * 4 + size_t(c)] = uint16_t((mixed + 128) >> 8);
            }
        }
    }
    PixelImage result(width, height);
    for (int y = 0; y < height; ++y) {
        const Tap& t = down[size_t(y)];
        const uint16_t* upper = &rows[size_t(t.first) * size_t(width) * 4];
        const uint16_t* lower = &rows[size_t(t.second) * size_t(width) * 4];
        uint32_t* out = &result.pixels[size_t(y) * size_t(width)];
        for (int x = 0; x < width; ++x) {
            uint32_t mixed[4];
            for (int c = 0; c < 4; ++c) {
                const size_t i = size_t(x) * 4 + size_t(c);
                mixed[c] = (uint32_t(upper[i]) * (256 - t.weight) + uint32_t(lower[i]) * t.weight + 128) >> 8;
            }
            const uint32_t alpha255 = mixed[3];  // 255 × alpha
            // Without any alpha there is no colour to recover, and the division below would be by
            // zero.
            if (alpha255 == 0) {
                out[x] = 0;
                continue;
            }
            uint32_t pixel = ((alpha255 + 127) / 255) << 24;
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplying. Opaque red halfway to a transparent pixel gives 32513
                // for both red and alpha, so red comes back as 255 while alpha becomes 128: the
                // edge fades without darkening.
                pixel |= std::min<uint32_t>(255, (mixed[c] * 255 + alpha255 / 2) / alpha255) << (c * 8);
            }
            out[x] = pixel;
        }
    }
    return result;
}

PixelImage RasterisePicture(const Picture& picture, int width, int height) {
    int drawnWidth = width, drawnHeight = height;
    // A scale of 0 or below, or of 1 and above, means drawing at full size.
    const bool soft = picture.rasterScale > 0.0f && picture.rasterScale < 1.0f;
    if (soft) {
        // At a scale of 0.25, 400 pixels become 100; a side that would round to 0 is still drawn
        // one pixel wide.
        drawnWidth = std::max(1, int(std::lround(float(width) * picture.rasterScale)));
        drawnHeight = std::max(1, int(std::lround(float(height) * picture.rasterScale)));
    }
    PixelImage image(drawnWidth, drawnHeight, 0);
    if (picture.draw) picture.draw(image);
    // This has to come before the stretch, which would give a wrongly sized image the expected
    // size and hide the change from the caller. Resized also indexes the pixels by width and
    // height, so their number must match.
    if (!soft || image.width != drawnWidth || image.height != drawnHeight ||
        image.pixels.size() != size_t(drawnWidth) * size_t(drawnHeight)) {
        return image;
    }
    return Resized(image, width, height);
}

}  // namespace wordfill
