#pragma once

#include "engine/Picture.h"
#include "engine/raster/CoverageMask.h"
#include "engine/raster/Paint.h"
#include "engine/raster/Path.h"

namespace wordfill::raster {

// A shadow cast by a shape: moved by `offset`, softened over `blurRadius` (about two standard
// deviations of a Gaussian, as CSS reads it), in drawing units.
struct Shadow {
    Point offset;
    float blurRadius = 0.0f;
    Rgba color{0.0f, 0.0f, 0.0f, 0.35f};
};

// Draws anti-aliased shapes into a PixelImage. Coordinates are drawing units mapped to pixels by
// the transform (pixels themselves until FitUnits or SetTransform says otherwise). Every
// operation composites source-over onto what is already there.
class Painter {
  public:
    explicit Painter(PixelImage& image);

    // Makes a drawing of `width` × `height` units fill the whole image, so a picture's drawing
    // code works in the picture's own units at any pixel density.
    void FitUnits(float width, float height);
    void SetTransform(const Transform& transform) { transform_ = transform; }
    const Transform& GetTransform() const { return transform_; }
    PixelImage& Image() { return image_; }

    // Sets every pixel, replacing what was there.
    void Clear(Rgba color = {0.0f, 0.0f, 0.0f, 0.0f});
    void Fill(const Path& path, const Paint& paint, float opacity = 1.0f);
    // Draws the shadow only; draw the shape itself afterwards.
    void DropShadow(const Path& path, const Shadow& shadow);
    // Shading inside the shape along the edges that face away from `offset`, as if the shape
    // were sunk below its surroundings.
    void InnerShadow(const Path& path, const Shadow& shadow);
    // A raised look: `highlight` along the top inner edge, `shade` along the bottom, each about
    // `depth` units wide.
    void Bevel(const Path& path, float depth, Rgba highlight, Rgba shade);
    // Composites `paint` (geometry in pixels) through a coverage mask.
    void FillMask(const CoverageMask& mask, const Paint& pixelPaint, float opacity = 1.0f);

  private:
    PixelRect ImageRect() const { return {0, 0, image_.width, image_.height}; }

    PixelImage& image_;
    Transform transform_;
};

}  // namespace wordfill::raster
