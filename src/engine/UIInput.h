#pragma once

#include "engine/Input.h"
#include "engine/Math.h"

namespace wordfill {

class GameObject;
class Scene;

// Hit testing of the UI and the routing of the pointer between UI and world.
class UIInput {
  public:
    // The topmost UI element under a screen point that takes pointers: an active element with an
    // enabled UIImage or UILabel whose raycastTarget is set, or with a UIButton, not below a
    // CanvasGroup that lets pointers through. Canvases by sortingOrder (higher first, then later
    // in hierarchy), inside a canvas the later in hierarchy first. nullptr when none.
    static GameObject* HitTest(const Scene& scene, Vec2 screenPoint);
};

}  // namespace wordfill
