#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/raster/Rgba.h"

namespace wordfill::raster {

// Lays `source` over a pixel (source-over), both with straight alpha; `coverage` (0 to 1) scales
// the source's opacity, which is how anti-aliased edges blend in. Returns 0xAARRGGBB. Inline: it
// runs for every pixel of every fill.
inline uint32_t CompositeOver(uint32_t destination, const Rgba& source, float coverage = 1.0f) {
    const float sourceAlpha = std::clamp(source.a * coverage, 0.0f, 1.0f);
    if (sourceAlpha <= 0.0f) return destination;
    if (sourceAlpha >= 1.0f) return source.WithAlpha(1.0f).ToArgb();
    const Rgba below = Rgba::FromArgb(destination);
    // Straight alpha: blend premultiplied values, then divide the result's alpha out again.
    const float belowWeight = below.a * (1.0f - sourceAlpha);
    const float alpha = sourceAlpha + belowWeight;
    if (alpha <= 0.0f) return 0;
    if (alpha == 1.0f) {
        // Over an opaque pixel (most of them) there is no alpha to divide out.
        auto channel = [&](float s, float d) { return s * sourceAlpha + d * belowWeight; };
        return Rgba{channel(source.r, below.r), channel(source.g, below.g), channel(source.b, below.b), alpha}
            .ToArgb();
    }
    auto channel = [&](float s, float d) { return (s * sourceAlpha + d * belowWeight) / alpha; };
    return Rgba{channel(source.r, below.r), channel(source.g, below.g), channel(source.b, below.b), alpha}
        .ToArgb();
}

}  // namespace wordfill::raster
