// Building the board of a level from pooled objects, and giving it back to the pool.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "gameplay/HintInfo.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelHelper.h"
#include "platform/Random.h"
#include "platform/Utf8.h"
#include "progress/Configuration.h"

namespace wordfill {
namespace {

std::string AsShown(const std::string& letter) {
    return Configuration::UseUpperCaseOnTiles ? Utf8ToUpper(letter) : letter;
}

void ShowLetter(GameObject* object, const std::string& letter) {
    GameObject* label = object->Find("LetterText");
    if (auto* text = label ? label->GetComponent<TextComponent>() : nullptr) text->text = letter;
}

}  // namespace

// Builds the loose tiles first and the board rows second, from pooled objects. The lists are
// emptied here without giving their objects back, so RemoveTiles has to run before a second board
// is built. A missing level or pool leaves everything as it was.
void gamecontroller::GenerateGrid(const std::shared_ptr<Level>& level, bool isSavedLevel) {
    if (!level || !objectPool) return;
    LevelHelper& helper = LevelHelper::Instance();
    rowsThatHaveCompletedWords.clear();
    hintTiles.clear();
    placedPlayableTiles.clear();
    const int32_t n = level->NumberOfTilesInPrepare();
    const int32_t rows = level->NumberOfWords();
    // Null entries keep the index equal to the prepare slot even when the pool has no tile for it;
    // RemoveTiles skips them.
    emptyPuzzleTiles.assign(static_cast<size_t>(n), nullptr);
    puzzleTiles.assign(static_cast<size_t>(n), nullptr);
    if (isSavedLevel) AllPlayableTilesToBePLacedInPrepare.clear();

    // Loose tiles come first, so that restored completed rows are known for the letter squares.
    for (int32_t i = 0; i < n; ++i) {
        const Vec3 p = helper.PositionForTileInPrepare(n, i, static_cast<int32_t>(level->BoardSize));
        GameObject* tile = objectPool->GetPooledObject(PoolType::PlayableTile);
        if (!tile) continue;
        const Vec3 home{p.x, p.y, -4.0f};
        tile->localPosition = home;
        tile->SetParent(TilesHolder, false);
        // Set again after the change of parent, so the tile ends at its home position whatever
        // SetParent did to the local one.
        tile->localPosition = home;
        tile->SetActive(true);
        const std::string letter = AsShown(level->LetterForWordInPrepare(i));
        TileState* state = TileOf(tile);
        // The slot number serves as both column and identifier, and the identifier is what ties a
        // tile to its saved placement.
        if (state) state->SetTileState(TileFunction::PlayableTile, 0, i, home, i, letter);
        puzzleTiles[static_cast<size_t>(i)] = tile;
        ShowLetter(tile, letter);
        if (!isSavedLevel) {
            // On a fresh level the list is a copy of puzzleTiles cut to the slots handled so far:
            // with five slots, the pass for i = 1 leaves two entries and the last pass leaves
            // five. A slot without a tile in between stays in it as null.
            AllPlayableTilesToBePLacedInPrepare = puzzleTiles;
            AllPlayableTilesToBePLacedInPrepare.resize(static_cast<size_t>(i + 1));
            continue;
        }
        const auto saved = Level::GetSavedPlacedTileState(
            i, level->savedPlacedTileStates ? &*level->savedPlacedTileStates : nullptr);
        if (saved && state) {
            // The horizontal place depends on the length of the word in that row as well as on the
            // column, so both come from the saved row.
            const float x = LevelHelper::XPositionOfTile(level->NumberOfLettersForWord(saved->PlacedRow),
                                                         saved->PlacedColumn);
            tile->localPosition = {x, LevelHelper::RowY(rows, saved->PlacedRow), 0.0f};
            placedPlayableTiles.push_back(tile);
            // The final true skips saving, as this placement was read from the save.
            state->PlaceOnBoard(true, saved->PlacedRow, saved->PlacedColumn, true);
            if (saved->IsCorrect) {
                state->ChangeToCompletedImmediately();
                // Each correct tile adds its row, so a row with two correct tiles is listed twice.
                // The search below only asks whether the row is present.
                rowsThatHaveCompletedWords.push_back(saved->PlacedRow);
            }
        } else {
            // Tiles without a restored placement remain to be laid out in the prepare area.
            AllPlayableTilesToBePLacedInPrepare.push_back(tile);
        }
    }

    boardTiles.clear();
    tileStates.clear();
    emptyTilesOnBoard.clear();
    multipliers.clear();
    emptyTilesOnBoardUnderFixedTileOnBoard.clear();
    particlesMultiplierEnd.clear();
    boardBuilt = true;

    for (int32_t r = 0; r < rows; ++r) {
        // Splitting by character rather than by byte gives an accented letter one column, although
        // it takes several bytes in UTF-8.
        const auto wordLetters = Utf8Characters(level->puzzleWords[static_cast<size_t>(r)]);
        const auto length = static_cast<int32_t>(wordLetters.size());
        std::vector<GameObject*> rowObjects;
        std::vector<TileState*> rowStates;
        for (int32_t c = 0; c < length; ++c) {
            const std::string& ch = level->LetterForPlayTile(r, c);
            const Vec3 position{LevelHelper::XPositionOfTile(length, c), LevelHelper::RowY(rows, r), -2.0f};
            GameObject* square = objectPool->GetPooledObject(PoolType::EmptyTileGame);
            // A square the pool can't supply is left out of the row, so from there on an index
            // into boardTiles[r] no longer equals the column. The row and column stored in
            // TileState stay right.
            if (!square) continue;
            square->SetParent(TilesHolder, false);
            square->localPosition = position;
            square->SetActive(true);
            // An underscore marks a hidden letter. The real letter then comes from the full word,
            // at the same column.
            if (ch == "_") {
                const std::string& hidden = wordLetters[static_cast<size_t>(c)];
                if (TileState* state = TileOf(square)) {
                    // -99 lies outside the loose tiles' identifiers, which run from 0 to n - 1.
                    state->SetTileState(TileFunction::EmptyTileOnBoard, r, c, position, -99, hidden);
                    rowStates.push_back(state);
                }
                rowObjects.push_back(square);
                emptyTilesOnBoard.push_back(square);
                // Stars go only on the hidden squares of the multiplier row, so its visible
                // letters get none.
                if (level->MultiplierMode == MultiplierMode::Active && r == level->LineMultiplier) {
                    if (GameObject* star = objectPool->GetPooledObject(PoolType::Star)) {
                        // A star may have been used before, so its colour is set to a known value
                        // before it is shown.
                        if (auto* sprite = star->GetComponent<SpriteRenderer>()) sprite->color = Color::White();
                        star->localPosition = position;
                        if (GameObject* particles = star->Find("EndParticles")) {
                            // Shifts the random draw so the angle is spread around zero: a draw of
                            // 90 turns the particles to -90 degrees.
                            particles->localEulerDegrees.x = static_cast<float>(GlobalRandom::Range(0, 359) - 180);
                        }
                        star->SetParent(TilesHolder, false);
                        star->localPosition = position;
                        star->SetActive(true);
                        multipliers.push_back(star);
                    }
                }
                // Every hidden square that was built gets its own hint object if the pool has one.
                // It receives the position and letter now, but unlike the star it is not activated
                // here.
                if (GameObject* hint = objectPool->GetPooledObject(PoolType::HintTile)) {
                    hint->SetParent(TilesHolder, false);
                    if (auto* info = hint->GetComponent<HintInfo>()) info->Setup(position, hidden, r, c, false);
                    hintTiles.push_back(hint);
                }
            } else {
                // The empty square under a visible letter needs its own list, because boardTiles
                // holds the letter square instead. It is added before the next pool request, so it
                // can be given back even if that request fails.
                emptyTilesOnBoardUnderFixedTileOnBoard.push_back(square);
                GameObject* letterSquare = objectPool->GetPooledObject(PoolType::PlacedTile);
                if (!letterSquare) continue;
                letterSquare->SetParent(TilesHolder, false);
                letterSquare->localPosition = position;
                letterSquare->SetActive(true);
                if (TileState* state = TileOf(letterSquare)) {
                    state->SetTileState(TileFunction::LetterTileOnBoard, r, c, position, -99, ch);
                    // A restored row counts as completed as a whole, so its fixed letters take the
                    // completed look along with the placed tiles.
                    if (std::find(rowsThatHaveCompletedWords.begin(), rowsThatHaveCompletedWords.end(), r) !=
                        rowsThatHaveCompletedWords.end()) {
                        state->ChangeToCompletedImmediately();
                    }
                    rowStates.push_back(state);
                }
                rowObjects.push_back(letterSquare);
                ShowLetter(letterSquare, AsShown(ch));
            }
        }
        boardTiles.push_back(std::move(rowObjects));
        tileStates.push_back(std::move(rowStates));
    }
}

// Resets the tile states before their objects go back to the pool, then empties the lists that
// held them. Without a pool it does nothing.
void gamecontroller::RemoveTiles() {
    if (!objectPool) return;
    for (auto& row : tileStates) {
        // Covers the empty and letter squares; the loose tiles are not in tileStates and are reset
        // in their own loop below.
        for (TileState* state : row) state->Reset();
    }
    tileStates.clear();
    if (draggingPlayableTile) {
        objectPool->PoolObject(draggingPlayableTile, PoolType::PlayableTile);
        draggingPlayableTile = nullptr;
    }
    if (!puzzleTiles.empty()) {
        for (GameObject* tile : puzzleTiles) {
            if (!tile) continue;
            if (TileState* state = TileOf(tile)) state->Reset();
            objectPool->PoolObject(tile, PoolType::PlayableTile);
        }
        puzzleTiles.clear();
    }
    // Clearing each list straight after the hand-over keeps a later call from pooling the same
    // objects again.
    const auto giveBack = [&](std::vector<GameObject*>& list, PoolType type) {
        for (GameObject* object : list) objectPool->PoolObject(object, type);
        list.clear();
    };
    giveBack(emptyTilesOnBoard, PoolType::EmptyTileGame);
    giveBack(emptyTilesOnBoardUnderFixedTileOnBoard, PoolType::EmptyTileGame);
    giveBack(multipliers, PoolType::Star);
    giveBack(particlesMultiplierEnd, PoolType::ParticlesMultiplierEnd);
    // Empty squares were already given back through emptyTilesOnBoard. Their role matches neither
    // branch, so they are passed over here.
    for (auto& row : boardTiles) {
        for (GameObject* object : row) {
            TileState* state = TileOf(object);
            if (!state) continue;
            if (state->Function == TileFunction::LetterTileOnBoard) {
                objectPool->PoolObject(object, PoolType::PlacedTile);
            } else if (state->Function == TileFunction::PlayableTile) {
                objectPool->PoolObject(object, PoolType::PlayableTile);
            }
        }
    }
    boardTiles.clear();
    for (GameObject* hint : hintTiles) {
        // The hint is stopped while the board still owns it, before the pool can hand it out
        // again.
        if (auto* info = hint->GetComponent<HintInfo>()) info->StopHint(false);
        objectPool->PoolObject(hint, PoolType::HintTile);
    }
    hintTiles.clear();
}

}  // namespace wordfill
