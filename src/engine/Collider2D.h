#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordfill {

// A 2D collider for the ray cast. Shapes are in local units around the object's world position
// plus `offset`, scaled by the object's world scale. On an object with a RectTransform (a UI
// element) a box collider covers the element's rectangle as the main camera sees it instead.
class Collider2D : public Component {
  public:
    using KindSelf = Collider2D;
    using KindBase = Component;

    Vec2 offset;

    virtual bool ContainsPoint(Vec2 worldPoint) const = 0;
    // Distance along the normalised `direction` at which a ray from `origin` enters the shape;
    // 0 when the origin lies inside; nullopt when it misses within maxDistance.
    virtual std::optional<float> RayEntry(Vec2 origin, Vec2 direction, float maxDistance) const = 0;
    // Bounding box in world units (min corner, size).
    virtual Rect WorldBounds() const = 0;
    // The middle of the shape in world units, taken from the object's position so that two shapes
    // of different sizes on one spot have exactly the same middle.
    virtual Vec2 WorldCenter() const = 0;

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size(size) {}

    Vec2 size{1.0f, 1.0f};

    bool ContainsPoint(Vec2 worldPoint) const override;
    std::optional<float> RayEntry(Vec2 origin, Vec2 direction, float maxDistance) const override;
    Rect WorldBounds() const override;
    Vec2 WorldCenter() const override;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius(radius) {}

    float radius = 0.5f;  // times the larger of the object's world scale x and y

    bool ContainsPoint(Vec2 worldPoint) const override;
    std::optional<float> RayEntry(Vec2 origin, Vec2 direction, float maxDistance) const override;
    Rect WorldBounds() const override;
    Vec2 WorldCenter() const override;
    float WorldRadius() const;
};

}  // namespace wordfill
