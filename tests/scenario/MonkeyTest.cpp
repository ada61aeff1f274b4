// A monkey on the headless game: seeded random pointer downs, moves and ups, back keys, taps on
// the buttons, kills and restarts over the same store, at random frames. After every event the
// board must hold together: every tile once, placed tiles on empty squares of their row and
// column, loose tiles at home, nothing lost or doubled by the object pool, the saved placed tiles
// equal to the board, never a negative balance. Then the bot must still finish levels.
//
// CI runs a few seeds; WORDFILL_MONKEY_SEEDS, WORDFILL_MONKEY_EVENTS and WORDFILL_MONKEY_FIRST_SEED
// ask for more.
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "ScenarioFixture.h"
#include "app/SimulationBot.h"

namespace wordfill {
namespace {

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::atoi(text);
}

using SavedRecord = std::tuple<int, int, bool, int>;  // row, column, correct, tile

// "level_placedtiles" decoded: row digit, column digit, correct digit, tile number.
std::multiset<SavedRecord> StoredRecords(const std::string& text, std::string& problem) {
    std::multiset<SavedRecord> records;
    size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        if (entry.size() < 4) {
            problem = "short entry '" + entry + "'";
        } else {
            records.emplace(entry[0] - '0', entry[1] - '0', entry[2] == '1', std::atoi(entry.c_str() + 3));
        }
        start = end + 1;
    }
    return records;
}

class MonkeyTest : public testing::ScenarioFixture {
protected:
    // The checks after every event; the first broken one fails the seed.
    void CheckInvariants(const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_GE(store.readInt("key_curent_currency"), 0) << "negative balance";
        gamecontroller& g = game();
        if (!g.objectPool) return;
        CheckPool(g);
        if (!g.currentLevel || !g.boardBuilt) return;

        std::set<GameObject*> placed;
        std::set<std::pair<int, int>> squaresTaken;
        for (GameObject* tile : g.placedPlayableTiles) {
            EXPECT_TRUE(placed.insert(tile).second) << "a tile placed twice";
            EXPECT_NE(std::find(g.puzzleTiles.begin(), g.puzzleTiles.end(), tile), g.puzzleTiles.end())
                << "a placed tile that is not a tile of the level";
            EXPECT_NE(tile, g.draggingPlayableTile) << "the dragged tile still counts as placed";
            const TileState* state = StateOf(tile);
            ASSERT_NE(state, nullptr);
            EXPECT_TRUE(squaresTaken.emplace(state->placedRow, state->placedColumn).second)
                << "two tiles on square " << state->placedRow << "," << state->placedColumn;
            GameObject* square = EmptySquare(state->placedRow, state->placedColumn);
            ASSERT_NE(square, nullptr) << "a tile on " << state->placedRow << "," << state->placedColumn
                                       << ", which is no empty square";
            const Vec3 at = tile->WorldPosition(), want = square->WorldPosition();
            EXPECT_NEAR(at.x, want.x, 1e-3f) << "a placed tile off its square";
            EXPECT_NEAR(at.y, want.y, 1e-3f) << "a placed tile off its square";
        }
        if (!g.isAnimatingBackToPrepare) {
            for (GameObject* tile : g.puzzleTiles) {
                if (placed.count(tile) || tile == g.draggingPlayableTile) continue;
                const TileState* state = StateOf(tile);
                EXPECT_NEAR(tile->localPosition.x, state->originalPosition.x, 1e-3f) << "a loose tile away from home";
                EXPECT_NEAR(tile->localPosition.y, state->originalPosition.y, 1e-3f) << "a loose tile away from home";
            }
        }
        // The saved placed tiles are the board, as far as this level is the stored one.
        if (store.readInt("level_number") == g.currentLevel->Number) {
            std::string problem;
            const auto stored = StoredRecords(store.readText("level_placedtiles"), problem);
            EXPECT_EQ(problem, "");
            std::multiset<SavedRecord> board;
            for (GameObject* tile : g.placedPlayableTiles) {
                const TileState* state = StateOf(tile);
                board.emplace(state->placedRow, state->placedColumn, state->IsCorrect, state->identifierNumber);
            }
            EXPECT_EQ(stored, board) << "\"level_placedtiles\" = " << store.readText("level_placedtiles");
        }
    }

    // Every pooled object is either idle in the pool, once, or in use by the board; none is lost.
    void CheckPool(gamecontroller& g) {
        ObjectPool& pool = *g.objectPool;
        std::set<GameObject*> idle;
        for (const auto* list : {&pool.playableTiles, &pool.emptyTilesPrepare, &pool.emptyTilesGame, &pool.placedTilesInGame,
                                 &pool.hintTiles, &pool.stars, &pool.particlesEndingMultiplier}) {
            for (GameObject* object : *list) EXPECT_TRUE(idle.insert(object).second) << "pooled twice: " << object->name;
        }
        std::set<GameObject*> inUse;
        for (const auto* list : {&g.puzzleTiles, &g.emptyTilesOnBoard, &g.emptyTilesOnBoardUnderFixedTileOnBoard,
                                 &g.hintTiles, &g.multipliers, &g.particlesMultiplierEnd}) {
            for (GameObject* object : *list) {
                if (object) inUse.insert(object);
            }
        }
        for (const auto& row : g.boardTiles) inUse.insert(row.begin(), row.end());
        for (GameObject* object : inUse) EXPECT_EQ(idle.count(object), 0u) << "in use and idle at once: " << object->name;
        for (GameObject* object : idle) everSeen.insert(object);
        for (GameObject* object : inUse) everSeen.insert(object);
        size_t lost = 0;
        for (GameObject* object : everSeen) lost += idle.count(object) + inUse.count(object) == 0 ? 1 : 0;
        EXPECT_EQ(lost, 0u) << "pooled objects lost";
    }

    Vec2 RandomScreenPoint() {
        const auto w = static_cast<float>(session->scene().ScreenWidth());
        const auto h = static_cast<float>(session->scene().ScreenHeight());
        return {std::uniform_real_distribution<float>(0.0f, w)(rng), std::uniform_real_distribution<float>(0.0f, h)(rng)};
    }

    // A point worth touching: a tile, a point that drops the held tile on a square, a button, anywhere.
    Vec2 InterestingPoint() {
        gamecontroller& g = game();
        const int pick = static_cast<int>(rng() % 10);
        if (pick < 4 && !g.puzzleTiles.empty()) {
            return session->ScreenPointOfWorld(g.puzzleTiles[rng() % g.puzzleTiles.size()]->WorldPosition());
        }
        if (pick < 7 && !g.emptyTilesOnBoard.empty()) {
            const Vec3 square = g.emptyTilesOnBoard[rng() % g.emptyTilesOnBoard.size()]->WorldPosition();
            const Vec3 lift = gamecontroller::playableTileOffset;
            return session->ScreenPointOfWorld({square.x - lift.x, square.y - lift.y, 0.0f});
        }
        if (pick < 8) {
            if (GameObject* hint = HintButton()) return session->ScreenPointOfUI(*hint);
        }
        return RandomScreenPoint();
    }

    void TapButton() {
        gamecontroller& g = game();
        std::vector<GameObject*> buttons;
        if (g.GameOverNextButton && g.GameOverNextButton->IsActiveInHierarchy()) buttons.push_back(g.GameOverNextButton);
        if (GameObject* play = PlayButton(); play && play->IsActiveInHierarchy()) buttons.push_back(play);
        if (GameObject* hint = HintButton(); hint && hint->IsActiveInHierarchy()) buttons.push_back(hint);
        if (buttons.empty()) return;
        session->TapUI(*buttons[rng() % buttons.size()]);
    }

    // A tile dragged from where it lies to `to`, with a few moves on the way.
    void DragTile(GameObject* tile, Vec2 to) {
        const Vec2 from = session->ScreenPointOfWorld(tile->WorldPosition());
        session->PointerDown(from);
        session->Step();
        const int moves = 1 + static_cast<int>(rng() % 4);
        for (int i = 1; i <= moves; ++i) {
            session->PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
            session->Step();
        }
        session->PointerUp(to);
    }

    // A drag as a player would try it: a fitting tile to a free square, when there is one.
    bool FittingDrag() {
        for (GameObject* square : game().emptyTilesOnBoard) {
            if (Occupied(square)) continue;
            GameObject* tile = TileFor(square);
            if (!tile || tile == game().draggingPlayableTile) continue;
            const Vec3 at = square->WorldPosition();
            const Vec3 lift = gamecontroller::playableTileOffset;
            DragTile(tile, session->ScreenPointOfWorld({at.x - lift.x, at.y - lift.y, 0.0f}));
            return true;
        }
        return false;
    }

    void NewRun(bool kill) {
        if (kill) {
            KillAndRestart(static_cast<uint32_t>(rng()));
        } else {
            // A clean stop: the app goes to the background (which flushes) and is closed there.
            session->Pause(true);
            Restart(static_cast<uint32_t>(rng()));
        }
        everSeen.clear();
        // Mostly the player presses play as soon as it takes presses.
        if (rng() % 4 != 0 && session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0)) {
            session->TapUI(*PlayButton());
        }
    }

    // One random thing a player, or the phone, does; returns what it was.
    std::string RandomEvent() {
        const int what = static_cast<int>(rng() % 100);
        if (what < 20) {
            session->PointerDown(InterestingPoint());
            return "down";
        }
        if (what < 35) {
            session->PointerMove(InterestingPoint());
            return "move";
        }
        if (what < 50) {
            session->PointerUp(InterestingPoint());
            return "up";
        }
        if (what < 65) {
            if (game().puzzleTiles.empty()) return "no drag";
            DragTile(game().puzzleTiles[rng() % game().puzzleTiles.size()], InterestingPoint());
            return "drag";
        }
        if (what < 80) return FittingDrag() ? "fitting drag" : "no fitting drag";
        if (what < 83) {
            session->BackKey();
            return "back";
        }
        if (what < 85) {
            // The phone takes the app away for a moment (a call, the home button) and gives it back.
            session->Pause(true);
            session->Pause(false);
            return "pause";
        }
        if (what < 97) {
            TapButton();
            return "tap";
        }
        const bool kill = what < 99;
        NewRun(kill);
        return kill ? "kill" : "restart";
    }

    std::mt19937 rng;
    std::set<GameObject*> everSeen;
};

TEST_F(MonkeyTest, RandomInputAndKillsKeepTheBoardTheStoreAndThePoolWhole) {
    const int seeds = EnvironmentNumber("WORDFILL_MONKEY_SEEDS", 4);
    const int firstSeed = EnvironmentNumber("WORDFILL_MONKEY_FIRST_SEED", 1);
    const int events = EnvironmentNumber("WORDFILL_MONKEY_EVENTS", 300);
    int kills = 0, totalEvents = 0, seedsRun = 0, drops = 0, levelsByMonkey = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds && !HasFailure(); ++seed, ++seedsRun) {
        SCOPED_TRACE("monkey seed " + std::to_string(seed));
        rng.seed(static_cast<uint32_t>(seed));
        session.reset();
        store.ResetTo({});
        // Half the seeds start from a later level, so that star levels and medals come up.
        if (seed % 2 == 0) store.writeInt("completedlevel", static_cast<int32_t>(rng() % 30));
        Restart(static_cast<uint32_t>(seed));
        everSeen.clear();
        std::string last;
        const int32_t completedAtStart = store.readInt("completedlevel");
        for (int e = 0; e < events && !HasFailure(); ++e, ++totalEvents) {
            const size_t placedBefore = game().placedPlayableTiles.size();
            const std::string event = RandomEvent();
            if (event == "kill" || event == "restart") ++kills;
            // Mostly a few frames between events; now and then long enough for a sequence to end.
            const int frames = rng() % 8 == 0 ? 30 + static_cast<int>(rng() % 200) : static_cast<int>(rng() % 6);
            session->Step(1 + frames);
            last = "event " + std::to_string(e) + " (" + event + ")";
            CheckInvariants(last);
            if (game().placedPlayableTiles.size() > placedBefore) ++drops;
        }
        levelsByMonkey += store.readInt("completedlevel") - completedAtStart;
        // Then the bot, from a killed app's store, must still finish levels.
        const int32_t completedBefore = store.readInt("completedlevel");
        KillAndRestart(static_cast<uint32_t>(seed));
        everSeen.clear();
        SimulationOptions options;
        options.levels = 2;
        SimulationBot bot(*session, options, [](const std::string&) {});
        ASSERT_TRUE(bot.Run()) << bot.StuckReport() << " after " << last;
        CheckInvariants("after the bot");
        EXPECT_EQ(store.readInt("completedlevel"), completedBefore + 2);
    }
    std::cout << "[ monkey ] " << seedsRun << " seeds, " << totalEvents << " events, " << kills << " kills and restarts, "
              << drops << " tiles dropped on squares, " << levelsByMonkey << " levels completed by the monkey" << std::endl;
}

}  // namespace
}  // namespace wordfill
