#pragma once

// A player reduced to the essentials, for the fuzz targets and their seed maker: press play, then
// drag each loose tile onto a free square that wants its letter, taking wrong tiles off first
// when nothing else fits.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameSession.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/Utf8.h"

namespace wordfill::fuzz {

class TileBot {
public:
    explicit TileBot(GameSession& session) : session_(session), game_(session.controller()) {}

    // From the app's start to a level that takes input; false when that never happens.
    bool StartPlaying() {
        if (!session_.StepUntil([&] { return game_.isWaitingForPlayButton; }, 5.0)) return false;
        UIButton* button = game_.StartMenu ? game_.StartMenu->GetComponentInChildren<UIButton>() : nullptr;
        if (!button) return false;
        session_.TapUI(button->gameObject());
        return WaitUntilTilesAreIn();
    }

    // From a level start to the moment every loose tile has come in (or the level ended by itself).
    bool WaitUntilTilesAreIn() {
        if (!WaitUntilReady(5.0)) return false;
        CloseStarExplanationIfShown();
        // Input opens with the first tile's jump-in; the others are still growing into view.
        session_.StepSeconds(0.1 * static_cast<double>(game_.AllPlayableTilesToBePLacedInPrepare.size()) + 0.4);
        return true;
    }

    bool LevelCompleted() const { return game_.gameIsPlayingLevelCompletedAnimations; }

    // A first star level explains its bonus over the board once; a player reads it and closes it.
    void CloseStarExplanationIfShown() {
        if (game_.isShowingStarExplanation && game_.StarExplanationCloseButton) {
            session_.TapUI(*game_.StarExplanationCloseButton);
        }
    }

    bool ReadyForInput() const {
        return !game_.isWaiting && !game_.isAnimatingBackToPrepare && !game_.isAnimatingWordCompleted &&
               !game_.draggingPlayableTile && game_.menuState == MenuState::None && !game_.gameIsOverWaitingForRestart &&
               !game_.gameIsPlayingLevelCompletedAnimations;
    }

    bool WaitUntilReady(double seconds) {
        return session_.StepUntil([&] { return ReadyForInput() || LevelCompleted(); }, seconds);
    }

    // One move: a fitting tile onto its square, else a wrong tile off the board. False when the
    // board offers no move at all.
    bool MakeAMove() {
        CloseStarExplanationIfShown();
        for (GameObject* tile : game_.puzzleTiles) {
            if (!tile || IsPlaced(tile)) continue;
            if (GameObject* square = FreeSquareFor(*tile)) {
                session_.DragTileTo(*tile, square->WorldPosition());
                return true;
            }
        }
        for (GameObject* tile : game_.placedPlayableTiles) {
            const TileState* state = tile->GetComponent<TileState>();
            if (state->IsCorrect || Fits(*state, state->placedRow, state->placedColumn)) continue;
            session_.DragTileTo(*tile, {0.0f, -4.5f, 0.0f});
            return true;
        }
        return false;
    }

    // Places `count` fitting tiles (or as many as there are).
    void PlaceFittingTiles(int count) {
        for (int i = 0; i < count && !LevelCompleted(); ++i) {
            if (!WaitUntilReady(5.0) || LevelCompleted() || !MakeAMove()) return;
        }
        WaitUntilReady(5.0);
    }

    // Drops a loose tile on a free square that wants another letter (a player's mistake).
    bool PlaceAWrongTile() {
        CloseStarExplanationIfShown();
        for (GameObject* tile : game_.puzzleTiles) {
            if (!tile || IsPlaced(tile)) continue;
            const TileState* state = tile->GetComponent<TileState>();
            for (GameObject* square : game_.emptyTilesOnBoard) {
                const TileState* wanted = square->GetComponent<TileState>();
                if (Occupied(*wanted) || Fits(*state, wanted->PuzzleRow, wanted->PuzzleColumn)) continue;
                session_.DragTileTo(*tile, square->WorldPosition());
                WaitUntilReady(5.0);
                return true;
            }
        }
        return false;
    }

    // Every tile on the board: its identifier, square and lock, in identifier order.
    std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> Board() const {
        std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> board;
        for (GameObject* tile : game_.placedPlayableTiles) {
            const TileState* state = tile->GetComponent<TileState>();
            board.emplace_back(state->identifierNumber, state->placedRow, state->placedColumn, state->IsCorrect);
        }
        std::sort(board.begin(), board.end());
        return board;
    }

    // What the bot saw when it found no move.
    std::string Report() const {
        std::string loose;
        std::string wanted;
        for (GameObject* tile : game_.puzzleTiles) {
            if (tile && !IsPlaced(tile)) loose += tile->GetComponent<TileState>()->Letter;
        }
        for (GameObject* square : game_.emptyTilesOnBoard) {
            const TileState* state = square->GetComponent<TileState>();
            if (!Occupied(*state)) wanted += state->Letter;
        }
        return "level " + std::to_string(game_.currentLevel ? game_.currentLevel->Number : -1) + ", loose tiles '" +
               loose + "', free squares want '" + wanted + "', " + std::to_string(game_.placedPlayableTiles.size()) +
               " tiles on the board";
    }

private:
    bool IsPlaced(const GameObject* tile) const {
        return std::find(game_.placedPlayableTiles.begin(), game_.placedPlayableTiles.end(), tile) !=
               game_.placedPlayableTiles.end();
    }

    bool Occupied(const TileState& square) const {
        return std::any_of(game_.placedPlayableTiles.begin(), game_.placedPlayableTiles.end(), [&](GameObject* tile) {
            const TileState* placed = tile->GetComponent<TileState>();
            return placed->placedRow == square.PuzzleRow && placed->placedColumn == square.PuzzleColumn;
        });
    }

    bool Fits(const TileState& tile, int32_t row, int32_t column) const {
        const auto& words = game_.currentLevel->puzzleWords;
        if (row < 0 || static_cast<size_t>(row) >= words.size()) return false;
        const auto letters = Utf8Characters(words[static_cast<size_t>(row)]);
        if (column < 0 || static_cast<size_t>(column) >= letters.size()) return false;
        return Utf8ToUpper(letters[static_cast<size_t>(column)]) == Utf8ToUpper(tile.Letter);
    }

    GameObject* FreeSquareFor(const GameObject& tile) const {
        const TileState* state = tile.GetComponent<TileState>();
        for (GameObject* square : game_.emptyTilesOnBoard) {
            const TileState* wanted = square->GetComponent<TileState>();
            if (!Occupied(*wanted) && Fits(*state, wanted->PuzzleRow, wanted->PuzzleColumn)) return square;
        }
        return nullptr;
    }

    GameSession& session_;
    gamecontroller& game_;
};

}  // namespace wordfill::fuzz
