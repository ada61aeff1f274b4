#pragma once

#include <vector>

#include "engine/raster/Geometry.h"

namespace wordfill::raster {

// A closed polygon in pixels, the rasteriser's input.
using Contour = std::vector<Point>;

// An outline made of closed contours of straight lines and elliptic arcs, in drawing units.
// Arcs stay exact until the path is flattened for a given transform, so a picture drawn at a
// higher pixel density gets smoother curves. Filling uses the non-zero rule; a hole is a contour
// running the other way (Ring does this).
class Path {
  public:
    // Starts a new contour at `p`.
    Path& MoveTo(Point p);
    Path& LineTo(Point p);
    // An arc of the ellipse around `center`; angles in radians, 0 along +x, growing towards +y
    // (clockwise on screen). A line joins the current point to the arc's start.
    Path& ArcTo(Point center, float radiusX, float radiusY, float startAngle, float sweepAngle);
    Path& Close();
    Path& Append(const Path& other);

    static Path Rectangle(const Rect& rect);
    static Path RoundedRect(const Rect& rect, float cornerRadius);
    static Path Circle(Point center, float radius);
    static Path Ellipse(Point center, float radiusX, float radiusY);
    // The band between two circles; innerRadius may be 0 for a full disc.
    static Path Ring(Point center, float outerRadius, float innerRadius);
    // A star with `points` tips on `outerRadius`, the notches on `innerRadius`; rotation 0 puts
    // the first tip straight up.
    static Path Star(Point center, int points, float outerRadius, float innerRadius, float rotation = 0.0f);
    static Path Polygon(const std::vector<Point>& corners);
    // A straight line of the given width; round caps add a half disc at each end.
    static Path Line(Point from, Point to, float width, bool roundCaps = true);

    bool IsEmpty() const { return contours_.empty(); }
    // The smallest rectangle around every point and arc, in drawing units.
    Rect Bounds() const;

    // Polygons in pixels; arcs are cut into chords that stray less than `tolerancePixels` from
    // the true curve.
    std::vector<Contour> Flatten(const Transform& transform, float tolerancePixels = 0.15f) const;

  private:
    struct Arc {
        Point center;
        float radiusX;
        float radiusY;
        float startAngle;
        float sweepAngle;
    };
    // A contour piece: a point (line end) or an arc.
    struct Segment {
        bool isArc;
        Point point;
        Arc arc;
    };
    std::vector<std::vector<Segment>> contours_;
    bool open_ = false;
};

}  // namespace wordfill::raster
