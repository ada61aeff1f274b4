/*
 * Builds outlines from points and arcs kept in drawing units, and cuts them into pixel polygons
 * only when Flatten is given a transform. The building calls share `open_`, which decides whether
 * the next line or arc extends the last contour or starts a new one, and the ready-made shapes go
 * through those same calls. Edges between pieces, like the closing edge, are not stored; they
 * follow from the order of the flattened points.
 */
#include "engine/raster/Path.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace wordfill::raster {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The angle is the ellipse's parameter, not the direction of the point: with radii 2 and 1, an
// angle of 45° gives (1.41, 0.71), which lies at about 27°.
Point ArcPoint(Point center, float rx, float ry, float angle) {
    return {center.x + rx * std::cos(angle), center.y + ry * std::sin(angle)};
}
}  // namespace

Path& Path::MoveTo(Point p) {
    contours_.emplace_back();
    contours_.back().push_back({false, p, {}});
    open_ = true;
    return *this;
}

Path& Path::LineTo(Point p) {
    if (!open_) return MoveTo(p);
    contours_.back().push_back({false, p, {}});
    return *this;
}

Path& Path::ArcTo(Point center, float radiusX, float radiusY, float startAngle, float sweepAngle) {
    if (!open_) {
        contours_.emplace_back();
        open_ = true;
    }
    contours_.back().push_back({true, {}, {center, radiusX, radiusY, startAngle, sweepAngle}});
    return *this;
}

Path& Path::Close() {
    // No point is added back at the start, since a Contour is closed by itself. The next LineTo or
    // ArcTo begins a new contour.
    open_ = false;
    return *this;
}

Path& Path::Append(const Path& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    // Otherwise a LineTo after this would extend the last contour copied from `other`.
    open_ = false;
    return *this;
}

Path Path::Rectangle(const Rect& rect) {
    Path path;
    path.MoveTo({rect.x, rect.y})
        .LineTo({rect.Right(), rect.y})
        .LineTo({rect.Right(), rect.Bottom()})
        .LineTo({rect.x, rect.Bottom()})
        .Close();
    return path;
}

Path Path::RoundedRect(const Rect& rect, float cornerRadius) {
    // At most half the shorter side, so that opposite corners cannot overlap: a 100 × 40 rectangle
    // asked for 30 gets 20.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    if (radius <= 0.0f) return Rectangle(rect);
    const float left = rect.x + radius, right = rect.Right() - radius;
    const float top = rect.y + radius, bottom = rect.Bottom() - radius;
    Path path;
    // Only the corners are given. In a 100 × 40 rectangle at the origin with radius 10, the first
    // arc ends at (100, 10) and the second starts at (100, 30); the join between them is the right
    // side.
    path.ArcTo({right, top}, radius, radius, -kPi / 2, kPi / 2)
        .ArcTo({right, bottom}, radius, radius, 0.0f, kPi / 2)
        .ArcTo({left, bottom}, radius, radius, kPi / 2, kPi / 2)
        .ArcTo({left, top}, radius, radius, kPi, kPi / 2)
        .Close();
    return path;
}

Path Path::Circle(Point center, float radius) {
    return Ellipse(center, radius, radius);
}

Path Path::Ellipse(Point center, float radiusX, float radiusY) {
    Path path;
    path.ArcTo(center, radiusX, radiusY, 0.0f, 2 * kPi).Close();
    return path;
}

Path Path::Ring(Point center, float outerRadius, float innerRadius) {
    Path path = Circle(center, outerRadius);
    // Circle has closed its contour, so this arc opens a second one. Its negative sweep cancels
    // the outer winding, 1 - 1 = 0, which keeps the hole unfilled.
    if (innerRadius > 0.0f) path.ArcTo(center, innerRadius, innerRadius, 0.0f, -2 * kPi).Close();
    return path;
}

Path Path::Star(Point center, int points, float outerRadius, float innerRadius, float rotation) {
    std::vector<Point> corners;
    points = std::max(points, 2);
    // Half the angle between two tips, as tips and notches alternate: 5 points make 10 corners,
    // 36° apart.
    const float step = kPi / float(points);
    for (int i = 0; i < 2 * points; ++i) {
        const float radius = (i % 2 == 0) ? outerRadius : innerRadius;
        corners.push_back(ArcPoint(center, radius, radius, -kPi / 2 + rotation + step * float(i)));
    }
    return Polygon(corners);
}

Path Path::Polygon(const std::vector<Point>& corners) {
    Path path;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i == 0) {
            path.MoveTo(corners[i]);
        } else {
            path.LineTo(corners[i]);
        }
    }
    path.Close();
    return path;
}

Path Path::Line(Point from, Point to, float width, bool roundCaps) {
    const Point d = to - from;
    const float length = std::hypot(d.x, d.y);
    const float half = width * 0.5f;
    Path path;
    if (length <= 0.0f) {
        // Without a length there is no direction to divide out below; round caps still leave a
        // dot, flat ends leave nothing.
        return roundCaps ? Circle(from, half) : path;
    }
    // Half the width, at right angles to the line: from (0, 0) to (10, 0) at width 4 it is (0, 2).
    const Point normal{-d.y / length * half, d.x / length * half};
    if (roundCaps) {
        const float angle = std::atan2(d.y, d.x);
        // For that same line the first cap runs from (10, -2) through (12, 0) to (10, 2), the
        // second from (0, 2) through (-2, 0) to (0, -2); the joins between them are the long
        // sides.
        path.ArcTo(to, half, half, angle - kPi / 2, kPi)
            .ArcTo(from, half, half, angle + kPi / 2, kPi)
            .Close();
    } else {
        path.MoveTo(from + normal).LineTo(to + normal).LineTo(to - normal).LineTo(from - normal).Close();
    }
    return path;
}

Rect Path::Bounds() const {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    auto include = [&](Point p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    };
    for (const auto& contour : contours_) {
        for (const auto& segment : contour) {
            if (!segment.isArc) {
                include(segment.point);
                continue;
            }
            // The whole ellipse is a safe, slightly loose bound for any arc of it.
            const Arc& a = segment.arc;
            include({a.center.x - std::fabs(a.radiusX), a.center.y - std::fabs(a.radiusY)});
            include({a.center.x + std::fabs(a.radiusX), a.center.y + std::fabs(a.radiusY)});
        }
    }
    // Nothing was included, so the limits are still the wrong way round.
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

std::vector<Contour> Path::Flatten(const Transform& transform, float tolerancePixels) const {
    std::vector<Contour> result;
    for (const auto& contour : contours_) {
        Contour points;
        for (const auto& segment : contour) {
            if (!segment.isArc) {
                points.push_back(transform.Apply(segment.point));
                continue;
            }
            const Arc& a = segment.arc;
            const float radiusPixels =
                std::max(std::fabs(a.radiusX * transform.scaleX), std::fabs(a.radiusY * transform.scaleY));
            // A chord over angle θ strays r(1 - cos(θ/2)) from the circle.
            int steps = 1;
            if (radiusPixels > tolerancePixels) {
                // At radius 100 and tolerance 0.15 this is about 0.11 radians, so a full circle
                // takes 58 chords. The floor of 1e-3 keeps the divisor above zero when a huge
                // radius rounds the cosine to 1.
                const float maxStep = 2.0f * std::acos(1.0f - tolerancePixels / radiusPixels);
                steps = int(std::ceil(std::fabs(a.sweepAngle) / std::max(maxStep, 1e-3f)));
            }
            // A sweep of 0 gives 0 steps, which the divisions below could not take.
            steps = std::clamp(steps, 1, 4096);
            // Chords cut inside the curve; pushing their ends out by sqrt(θ / sin θ) gives each
            // chord's triangle the area of its sector, so the filled area stays exact.
            const float chordAngle = std::fabs(a.sweepAngle) / float(steps);
            // With those 58 chords the radius of 100 becomes about 100.1. A tiny angle skips the
            // quotient, which would be 0 / 0 for an empty sweep.
            const float areaScale = chordAngle > 1e-4f ? std::sqrt(chordAngle / std::sin(chordAngle)) : 1.0f;
            const float rx = a.radiusX * areaScale, ry = a.radiusY * areaScale;
            for (int i = 0; i <= steps; ++i) {
                const float angle = a.startAngle + a.sweepAngle * float(i) / float(steps);
                // The arc's own ends stay on the curve, where lines join it.
                const bool end = i == 0 || i == steps;
                points.push_back(
                    transform.Apply(ArcPoint(a.center, end ? a.radiusX : rx, end ? a.radiusY : ry, angle)));
            }
        }
        // Fewer than three points enclose no area. A lone circle no larger than the tolerance ends
        // here too: its single chord has two points.
        if (points.size() >= 3) result.push_back(std::move(points));
    }
    return result;
}

}  // namespace wordfill::raster
