/*
 * Answers point, bounds and ray queries for boxes and circles in world space, computing the shape
 * afresh from the object on each call. Boxes first try the rectangle of a UI element through the
 * main camera and otherwise use position, offset and scale; circles always use the latter. Both
 * ray tests return 0 for an origin inside the shape.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace wordfill {

namespace {

// The world rectangle of a UI element as the main camera sees it.
std::optional<Rect> UIElementWorldRect(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    // Without a root canvas or a main camera there is no screen mapping, and the box falls back to
    // its own size and offset.
    if (rect == nullptr || rect->RootCanvas() == nullptr) return std::nullopt;
    const OrthographicCamera* camera = object.scene().MainCamera();
    if (camera == nullptr) return std::nullopt;
    const Rect screen = rect->ScreenRect();
    const Vec3 a = camera->ScreenToWorldPoint(screen.Min());
    const Vec3 b = camera->ScreenToWorldPoint(screen.Max());
    // The corners may swap order on the way to world space, as when the y axis flips, so the
    // minimum and the absolute size are taken anew.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// Slab test of a ray against a rectangle.
std::optional<float> RayEntryIntoRect(const Rect& box, Vec2 origin, Vec2 direction, float maxDistance) {
    if (box.Contains(origin)) return 0.0f;
    // Starting at 0 and maxDistance drops boxes behind the origin or out of reach. For x 2 to 4, y
    // 0 to 2, a ray from (0, 1) along (1, 0) gets the span 2 to 4 and returns 2; with maxDistance
    // 1 the far end is 1 and it misses.
    float tNear = 0.0f;
    float tFar = maxDistance;
    const float origins[2] = {origin.x, origin.y};
    const float directions[2] = {direction.x, direction.y};
    const float mins[2] = {box.x, box.y};
    const float maxs[2] = {box.XMax(), box.YMax()};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis' sides would divide by almost zero; it can hit only if it
        // already runs between them.
        if (std::fabs(directions[axis]) < 1e-12f) {
            if (origins[axis] < mins[axis] || origins[axis] > maxs[axis]) return std::nullopt;
            continue;
        }
        float t1 = (mins[axis] - origins[axis]) / directions[axis];
        float t2 = (maxs[axis] - origins[axis]) / directions[axis];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    return tNear;
}

}  // namespace

Rect BoxCollider2D::WorldBounds() const {
    if (auto ui = UIElementWorldRect(gameObject())) return *ui;
    const Vec2 center = WorldCenter();
    const Vec3 scale = gameObject().WorldScale();
    // A mirrored object has a negative scale, which must not give a negative size.
    const float w = std::fabs(size.x * scale.x);
    const float h = std::fabs(size.y * scale.y);
    return {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
}

Vec2 BoxCollider2D::WorldCenter() const {
    if (auto ui = UIElementWorldRect(gameObject())) return ui->Center();
    const Vec3 position = gameObject().WorldPosition();
    const Vec3 scale = gameObject().WorldScale();
    return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

bool BoxCollider2D::ContainsPoint(Vec2 worldPoint) const {
    return WorldBounds().Contains(worldPoint);
}

std::optional<float> BoxCollider2D::RayEntry(Vec2 origin, Vec2 direction, float maxDistance) const {
    return RayEntryIntoRect(WorldBounds(), origin, direction, maxDistance);
}

Vec2 CircleCollider2D::WorldCenter() const {
    const Vec3 position = gameObject().WorldPosition();
    const Vec3 scale = gameObject().WorldScale();
    return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

float CircleCollider2D::WorldRadius() const {
    const Vec3 scale = gameObject().WorldScale();
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
    return std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Rect CircleCollider2D::WorldBounds() const {
    const Vec2 c = WorldCenter();
    const float r = WorldRadius();
    return {c.x - r, c.y - r, 2.0f * r, 2.0f * r};
}

bool CircleCollider2D::ContainsPoint(Vec2 worldPoint) const {
    const Vec2 d = worldPoint - WorldCenter();
    const float r = WorldRadius();
    return d.x * d.x + d.y * d.y <= r * r;
}

std::optional<float> CircleCollider2D::RayEntry(Vec2 origin, Vec2 direction, float maxDistance) const {
    if (ContainsPoint(origin)) return 0.0f;
    const Vec2 c = WorldCenter();
    const float r = WorldRadius();
    // Solves t² + 2bt + cc = 0, which holds only for a direction of length 1. Centre (5, 0),
    // radius 2 and a ray from (0, 0) along (1, 0) give b = -5, cc = 21, discriminant 4 and t = 5 -
    // 2 = 3.
    const Vec2 m = origin - c;
    const float b = m.x * direction.x + m.y * direction.y;
    const float cc = m.x * m.x + m.y * m.y - r * r;
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    const float discriminant = b * b - cc;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    // The origin is outside here, so only rounding near the edge could push t below 0.
    return std::max(t, 0.0f);
}

}  // namespace wordfill
