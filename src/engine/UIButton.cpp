/*
 * Decides whether a button accepts presses and which tint it shows, asking the CanvasGroups anew
 * on each call.
 */
#include "engine/UIButton.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace wordfill {

bool UIButton::IsInteractable() const {
    if (!interactable || !enabled || !gameObject().IsActiveInHierarchy()) return false;
    // Starts at the button's own object; one enabled group that refuses is enough, whatever the
    // others allow.
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>();
            group && group->enabled && !group->interactable) {
            return false;
        }
    }
    return true;
}

Color UIButton::CurrentTint() const {
    if (!IsInteractable()) return disabledTint;
    return pressed_ ? pressedTint : normalTint;
}

}  // namespace wordfill
