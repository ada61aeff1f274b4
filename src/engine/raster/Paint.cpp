/*
 * Works out gradient colours in two steps: PositionAt reduces a point to one number along the
 * gradient, and ColorAt looks that number up among the stops. The factories sort the stops, which
 * ColorAt relies on. Both gradient kinds share the same fields, with `end_` read according to the
 * kind.
 */
#include "engine/raster/Paint.h"

#include <algorithm>
#include <cmath>

namespace wordfill::raster {

Paint Paint::Linear(Point from, Point to, std::vector<ColorStop> stops) {
    Paint paint;
    paint.kind_ = Kind::Linear;
    paint.start_ = from;
    paint.end_ = to;
    // Stable, so two stops at one position keep the caller's order and make a hard edge from the
    // first colour to the second.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ColorStop& a, const ColorStop& b) { return a.position < b.position; });
    paint.stops_ = std::move(stops);
    if (!paint.stops_.empty()) paint.color_ = paint.stops_.front().color;
    return paint;
}

Paint Paint::Linear(Point from, Rgba fromColor, Point to, Rgba toColor) {
    return Linear(from, to, {{0.0f, fromColor}, {1.0f, toColor}});
}

Paint Paint::Radial(Point center, float radiusX, float radiusY, std::vector<ColorStop> stops) {
    Paint paint = Linear(center, {radiusX, radiusY}, std::move(stops));
    paint.kind_ = Kind::Radial;
    return paint;
}

Paint Paint::Radial(Point center, float radius, Rgba innerColor, Rgba outerColor) {
    return Radial(center, radius, radius, {{0.0f, innerColor}, {1.0f, outerColor}});
}

Paint Paint::Transformed(const Transform& transform) const {
    Paint paint = *this;
    switch (kind_) {
        case Kind::Solid:
            break;
        case Kind::Linear:
            paint.start_ = transform.Apply(start_);
            paint.end_ = transform.Apply(end_);
            break;
        case Kind::Radial:
            paint.start_ = transform.Apply(start_);
            // Radii are lengths, so the offset does not apply. A mirroring scale must not make
            // them negative, as PositionAt treats such radii as having no extent.
            paint.end_ = {end_.x * std::fabs(transform.scaleX), end_.y * std::fabs(transform.scaleY)};
            break;
    }
    return paint;
}

Rgba Paint::ColorAt(float position) const {
    if (kind_ == Kind::Solid || stops_.empty()) return color_;
    if (position <= stops_.front().position) return stops_.front().color;
    if (position >= stops_.back().position) return stops_.back().color;
    // The position now lies strictly between the end stops. With stops at 0.2 and 0.6, position
    // 0.3 mixes in a quarter of the second colour.
    for (size_t i = 1; i < stops_.size(); ++i) {
        const ColorStop& a = stops_[i - 1];
        const ColorStop& b = stops_[i];
        if (position <= b.position) {
            const float span = b.position - a.position;
            return span <= 0.0f ? b.color : Mix(a.color, b.color, (position - a.position) / span);
        }
    }
    return stops_.back().color;
}

float Paint::PositionAt(Point p) const {
    switch (kind_) {
        case Kind::Solid:
            return 0.0f;
        case Kind::Linear: {
            const Point axis = end_ - start_;
            const float lengthSquared = axis.x * axis.x + axis.y * axis.y;
            if (lengthSquared <= 0.0f) return 0.0f;
            const Point offset = p - start_;
            // Projects onto the axis: from (0, 0) to (10, 0), the point (5, 7) gives 50 / 100 =
            // 0.5.
            return (offset.x * axis.x + offset.y * axis.y) / lengthSquared;
        }
        case Kind::Radial: {
            // An ellipse without extent puts every point at its rim.
            if (end_.x <= 0.0f || end_.y <= 0.0f) return 1.0f;
            const float dx = (p.x - start_.x) / end_.x, dy = (p.y - start_.y) / end_.y;
            return std::sqrt(dx * dx + dy * dy);
        }
    }
    return 0.0f;
}

}  // namespace wordfill::raster
