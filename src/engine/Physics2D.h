#pragma once

#include <limits>
#include <vector>

#include "engine/Math.h"

namespace wordfill {

class Collider2D;
class GameObject;
class Scene;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    Vec2 point;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

// The 2D ray cast over the enabled colliders of active objects.
class Physics2D {
  public:
    // A ray from `origin` along `direction` (normalised here): the collider it enters first. A
    // direction of length 0, such as the camera's forward direction reduced to x and y, tests the
    // point itself: of the colliders containing it, the one whose WorldCenter (for a UI element,
    // the middle of its rectangle) is nearest to the point wins, so that press areas larger than
    // their pictures may overlap. Of colliders equally near the frontmost wins: the higher sorting
    // order of the object (the highest sortingOrder of an active SpriteRenderer on it or below it;
    // for UI elements, their canvas' sortingOrder), then the later in hierarchy order.
    static RaycastHit2D Raycast(const Scene& scene, Vec2 origin, Vec2 direction,
                                float maxDistance = std::numeric_limits<float>::infinity());
    // Every collider containing the point, in the order the point test of Raycast prefers them.
    static std::vector<RaycastHit2D> OverlapPointAll(const Scene& scene, Vec2 point);
    // The sorting order the ray cast uses for an object.
    static int SortingOrderOf(const GameObject& object);
};

}  // namespace wordfill
