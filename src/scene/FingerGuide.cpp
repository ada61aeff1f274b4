/*
 * Places a ghost tile and a hand between two board points each frame. The end points are looked up
 * once per activation, then blended by the animated progress, so moving tiles later doesn't shift
 * the path.
 */
#include "scene/FingerGuide.h"

#include <algorithm>

#include "engine/TextComponent.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"

namespace wordfill {

void FingerGuide::Resolve() {
    if (controller == nullptr) return;
    const auto& tiles = controller->AllPlayableTilesToBePLacedInPrepare;
    GameObject* tile = tiles.empty() ? nullptr : tiles.front();
    const TileState* tileState = tile ? tile->GetComponent<TileState>() : nullptr;
    // Leaves resolved_ false, so the next frame tries again.
    if (tileState == nullptr) return;
    from_ = tile->WorldPosition();
    // Without a hint square both ends coincide and the ghost stays on the tile.
    to_ = from_;
    if (const GameObject* square = controller->FingerHintSquare()) to_ = square->WorldPosition();
    if (ghost != nullptr) {
        if (GameObject* label = ghost->Find("GhostLetter")) {
            if (auto* text = label->GetComponent<TextComponent>()) text->text = tileState->Letter;
        }
    }
    resolved_ = true;
}

void FingerGuide::LateUpdate(float) {
    if (!resolved_) Resolve();
    // The hand steps aside while the player drags a tile, so it never shows over the one in hand,
    // and comes back if the tile goes home.
    const bool dragging = controller != nullptr && controller->draggingPlayableTile != nullptr;
    // Calls SetActive only when a part's state is wrong, such as active while dragging.
    for (GameObject* part : {ghost, hand}) {
        if (part != nullptr && part->IsActiveSelf() == dragging) part->SetActive(!dragging);
    }
    const float t = progress ? std::clamp(progress->localPosition.x, 0.0f, 1.0f) : 0.0f;
    const Vec3 at = Lerp(from_, to_, t);
    if (ghost != nullptr) ghost->SetWorldPosition({at.x, at.y, ghost->WorldPosition().z});
    if (hand != nullptr) {
        // With the default offsets the hand's centre lands at (+0.115, -0.50) from the ghost; its
        // own z is kept.
        const Vec3 tip = at + fingertipOffset;
        hand->SetWorldPosition(
            {tip.x + handFromFingertip.x, tip.y + handFromFingertip.y, hand->WorldPosition().z});
    }
}

}  // namespace wordfill
