#pragma once

#include <vector>

#include "engine/raster/Geometry.h"
#include "engine/raster/Path.h"

namespace wordfill::raster {

// How much of each pixel of a region a shape covers, 0 to 1. Pixel (x, y) of the image is the
// square [x, x+1) × [y, y+1); the mask stores the pixels of `region` only.
class CoverageMask {
  public:
    CoverageMask() = default;
    explicit CoverageMask(const PixelRect& region, float fill = 0.0f);

    const PixelRect& Region() const { return region_; }
    // 0 outside the region.
    float At(int x, int y) const;
    float& Cell(int x, int y) { return values_[Index(x, y)]; }
    // The region's row y (image coordinates), from the region's left side.
    const float* Row(int y) const { return &values_[Index(region_.x0, y)]; }
    // The exact area of each pixel inside the contours (non-zero rule), found by accumulating
    // the signed area each edge sweeps, as outline font renderers do.
    static CoverageMask FromContours(const std::vector<Contour>& contours, const PixelRect& region);

    // 1 - coverage everywhere.
    void Invert();
    // Moves the mask's content by whole-and-fractional pixels (bilinear), filling with `outside`.
    CoverageMask Shifted(float dx, float dy, float outside) const;
    // A Gaussian-like blur (three box passes) with standard deviation `sigma` pixels; pixels
    // beyond the region count as `outside`.
    void Blur(float sigma, float outside);
    // Multiplies by another mask, pixel by pixel (0 where the other has no pixels).
    void Multiply(const CoverageMask& other);

  private:
    size_t Index(int x, int y) const {
        return size_t(y - region_.y0) * size_t(region_.Width()) + size_t(x - region_.x0);
    }
    void BoxBlurRows(int radius, float outside);
    void BoxBlurColumns(int radius, float outside);

    PixelRect region_;
    std::vector<float> values_;
};

// The pixels touched by the contours, grown to whole pixels.
PixelRect PixelBounds(const std::vector<Contour>& contours);

}  // namespace wordfill::raster
