#include "engine/raster/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/Compositing.h"

namespace wordfill::raster {
namespace {
// A Gaussian has faded to nothing three standard deviations out.
int BlurPadding(float sigmaPixels) { return int(std::ceil(3.0f * sigmaPixels)) + 1; }
}  // namespace

Painter::Painter(PixelImage& image) : image_(image) {}

void Painter::FitUnits(float width, float height) {
    transform_ = {};
    if (width > 0.0f) transform_.scaleX = float(image_.width) / width;
    if (height > 0.0f) transform_.scaleY = float(image_.height) / height;
}

void Painter::Clear(Rgba color) { std::fill(image_.pixels.begin(), image_.pixels.end(), color.ToArgb()); }

void Painter::FillMask(const CoverageMask& mask, const Paint& pixelPaint, float opacity) {
    const PixelRect area = mask.Region().Intersect(ImageRect());
    const bool solid = pixelPaint.GetKind() == Paint::Kind::Solid;
    const Rgba solidColor = pixelPaint.At({});
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const float coverage = mask.At(x, y) * opacity;
            if (coverage <= 0.0f) continue;
            const Rgba color = solid ? solidColor : pixelPaint.At({float(x) + 0.5f, float(y) + 0.5f});
            uint32_t& pixel = image_.At(x, y);
            pixel = CompositeOver(pixel, color, coverage);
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
