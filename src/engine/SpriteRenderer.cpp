/*
 * Works out a sprite's size and its world rectangle from the object's current position and scale.
 */
#include "engine/SpriteRenderer.h"

#include <cmath>

#include "engine/GameObject.h"

namespace wordfill {

Vec2 SpriteRenderer::LocalSize() const {
    if (size) return *size;
    if (picture) return {picture->width, picture->height};
    return {0.0f, 0.0f};
}

Rect SpriteRenderer::WorldBounds() const {
    const Vec3 position = gameObject().WorldPosition();
    const Vec3 scale = gameObject().WorldScale();
    const Vec2 local = LocalSize();
    // A negative scale mirrors the object; the absolute value keeps the size positive, so 2 times
    // -1.5 gives 3.
    const float w = std::fabs(local.x * scale.x);
    const float h = std::fabs(local.y * scale.y);
    return {position.x - w * 0.5f, position.y - h * 0.5f, w, h};
}

}  // namespace wordfill
