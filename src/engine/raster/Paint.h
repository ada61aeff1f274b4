#pragma once

#include <vector>

#include "engine/raster/Geometry.h"
#include "engine/raster/Rgba.h"

namespace wordfill::raster {

// One colour of a gradient at a position between 0 and 1.
struct ColorStop {
    float position = 0.0f;
    Rgba color;
};

// What fills a shape: one colour, or a linear or radial gradient. Gradient geometry is in
// drawing units; Painter maps it through its transform.
class Paint {
  public:
    enum class Kind { Solid, Linear, Radial };

    Paint() = default;
    Paint(Rgba color) : color_(color) {}  // NOLINT: a colour is the common paint

    static Paint Solid(Rgba color) { return Paint(color); }
    // Runs from `from` (position 0) to `to` (position 1); beyond the ends the end colours hold.
    static Paint Linear(Point from, Point to, std::vector<ColorStop> stops);
    static Paint Linear(Point from, Rgba fromColor, Point to, Rgba toColor);
    // Position 0 at `center`, 1 on the ellipse with radii (radiusX, radiusY).
    static Paint Radial(Point center, float radiusX, float radiusY, std::vector<ColorStop> stops);
    static Paint Radial(Point center, float radius, Rgba innerColor, Rgba outerColor);

    Kind GetKind() const { return kind_; }
    // The same paint with geometry in pixels.
    Paint Transformed(const Transform& transform) const;
    // The colour at a point (in the paint's own coordinates).
    Rgba At(Point p) const { return kind_ == Kind::Solid ? color_ : ColorAt(PositionAt(p)); }
    // Where a point lies along the gradient (0 at its start, 1 at its end, beyond at either side).
    float PositionAt(Point p) const;
    // The gradient's colour at a position; the solid colour for a solid paint.
    Rgba ColorAt(float position) const;

  private:
    Kind kind_ = Kind::Solid;
    Rgba color_;
    Point start_;
    Point end_;  // linear: the end point; radial: the two radii
    std::vector<ColorStop> stops_;
};

}  // namespace wordfill::raster
