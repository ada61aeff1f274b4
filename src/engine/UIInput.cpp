/*
 * Finds the UI element that takes the pointer at a screen point. Active root canvases are gathered
 * in one walk of the scene and sorted front to back, then each is searched depth first until one
 * yields a hit. Nothing is kept between calls.
 */
#include "engine/UIInput.h"

#include <algorithm>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"

namespace wordfill {

namespace {

bool TakesPointer(const GameObject& object) {
    if (const auto* image = object.GetComponent<UIImage>(); image && image->enabled && image->raycastTarget)
        return true;
    if (const auto* label = object.GetComponent<UILabel>(); label && label->enabled && label->raycastTarget)
        return true;
    // Only enabled is asked, not interactable, so a greyed-out button still takes the pointer from
    // whatever lies behind it.
    if (const auto* button = object.GetComponent<UIButton>(); button && button->enabled) return true;
    return false;
}

// The last element in hierarchy order under the point, below `object` (itself included).
void LastHitBelow(GameObject& object, Vec2 point, GameObject*& hit) {
    if (!object.IsActiveInHierarchy()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>();
        group && group->enabled && !group->blocksRaycasts) {
        return;  // the group and everything below it let pointers through
    }
    if (TakesPointer(object)) {
        // A later hit overwrites an earlier one, so children win over their parent. A miss does
        // not end the walk, as children may reach outside the parent's rectangle.
        if (ScreenRectOf(object).Contains(point)) hit = &object;
    }
    for (const auto& child : object.Children()) LastHitBelow(*child, point, hit);
}

}  // namespace

GameObject* UIInput::HitTest(const Scene& scene, Vec2 screenPoint) {
    struct Entry {
        Canvas* canvas;
        size_t index;
    };
    std::vector<Entry> canvases;
    size_t index = 0;
    scene.ForEachObject([&](GameObject& object) {
        ++index;
        if (!object.IsActiveInHierarchy()) return;
        auto* canvas = object.GetComponent<Canvas>();
        // A canvas whose root is another one is not listed; the walk down from that root reaches
        // its elements.
        if (canvas && canvas->enabled && RootCanvasOf(object) == canvas) canvases.push_back({canvas, index});
    });
    std::sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder > b.canvas->sortingOrder;
        // Breaks ties, as std::sort keeps no order among equals: of two canvases with equal
        // sortingOrder at 2 and 9, the one at 9 is searched first.
        return a.index > b.index;
    });
    for (const Entry& e : canvases) {
        GameObject* hit = nullptr;
        LastHitBelow(e.canvas->gameObject(), screenPoint, hit);
        if (hit != nullptr) return hit;
    }
    return nullptr;
}

}  // namespace wordfill
