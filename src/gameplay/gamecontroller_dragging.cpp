// The frame routine and the pointer: picking tiles up, dragging them, dropping them on a square or
// sending them home.
#include <algorithm>
#include <cmath>

#include "engine/OrthographicCamera.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/Utf8.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace wordfill {
namespace {
// Carries one tile at a time from pick-up to rest. Update decides whether play may go on, then
// gives the frame to PickUpStep while draggingPlayableTile is null and to DragAndDropStep once it
// is set. A release ends in DropDraggedTile, which either settles the tile on a square or hands it
// to SendTileBack. The flight home keeps draggingPlayableTile set and isAnimatingBackToPrepare
// raised until AnimatingBackToPrepareEnded clears both. Tiles join placedPlayableTiles when they
// are dropped and leave it when they are lifted.
constexpr float kReturnSpeed = 40.0f;
// Half sizes around a square's centre with the edges included, so the whole window is 0.8 wide and
// 0.96 high.
constexpr float kDropWindowX = 0.4f;
constexpr float kDropWindowY = 0.48f;

void SetSortingOrders(GameObject* tile, int tileOrder, int letterOrder) {
    if (GameObject* look = tile->Find("Tile")) {
        if (auto* sprite = look->GetComponent<SpriteRenderer>()) sprite->sortingOrder = tileOrder;
    }
    if (GameObject* letter = tile->Find("LetterText")) {
        if (auto* text = letter->GetComponent<TextComponent>()) text->sortingOrder = letterOrder;
    }
}
}  // namespace

// The order of the early returns matters: calm motion reaches the scene even while paused, and the
// back button is handled before the menu check, so it is still served while a menu is open.
void gamecontroller::Update(float deltaSeconds) {
    ApplyCalmMotion();
    // While the app is paused (a video showing over it) play stands still.
    if (scene().IsPaused()) return;
    HandleAndroidBackbuttonIfNeeded();
    // A tile flying home is still draggingPlayableTile, so without this return DragAndDropStep
    // would pull it back to the pointer.
    if (isAnimatingBackToPrepare || isAnimatingWordCompleted) return;
    if (isWaiting || menuState != MenuState::None) return;
    if (fingerHintWaitsForMenu) {
        // Lowered before the level check, so the wait is used up even when no finger is shown.
        fingerHintWaitsForMenu = false;
        if (currentLevel && currentLevel->Number == 1 && !gameIsPlayingLevelCompletedAnimations && !IsShown(GameOverMenu)) {
            ShowFingerAnimation();
        }
    }
    // Reached only with no menu open and no wait running, so time spent there does not count
    // against the stars or the hint reminder.
    if (currentLevel) {
        StarCountdownStep(deltaSeconds);
        HintReminderStep(deltaSeconds);
    }
    if (!draggingPlayableTile) {
        PickUpStep();
    } else {
        DragAndDropStep();
    }
}

// Casts from the pointer's world point and looks at a single hit. An empty square counts as
// nothing, which lets PickUpStep ignore it without the refusal sound.
GameObject* gamecontroller::PointerHitTest() const {
    const OrthographicCamera* camera = scene().MainCamera();
    if (!camera) return nullptr;
    const Vec3 world = camera->ScreenToWorldPoint(scene().Input().pointer.position);
    const Vec3 forward = camera->Forward();
    const RaycastHit2D hit = Physics2D::Raycast(scene(), world.XY(), forward.XY());
    if (!hit || hit.object->name == "tileEmpty") return nullptr;
    return hit.object;
}

GameObject* gamecontroller::PlacebleEmptyGridTile() const {
    if (!draggingPlayableTile || !boardBuilt) return nullptr;
    const Vec3 tile = draggingPlayableTile->localPosition;
    for (GameObject* square : emptyTilesOnBoard) {
        const Vec3 at = square->localPosition;
        if (std::fabs(tile.x - at.x) <= kDropWindowX && std::fabs(tile.y - at.y) <= kDropWindowY) return square;
    }
    return nullptr;
}

void gamecontroller::BringTileToFrontOrBack(GameObject* tile, bool toFront) {
    if (!tile) return;
    // The letter stays one order above its tile face, and a lifted pair (15, 16) draws over
    // resting ones (6, 7).
    SetSortingOrders(tile, toFront ? 15 : 6, toFront ? 16 : 7);
}

void gamecontroller::PickUpStep() {
    if (!scene().Input().pointer.wentDown) return;
    GameObject* touched = PointerHitTest();
    if (!touched) return;
    if (IsPuzzleTile(touched)) {
        PickUpTile(touched);
        return;
    }
    if (touched->name == "Button_Hint") {
        PressedHintsButton();
    } else {
        PlayCantDo();
    }
}

// Shared by the pointer and KeyboardActivateTile. Returns false, with nothing lifted, for a tile
// on the board that is already marked correct; such tiles are locked in place.
bool gamecontroller::PickUpTile(GameObject* touched) {
    TileState* state = TileOf(touched);
    const auto onBoard = std::find(placedPlayableTiles.begin(), placedPlayableTiles.end(), touched);
    if (onBoard != placedPlayableTiles.end() && state && state->IsCorrect) {
        PlayCantDo();
        return false;
    }
    draggingPlayableTile = touched;
    // Each lift starts as a plain drag; KeepTileSelectedOnRelease or KeyboardActivateTile raises
    // the flag afterwards.
    isTapSelectedTile = false;
    if (const OrthographicCamera* camera = scene().MainCamera()) {
        pickUpPointerWorld = camera->ScreenToWorldPoint(scene().Input().pointer.position);
    }
    touched->localPosition += playableTileOffset;
    // Taken after the offset is added, so a tap leaves the tile at its lifted position and not at
    // its resting one.
    pickUpTilePosition = touched->localPosition;
    BringTileToFrontOrBack(touched, true);
    if (onBoard != placedPlayableTiles.end()) {
        // Picking a tile off the board removes its saved record at once, and for good: a level
        // resumed after the app was killed has the tile at home, where the drag ends it.
        if (state) state->RemoveFromPlacedOnBoard();
        Platform::Store().flush();
        // DropDraggedTile appends the tile again, so leaving it in the list here would enter it
        // twice.
        placedPlayableTiles.erase(onBoard);
    }
    return true;
}

void gamecontroller::DragAndDropStep() {
    if (isTapSelectedTile) {
        TapSelectedTileStep();
        return;
    }
    const PointerInput& pointer = scene().Input().pointer;
    // Judged before the tile is moved below, so it uses the position set in an earlier frame. On
    // release the tile is not moved again.
    GameObject* target = PlacebleEmptyGridTile();
    if (!pointer.wentUp) {
        if (!pointer.held) return;
        if (target) {
            // The old mark goes first, so at most one square is marked at a time.
            ResetPreviousPlacable();
            if (TileState* state = TileOf(target)) state->SetPlaceble(true);
            previousPlacableEmptyTile = target;
        } else {
            ResetPreviousPlacable();
        }
        if (const OrthographicCamera* camera = scene().MainCamera()) {
            const Vec3 w = camera->ScreenToWorldPoint(pointer.position);
            draggingPlayableTile->localPosition = {w.x + playableTileOffset.x, w.y + playableTileOffset.y,
                                                   draggingPlayableTile->localPosition.z};
        }
        return;
    }

    // When this returns true the release was a tap: the tile stays lifted, and dropping it now
    // would end the selection at once.
    if (KeepTileSelectedOnRelease()) return;
    DropDraggedTile(target);
}

// The common end for a drag, a second tap and the keyboard. It needs draggingPlayableTile to be
// set; a null target means no square was met, and the tile goes home.
void gamecontroller::DropDraggedTile(GameObject* target) {
    if (!target) {
        SendTileBack(draggingPlayableTile);
        return;
    }
    const Vec3 square = target->localPosition;
    const bool occupied = std::any_of(placedPlayableTiles.begin(), placedPlayableTiles.end(), [&](GameObject* tile) {
        // Exact float comparison works here because a placed tile gets the square's own x and y
        // copied into it below.
        return tile->localPosition.x == square.x && tile->localPosition.y == square.y;
    });
    if (occupied) {
        ResetPreviousPlacable();
        SendTileBack(draggingPlayableTile);
        return;
    }
    GameObject* tile = draggingPlayableTile;
    tile->localPosition = {square.x, square.y, -2.0f};
    BringTileToFrontOrBack(tile, false);
    TileState* squareState = TileOf(target);
    if (TileState* state = TileOf(tile); state && squareState) {
        state->PlaceOnBoard(true, squareState->PuzzleRow, squareState->PuzzleColumn, false);
    }
    ResetPreviousPlacable();
    placedPlayableTiles.push_back(tile);
    draggingPlayableTile = nullptr;
    HapticCue(HapticEvent::Drop);
    // Runs once the tile is recorded and the drag is over. The place sound and the wrong-row
    // answer are left out when the level ends or a new word was made.
    if (GameIsCompleted()) {
        LevelEndSteps();
    } else if (!didPlaceNewWord) {
        PlayPlaceSound();
        if (squareState) AnswerFullWrongRow(squareState->PuzzleRow);
    }
}

// Unlike PlacebleEmptyGridTile, this takes a world point and shrinks the window with the board: at
// scale 0.5 it reaches 0.2 sideways and 0.24 up or down.
GameObject* gamecontroller::EmptySquareAt(Vec3 world) const {
    if (!boardBuilt) return nullptr;
    // The finger meets the squares where they are drawn: the board may still be growing in.
    for (GameObject* square : emptyTilesOnBoard) {
        const Vec3 at = square->WorldPosition();
        const GameObject* board = square->Parent();
        const Vec3 scale = board ? board->WorldScale() : Vec3{1.0f, 1.0f, 1.0f};
        if (std::fabs(world.x - at.x) <= kDropWindowX * std::fabs(scale.x) &&
            std::fabs(world.y - at.y) <= kDropWindowY * std::fabs(scale.y)) {
            return square;
        }
    }
    return nullptr;
}

void gamecontroller::ResetPreviousPlacable() {
    if (!previousPlacableEmptyTile) return;
    if (TileState* state = TileOf(previousPlacableEmptyTile)) state->SetPlaceble(false);
    previousPlacableEmptyTile = nullptr;
}

// Expects the dragged tile, because AnimatingBackToPrepareEnded works on draggingPlayableTile and
// not on this argument.
void gamecontroller::SendTileBack(GameObject* tile) {
    ResetPreviousPlacable();
    // Raised before either path below, since the immediate one lowers it again within this call.
    isAnimatingBackToPrepare = true;
    TileState* state = TileOf(tile);
    auto* mover = tile->GetComponent<MoveScript>();
    if (!mover || !state) {
        // Without a move component the tile is put home at once so that it is never lost.
        if (state) tile->localPosition = state->originalPosition;
        AnimatingBackToPrepareEnded();
        return;
    }
    const MoveAnimationEndedHandler handler{this, "AnimatingBackToPrepareEnded", [this] { AnimatingBackToPrepareEnded(); }};
    mover->StartMoving(state->originalPosition, &handler, kReturnSpeed, false);
}

void gamecontroller::AnimatingBackToPrepareEnded() {
    PlayBackToPrepare();
    // Needs the pointer that the next line clears.
    BringTileToFrontOrBack(draggingPlayableTile, false);
    draggingPlayableTile = nullptr;
    isAnimatingBackToPrepare = false;
}

void gamecontroller::PlayPlaceSound() {
    PlayClip(PlaceTileClips[static_cast<size_t>(GlobalRandom::Range(0, static_cast<int32_t>(PlaceTileClips.size())))], 0.8f);
}

void gamecontroller::PlayBackToPrepare() { PlayClip(BackToPrepare, 0.8f); }

void gamecontroller::PlayCantDo() { PlayClip(cantDo, 0.8f); }

// Takes the first tile of the prepare list and the first square wanting its letter, ignoring case.
// With two squares for the same letter, the earlier one in emptyTilesOnBoard is chosen.
GameObject* gamecontroller::FingerHintSquare() const {
    GameObject* tile = AllPlayableTilesToBePLacedInPrepare.empty() ? nullptr : AllPlayableTilesToBePLacedInPrepare.front();
    const TileState* tileState = TileOf(tile);
    if (!tileState) return nullptr;
    const std::string letter = Utf8ToUpper(tileState->Letter);
    for (GameObject* square : emptyTilesOnBoard) {
        const TileState* wanted = TileOf(square);
        if (wanted && Utf8ToUpper(wanted->Letter) == letter) return square;
    }
    return nullptr;
}

TileState* gamecontroller::TileOf(GameObject* object) const {
    return object ? object->GetComponent<TileState>() : nullptr;
}

// Goes by membership in the list; having a TileState proves nothing, as the board's squares carry
// one too.
bool gamecontroller::IsPuzzleTile(const GameObject* object) const {
    return std::find(puzzleTiles.begin(), puzzleTiles.end(), object) != puzzleTiles.end();
}

}  // namespace wordfill
