/*
 * Makes a held button's face look pushed in: a press is judged once, when the pointer goes down,
 * and kept until release, so a finger sliding onto the button later does not press it.
 */
#include "scene/PressedLook.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIImage.h"

namespace wordfill {

void PressedLook::LateUpdate(float) {
    const PointerInput& pointer = scene().Input().pointer;
    // A button dimmed out of use (see InactiveControlsLook) does not look pressed either.
    const auto* group = gameObject().GetComponent<CanvasGroup>();
    const bool usable = !group || group->interactable;
    if (pointer.wentDown) pressed_ = usable && ScreenRectOf(gameObject()).Contains(pointer.position);
    // Comes after the press check, so a press released within the same frame ends unpressed.
    if (!pointer.held) pressed_ = false;
    GameObject* look = gameObject().Find(face);
    if (!look) return;
    const float scale = pressed_ ? 0.9f : 1.0f;
    look->localScale = {scale, scale, 1.0f};
    if (auto* image = look->GetComponent<UIImage>()) {
        const float shade = pressed_ ? 0.8f : 1.0f;
        image->color = {shade, shade, shade, image->color.a};
    }
}

}  // namespace wordfill
