#include "scene/LiftedTileLook.h"

#include <algorithm>

#include "engine/SpriteRenderer.h"
#include "gameplay/gamecontroller.h"
#include "progress/AccessibilityOptions.h"

namespace wordfill {

void LiftedTileLook::LateUpdate(float deltaSeconds) {
    const bool lifted = controller && controller->draggingPlayableTile == &gameObject();
    if (GameObject* ring = gameObject().Find("SelectionRing")) {
        // With shape cues on, a tile in the finger is ringed too, so that it is told by its outline.
        const bool selected = lifted && (controller->isTapSelectedTile || AccessibilityOptions::ShapeCues());
        if (ring->IsActiveSelf() != selected) ring->SetActive(selected);
        if (selected) {
            // In front of the lifted face and letter (their orders change with the lift).
            if (auto* sprite = ring->GetComponent<SpriteRenderer>()) sprite->sortingOrder = 17;
        }
    }
    const float step = deltaSeconds / kEaseSeconds;
    const float before = lift_;
    lift_ = std::clamp(lift_ + (lifted ? step : -step), 0.0f, 1.0f);
    if (lift_ == before && lift_ == 0.0f) return;
    // Ease out: quick to rise, soft to land.
    const float eased = 1.0f - (1.0f - lift_) * (1.0f - lift_);
    const float scale = 1.0f + (kLiftedScale - 1.0f) * eased;
    for (const char* part : {"Tile", "LetterText", "SelectionRing"}) {
        if (GameObject* child = gameObject().Find(part)) child->localScale = {scale, scale, 1.0f};
    }
    if (GameObject* shadow = gameObject().Find("LiftShadow")) {
        shadow->localScale = {scale, scale, 1.0f};
        if (auto* sprite = shadow->GetComponent<SpriteRenderer>()) {
            sprite->color.a = eased;
            if (GameObject* face = gameObject().Find("Tile")) {
                if (auto* faceSprite = face->GetComponent<SpriteRenderer>()) sprite->sortingOrder = faceSprite->sortingOrder - 1;
            }
        }
    }
}

}  // namespace wordfill
