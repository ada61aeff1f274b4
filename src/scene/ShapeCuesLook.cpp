/*
 * Each late update reads the shape cue setting, finds the piece's two optional marks by name and
 * switches them to match. A visible mark then copies alpha, and the badge also draw order, from
 * the renderer it accompanies.
 */
#include "scene/ShapeCuesLook.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/TileState.h"
#include "progress/AccessibilityOptions.h"

namespace wordfill {
namespace {

// Ignores a null object and calls SetActive only on a real change, so running it each frame does
// not repeat the same switch.
void Show(GameObject* object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void ShapeCuesLook::LateUpdate(float) {
    const bool on = AccessibilityOptions::ShapeCues();
    GameObject& piece = gameObject();
    if (GameObject* mark = piece.Find("CompletedMark")) {
        const TileState* tile = piece.GetComponent<TileState>();
        // An unset CorrectTileSprite does not count as completed, even when CurrentLook() is unset
        // too.
        const bool completed =
            tile && tile->CorrectTileSprite && tile->CurrentLook() == tile->CorrectTileSprite;
        Show(mark, on && completed);
        if (on && completed) {
            // Just in front of the face, whose order changes as loose tiles are lifted.
            const GameObject* face = piece.Find("Tile");
            const auto* faceSprite = face ? face->GetComponent<SpriteRenderer>() : nullptr;
            auto* markSprite = mark->GetComponent<SpriteRenderer>();
            if (faceSprite && markSprite) {
                markSprite->sortingOrder = faceSprite->sortingOrder + 1;
                markSprite->color.a = faceSprite->color.a;
            }
        }
    }
    if (GameObject* outline = piece.Find("StarOutline")) {
        Show(outline, on);
        const auto* star = piece.GetComponent<SpriteRenderer>();
        auto* sprite = outline->GetComponent<SpriteRenderer>();
        if (on && star && sprite) sprite->color.a = star->color.a;
    }
}

}  // namespace wordfill
