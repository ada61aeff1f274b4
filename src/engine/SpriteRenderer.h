#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Picture.h"

namespace wordfill {

// Draws a picture in world space, centred on its object's world position, scaled by the object's
// world scale. Higher sortingOrder is drawn in front; equal orders in hierarchy order (later in
// front). A missing picture draws nothing.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(PicturePtr picture, int sortingOrder = 0)
        : picture(std::move(picture)), sortingOrder(sortingOrder) {}

    PicturePtr picture;
    Color color = Color::White();  // tint and alpha
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // The drawn size in local world units; the picture's own size when not set.
    std::optional<Vec2> size;
    // A picture the game is about to show here instead (the next level's background): the
    // backend draws it ahead, so that the frame that shows it does not.
    PicturePtr upcomingPicture;

    Vec2 LocalSize() const;
    // The drawn rectangle in world units (min corner, size), y up.
    Rect WorldBounds() const;
};

}  // namespace wordfill
