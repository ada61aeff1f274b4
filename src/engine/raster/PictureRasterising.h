#pragma once

#include "engine/Picture.h"

namespace wordfill {

// Draws `picture` into an image of `width` × `height` pixels, the size it is shown at. A soft
// picture (rasterScale below 1) is drawn at its share of that size and enlarged with bilinear
// filtering, which looks the same for gradients and soft light at a fraction of the cost. A
// routine that changes the image's size while drawing gets its image back as it left it, for the
// caller to refuse.
PixelImage RasterisePicture(const Picture& picture, int width, int height);

// `image` resized to `width` × `height` with bilinear filtering of premultiplied colour (so edges
// fading to transparent do not darken); pixel centres line up as a renderer's filtered stretch.
PixelImage Resized(const PixelImage& image, int width, int height);

}  // namespace wordfill
