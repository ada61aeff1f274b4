#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wordfill::raster {

// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // From 0xAARRGGBB, the layout of PixelImage.
    static Rgba FromArgb(uint32_t argb) {
        return {float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
                float(argb & 0xFF) / 255.0f, float((argb >> 24) & 0xFF) / 255.0f};
    }
    // From 0xRRGGBB with the given opacity; designers' colours are written this way.
    static Rgba FromRgb(uint32_t rgb, float alpha = 1.0f) {
        Rgba c = FromArgb(0xFF000000u | rgb);
        c.a = alpha;
        return c;
    }

    uint32_t ToArgb() const {
        auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
    }

    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0), keeping alpha.
    Rgba Lighter(float amount) const {
        const float target = amount >= 0 ? 1.0f : 0.0f;
        const float t = std::fabs(amount);
        return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
    }
};

// Interpolates in premultiplied space, so a fade to transparent does not pass through grey.
inline Rgba Mix(const Rgba& from, const Rgba& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float alpha = from.a + (to.a - from.a) * t;
    if (alpha <= 0.0f)
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                0.0f};
    auto channel = [&](float f, float g) { return (f * from.a + (g * to.a - f * from.a) * t) / alpha; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), alpha};
}

}  // namespace wordfill::raster
