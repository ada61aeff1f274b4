#include "engine/raster/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/raster/Compositing.h"

namespace wordfill::raster {
namespace {
// A Gaussian has faded to nothing three standard deviations out.
int BlurPadding(float sigmaPixels) {
    return int(std::ceil(3.0f * sigmaPixels)) + 1;
}
}  // namespace

Painter::Painter(PixelImage& image) : image_(image) {}

void Painter::FitUnits(float width, float height) {
    transform_ = {};
    if (width > 0.0f) transform_.scaleX = float(image_.width) / width;
    if (height > 0.0f) transform_.scaleY = float(image_.height) / height;
}

void Painter::Clear(Rgba color) {
    std::fill(image_.pixels.begin(), image_.pixels.end(), color.ToArgb());
}

void Painter::FillMask(const CoverageMask& mask, const Paint& pixelPaint, float opacity) {
    const PixelRect area = mask.Region().Intersect(ImageRect());
    if (area.Empty()) return;
    // Gradients are looked up in a table of their colours; pixels a few hundredths apart along
    // a gradient cannot be told apart.
    constexpr int kRampSize = 1024;
    const bool solid = pixelPaint.GetKind() == Paint::Kind::Solid;
    const bool linear = pixelPaint.GetKind() == Paint::Kind::Linear;
    struct RampColor {
        Rgba color;
        uint32_t opaque;  // the colour as a pixel when it covers fully, 0 when it is see-through
    };
    std::vector<RampColor> ramp(solid ? 1 : kRampSize + 1);
    for (size_t i = 0; i < ramp.size(); ++i) {
        const Rgba color = pixelPaint.ColorAt(float(i) / float(kRampSize));
        ramp[i] = {color, color.a >= 1.0f ? color.ToArgb() : 0u};
    }
    for (int y = area.y0; y < area.y1; ++y) {
        const float* coverageRow = mask.Row(y) + (area.x0 - mask.Region().x0);
        uint32_t* pixels = &image_.At(area.x0, y);
        // Along a row a linear gradient's position grows by the same step every pixel.
        const Point first{float(area.x0) + 0.5f, float(y) + 0.5f};
        const float start = linear ? pixelPaint.PositionAt(first) : 0.0f;
        const float step = linear ? pixelPaint.PositionAt({first.x + 1.0f, first.y}) - start : 0.0f;
        for (int i = 0; i < area.Width(); ++i) {
            const float coverage = coverageRow[i] * opacity;
            if (coverage <= 0.0f) continue;
            size_t index = 0;
            if (!solid) {
                const float position =
                    linear ? start + step * float(i) : pixelPaint.PositionAt({first.x + float(i), first.y});
                index = size_t(std::clamp(position, 0.0f, 1.0f) * float(kRampSize) + 0.5f);
            }
            const RampColor& entry = ramp[index];
            pixels[i] = (coverage >= 1.0f && entry.opaque != 0u)
                            ? entry.opaque
                            : CompositeOver(pixels[i], entry.color, coverage);
        }
    }
}

void Painter::Fill(const Path& path, const Paint& paint, float opacity) {
    const auto contours = path.Flatten(transform_);
    const PixelRect region = PixelBounds(contours).Intersect(ImageRect());
    if (region.Empty()) return;
    FillMask(CoverageMask::FromContours(contours, region), paint.Transformed(transform_), opacity);
}

void Painter::DropShadow(const Path& path, const Shadow& shadow) {
    Transform moved = transform_;
    moved.offsetX += shadow.offset.x * transform_.scaleX;
    moved.offsetY += shadow.offset.y * transform_.scaleY;
    const auto contours = path.Flatten(moved);
    const float sigma = transform_.ScaleLength(shadow.blurRadius) * 0.5f;
    const int padding = BlurPadding(sigma);
    const PixelRect region = PixelBounds(contours).Expand(padding).Intersect(ImageRect().Expand(padding));
    if (region.Intersect(ImageRect()).Empty()) return;
    CoverageMask mask = CoverageMask::FromContours(contours, region);
    mask.Blur(sigma, 0.0f);
    FillMask(mask, Paint::Solid(shadow.color));
}

void Painter::InnerShadow(const Path& path, const Shadow& shadow) {
    const auto contours = path.Flatten(transform_);
    const float sigma = transform_.ScaleLength(shadow.blurRadius) * 0.5f;
    const float dx = shadow.offset.x * transform_.scaleX, dy = shadow.offset.y * transform_.scaleY;
    const int padding = BlurPadding(sigma) + int(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    // Past the region everything counts as outside, so the region reaches `padding` beyond the
    // image: a shape cut by the image edge gets no false shading along that edge.
    const PixelRect region = PixelBounds(contours).Expand(padding).Intersect(ImageRect().Expand(padding));
    if (region.Intersect(ImageRect()).Empty()) return;
    const CoverageMask inside = CoverageMask::FromContours(contours, region);
    // The outside of the shape, moved and softened, is the shadow it casts on the inside.
    CoverageMask outside = inside;
    outside.Invert();
    CoverageMask shadowMask = outside.Shifted(dx, dy, 1.0f);
    shadowMask.Blur(sigma, 1.0f);
    shadowMask.Multiply(inside);
    FillMask(shadowMask, Paint::Solid(shadow.color));
}

void Painter::Bevel(const Path& path, float depth, Rgba highlight, Rgba shade) {
    InnerShadow(path, {{0.0f, depth}, depth, highlight});
    InnerShadow(path, {{0.0f, -depth}, depth, shade});
}

}  // namespace wordfill::raster
