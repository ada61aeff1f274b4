/*
 * Keeps a tile's data and the picture on its child object in step. SetTileState gives a tile its
 * role, place and letter, the placing calls record where it lies and can pass that on to the
 * level's save, and Reset clears the play state for reuse. Picture changes go through ShowLook,
 * which does nothing when the child or its renderer is missing. SetTileState leaves the placement
 * fields alone, so a reused tile needs Reset first.
 */
#include "gameplay/TileState.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "levels/Level.h"

namespace wordfill {

void TileState::SetTileState(TileFunction _function, int32_t _puzzleRow, int32_t _puzzleColumn,
                             Vec3 _originalPosition, int32_t idNumber, std::string _letter) {
    Function = _function;
    PuzzleRow = _puzzleRow;
    PuzzleColumn = _puzzleColumn;
    originalPosition = _originalPosition;
    identifierNumber = idNumber;
    Letter = std::move(_letter);
    SetTileSprite();
}

void TileState::SetTileSprite() {
    if (Function == TileFunction::LetterTileOnBoard) ShowLook(PlacedOnBoard);
}

void TileState::SetPlaceble(bool isPlaceble) {
    // Remembering the last answer lets a repeated call with the same value return before it looks
    // up the child again.
    if (Function != TileFunction::EmptyTileOnBoard || isPlaceble == ShowedAsPlacebleInPreviousFrame) return;
    ShowLook(isPlaceble ? EmptyTilePlaceble : EmptyTileNormal);
    ShowedAsPlacebleInPreviousFrame = isPlaceble;
}

// Function survives the reset, because RemoveTiles still reads it afterwards to choose the pool. A
// letter square gets no look here; its next SetTileState sets one.
void TileState::Reset() {
    IsCorrect = false;
    if (Function == TileFunction::PlayableTile) ShowLook(PlayableTile);
    if (Function == TileFunction::EmptyTileOnBoard) ShowLook(EmptyTileNormal);
    ShowedAsPlacebleInPreviousFrame = false;
    isPlaced = false;
    placedRow = placedColumn = selectedRow = selectedColumn = -1;
}

void TileState::PlaceOnBoard(bool _isPlaced, int32_t row, int32_t column, bool skipSaving) {
    isPlaced = _isPlaced;
    placedRow = row;
    placedColumn = column;
    // Restoring a saved board skips this, since the placement has just come from the save.
    if (!skipSaving) Level::SaveAsPlaced(*this, _isPlaced);
}

void TileState::RemoveFromPlacedOnBoard() { Level::SaveAsPlaced(*this, false); }

void TileState::ChangeToCompletedImmediately() {
    IsCorrect = true;
    ShowLook(CorrectTileSprite);
}

void TileState::StartCompletedParticles() {
    if (GameObject* child = gameObject().Find("CompletedParticles")) {
        if (auto* particles = child->GetComponent<ParticleSystem>()) particles->Play();
    }
}

void TileState::ChangeToCompleted(float delay) { StartCoroutine(WaitTimeAndSetAsCompleted(delay)); }

Coroutine TileState::WaitTimeAndSetAsCompleted(float delay) {
    co_await WaitForSeconds(delay);
    // Only the picture changes after the wait; IsCorrect keeps its value.
    ShowLook(CorrectTileSprite);
}

PicturePtr TileState::CurrentLook() const {
    GameObject* tile = gameObject().Find("Tile");
    auto* renderer = tile ? tile->GetComponent<SpriteRenderer>() : nullptr;
    return renderer ? renderer->picture : nullptr;
}

void TileState::ShowLook(const PicturePtr& look) {
    GameObject* tile = gameObject().Find("Tile");
    if (auto* renderer = tile ? tile->GetComponent<SpriteRenderer>() : nullptr) renderer->picture = look;
}

}  // namespace wordfill
