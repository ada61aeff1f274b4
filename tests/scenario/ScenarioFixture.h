#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UILabel.h"
#include "gameplay/HintInfo.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "support/KillableStore.h"
#include "platform/Utf8.h"
#include "levels/LevelHelper.h"
#include "progress/ScoreManager.h"

namespace wordfill::testing {

// The whole game headless over a store that outlives restarts, with helpers that act like a
// player: press play, drag tiles to squares, press next.
class ScenarioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
        Restart();
    }
    void TearDown() override {
        session.reset();
        SetLogSink({});
    }

    // A new run of the app over the same store.
    void Restart(uint32_t seed = 7) {
        session.reset();
        // Unless a test is about it, the player has met the star bonus before, so that its one-time
        // explanation does not stand in the way of what the test does.
        if (starBonusMetBefore && !store.contains("starexplanationshown")) {
            store.writeInt("starexplanationshown", 1);
            store.flush();
        }
        GameSessionOptions options;
        options.sharedStore = &store;
        options.seed = seed;
        options.device = device;
        if (customizeSession) customizeSession(options);
        session = std::make_unique<GameSession>(options);
    }
    // Set by a test to give the next runs its own services (fakes of the outside services).
    std::function<void(GameSessionOptions&)> customizeSession;
    bool starBonusMetBefore = true;  // see Restart

    // The app killed at this instant: only what was flushed survives into the next run.
    void KillAndRestart(uint32_t seed = 7) {
        const StoreValues survived = store.Flushed();
        session.reset();
        store.ResetTo(survived);
        Restart(seed);
    }

    gamecontroller& game() { return session->controller(); }

    bool Logged(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    GameObject* PlayButton() {
        auto* button = game().StartMenu ? game().StartMenu->GetComponentInChildren<UIButton>() : nullptr;
        return button ? &button->gameObject() : nullptr;
    }

    // From the app's start to a level whose tiles have all come in.
    void StartPlaying() {
        ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
        ASSERT_NE(PlayButton(), nullptr);
        session->TapUI(*PlayButton());
        WaitForTilesIn();
    }

    // The tiles come in 0.3 s after the level start, 0.1 s apart, and each jump-in takes a moment.
    void WaitForTilesIn() {
        const gamecontroller* before = &game();
        const int32_t number = game().currentLevel ? game().currentLevel->Number : 0;
        ASSERT_TRUE(session->StepUntil(
            [&] { return game().currentLevel && game().currentLevel->Number != number && !game().isWaiting; }, 5.0))
            << "no new level after " << number << " (" << before << ")";
        levelStartTime = session->time();
        const auto tiles = game().AllPlayableTilesToBePLacedInPrepare.size();
        session->StepSeconds(0.3 + 0.1 * static_cast<double>(tiles) + 0.6);
    }

    // The loose tile with that prepare index, and the board squares.
    GameObject* Tile(int index) { return game().puzzleTiles.at(static_cast<size_t>(index)); }
    TileState* StateOf(GameObject* object) { return object->GetComponent<TileState>(); }

    GameObject* EmptySquare(int row, int column) {
        for (GameObject* square : game().emptyTilesOnBoard) {
            TileState* state = StateOf(square);
            if (state->PuzzleRow == row && state->PuzzleColumn == column) return square;
        }
        return nullptr;
    }

    // The first loose tile in the prepare area whose letter the square wants.
    GameObject* TileFor(GameObject* square) {
        const std::string wanted = Utf8ToUpper(StateOf(square)->Letter);
        for (GameObject* tile : game().puzzleTiles) {
            const bool placed = std::find(game().placedPlayableTiles.begin(), game().placedPlayableTiles.end(), tile) !=
                                game().placedPlayableTiles.end();
            if (!placed && StateOf(tile)->Letter == wanted) return tile;
        }
        return nullptr;
    }

    // A loose tile in the prepare area whose letter the square does not want.
    GameObject* WrongTileFor(GameObject* square) {
        const std::string wanted = Utf8ToUpper(StateOf(square)->Letter);
        for (GameObject* tile : game().puzzleTiles) {
            const bool placed = std::find(game().placedPlayableTiles.begin(), game().placedPlayableTiles.end(), tile) !=
                                game().placedPlayableTiles.end();
            if (!placed && StateOf(tile)->Letter != wanted) return tile;
        }
        return nullptr;
    }

    std::string Record(GameObject* tile, int row, int column, bool correct) {
        return std::to_string(row) + std::to_string(column) + (correct ? "1" : "0") +
               std::to_string(StateOf(tile)->identifierNumber);
    }

    // Drags a tile onto a world point and waits until the routine takes input again.
    void DropAt(GameObject* tile, Vec3 world) {
        session->DragTileTo(*tile, world);
        if (game().gameIsPlayingLevelCompletedAnimations && levelCompletedTime < 0.0) levelCompletedTime = session->time();
        session->StepUntil([&] { return !game().isAnimatingBackToPrepare && !game().isAnimatingWordCompleted; }, 5.0);
    }

    void Place(GameObject* tile, GameObject* square) { DropAt(tile, square->WorldPosition()); }

    bool Occupied(GameObject* square) {
        const TileState* wanted = StateOf(square);
        return std::any_of(game().placedPlayableTiles.begin(), game().placedPlayableTiles.end(), [&](GameObject* tile) {
            return StateOf(tile)->placedRow == wanted->PuzzleRow && StateOf(tile)->placedColumn == wanted->PuzzleColumn;
        });
    }

    // The first empty square of the board that no tile lies on yet, or null.
    GameObject* FirstFreeSquare() {
        for (GameObject* square : game().emptyTilesOnBoard) {
            if (!Occupied(square)) return square;
        }
        return nullptr;
    }

    // Fills every free empty square of one row with fitting tiles.
    void CompleteRow(int row) {
        for (GameObject* square : std::vector<GameObject*>(game().emptyTilesOnBoard)) {
            if (StateOf(square)->PuzzleRow != row || Occupied(square)) continue;
            GameObject* tile = TileFor(square);
            ASSERT_NE(tile, nullptr) << "no tile for row " << row;
            Place(tile, square);
        }
    }

    void CompleteLevel() {
        for (int row = 0; row < game().currentLevel->NumberOfWords(); ++row) {
            if (game().gameIsPlayingLevelCompletedAnimations) return;
            CompleteRow(row);
        }
    }

    bool NextEnabled() {
        auto* button = game().GameOverNextButton->GetComponent<UIButton>();
        return button->interactable && game().GameOverNextButton->IsActiveInHierarchy();
    }

    // Presses next once it is enabled and waits for the following level's tiles.
    void PressNextAndWait() {
        ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
        session->TapUI(*game().GameOverNextButton);
        WaitForTilesIn();
    }

    int32_t Coins() { return ScoreManager::Instance().GetCurrentCurrency(); }

    // The next level drawn is `number` (the fixed levels are the same on every run).
    void StartAtLevel(int32_t number) {
        store.writeInt("completedlevel", number - 1);
        StartPlaying();
        ASSERT_EQ(game().currentLevel->Number, number);
    }

    // A store that has been through its first start, with a chosen star schedule and balance.
    void PrepareStore(const std::string& starPattern, int32_t coins, int32_t gameNumber = 0) {
        store.writeText("isfirstrun", "false");
        store.writeText("starpattern", starPattern);
        store.writeInt("gamenumber", gameNumber);
        store.writeInt("key_curent_currency", coins);
    }

    GameObject* HintButton() {
        GameObject* found = nullptr;
        session->scene().ForEachObject([&](GameObject& object) {
            if (!found && object.name == "Button_Hint") found = &object;
        });
        return found;
    }

    // Touches the hint button the way a finger does: the frame routine's hit test finds it.
    void PressHintButton() {
        GameObject* button = HintButton();
        ASSERT_NE(button, nullptr);
        const Vec2 at = session->ScreenPointOfUI(*button);
        session->PointerDown(at);
        session->Step();
        session->PointerUp(at);
        session->Step();
    }

    std::vector<HintInfo*> ShownHints() {
        std::vector<HintInfo*> shown;
        for (GameObject* hint : game().hintTiles) {
            if (hint->IsActiveSelf()) shown.push_back(hint->GetComponent<HintInfo>());
        }
        return shown;
    }

    // The active object of that name, as a finger would find it on screen.
    GameObject* Named(const std::string& name) {
        GameObject* found = nullptr;
        session->scene().ForEachObject([&](GameObject& object) {
            if (!found && object.name == name && object.IsActiveInHierarchy()) found = &object;
        });
        return found;
    }

    KillableStore store;
    DeviceInfo device;  // the device of the next Restart
    std::unique_ptr<GameSession> session;
    double levelStartTime = 0.0;  // game time of the frame the current level started in
    double levelCompletedTime = -1.0;  // game time of the frame of the last drop of a level
    std::vector<std::string> logLines;
};

}  // namespace wordfill::testing
