/*
 * Dims the listed controls and makes them refuse input while the controller's GameOverMenu is
 * visible.
 */
#include "scene/InactiveControlsLook.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "gameplay/gamecontroller.h"

namespace wordfill {

void InactiveControlsLook::LateUpdate(float) {
    const bool dim = controller && controller->GameOverMenu && controller->GameOverMenu->IsActiveInHierarchy();
    // Groups are written only on a change, so the list must be filled before the menu first shows.
    if (dim == dimmed_) return;
    dimmed_ = dim;
    for (GameObject* control : controls) {
        if (!control) continue;
        auto* group = control->GetComponent<CanvasGroup>();
        if (!group) group = &control->AddComponent<CanvasGroup>();
        group->alpha = dim ? kDimmedAlpha : 1.0f;
        group->interactable = !dim;
    }
}

}  // namespace wordfill
