#include "engine/raster/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/raster/Compositing.h"
#include "engine/raster/ShadowMaskCache.h"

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
    ShadowMaskCache::Recipe recipe;
    recipe.kind = ShadowMaskCache::Kind::Drop;
    recipe.contours = path.Flatten(moved);
    recipe.sigma = transform_.ScaleLength(shadow.blurRadius) * 0.5f;
    const int padding = BlurPadding(recipe.sigma);
    recipe.region = PixelBounds(recipe.contours).Expand(padding).Intersect(ImageRect().Expand(padding));
    if (recipe.region.Intersect(ImageRect()).Empty()) return;
    const ShadowMaskCache::MaskPtr mask =
        ShadowMaskCache::Instance().Get(std::move(recipe), [](const ShadowMaskCache::Recipe& r) {
            CoverageMask made = CoverageMask::FromContours(r.contours, r.region);
            made.Blur(r.sigma, 0.0f);
            return made;
        });
    FillMask(*mask, Paint::Solid(shadow.color));
}

void Painter::InnerShadow(const Path& path, const Shadow& shadow) {
    ShadowMaskCache::Recipe recipe;
    recipe.kind = ShadowMaskCache::Kind::Inner;
    recipe.contours = path.Flatten(transform_);
    recipe.sigma = transform_.ScaleLength(shadow.blurRadius) * 0.5f;
    recipe.dx = shadow.offset.x * transform_.scaleX;
    recipe.dy = shadow.offset.y * transform_.scaleY;
    const int padding =
        BlurPadding(recipe.sigma) + int(std::ceil(std::max(std::fabs(recipe.dx), std::fabs(recipe.dy))));
    // Past the region everything counts as outside, so the region reaches `padding` beyond the
    // image: a shape cut by the image edge gets no false shading along that edge.
    recipe.region = PixelBounds(recipe.contours).Expand(padding).Intersect(ImageRect().Expand(padding));
    if (recipe.region.Intersect(ImageRect()).Empty()) return;
    const ShadowMaskCache::MaskPtr mask =
        ShadowMaskCache::Instance().Get(std::move(recipe), [](const ShadowMaskCache::Recipe& r) {
            const CoverageMask inside = CoverageMask::FromContours(r.contours, r.region);
            // The outside of the shape, moved and softened, is the shadow it casts on the inside.
            CoverageMask outside = inside;
            outside.Invert();
            CoverageMask made = outside.Shifted(r.dx, r.dy, 1.0f);
            made.Blur(r.sigma, 1.0f);
            made.Multiply(inside);
            return made;
        });
    FillMask(*mask, Paint::Solid(shadow.color));
}

void Painter::Bevel(const Path& path, float depth, Rgba highlight, Rgba shade) {
    InnerShadow(path, {{0.0f, depth}, depth, highlight});
    InnerShadow(path, {{0.0f, -depth}, depth, shade});
}

}  // namespace wordfill::raster
