#pragma once

#include <cstdint>

#include "engine/raster/Rgba.h"

namespace wordfill::raster {

// Lays `source` over a pixel (source-over), both with straight alpha; `coverage` (0 to 1) scales
// the source's opacity, which is how anti-aliased edges blend in. Returns 0xAARRGGBB.
uint32_t CompositeOver(uint32_t destination, const Rgba& source, float coverage = 1.0f);

}  // namespace wordfill::raster
