// What the game costs per level start and per frame, measured on the real controller and scene.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelHelper.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace wordfill {
namespace {

struct QuietLog {
    QuietLog() { SetLogSink([](std::string_view) {}); }
    ~QuietLog() { SetLogSink({}); }
};

// A session that has pressed play and shows a four-word level with all its tiles in.
std::unique_ptr<GameSession> SessionAtLevel(int32_t number, const std::string& starPattern = "9999999999") {
    GameSessionOptions options;
    options.seed = 11;
    auto session = std::make_unique<GameSession>(options);
    session->store().writeText("isfirstrun", "false");
    session->store().writeText("starpattern", starPattern);
    session->store().writeInt("key_curent_currency", 120);
    session->store().writeInt("completedlevel", number - 1);
    gamecontroller& game = session->controller();
    session->StepUntil([&] { return game.isWaitingForPlayButton; }, 5.0);
    game.PressedPlayButtonInStartMenu();
    session->StepUntil([&] { return game.currentLevel && !game.gameIsOverWaitingForRestart && !game.isWaiting; }, 5.0);
    session->StepSeconds(0.5);
    return session;
}

// Clearing the board and building a four-word level (a hard catalogue level) from the pool.
void BM_StartNextLevel(benchmark::State& state) {
    QuietLog quiet;
    auto session = SessionAtLevel(61);
    gamecontroller& game = session->controller();
    for (auto _ : state) {
        // Each start stores a completed level so that a new one is drawn, as after next.
        Level::SetCurrentLevelAsCompleted(game.currentLevel->Number);
        game.StartNextLevel();
        benchmark::DoNotOptimize(game.puzzleTiles.data());
    }
}
BENCHMARK(BM_StartNextLevel)->Unit(benchmark::kMicrosecond);

// One frame while a tile is dragged: the frame routine follows the pointer and finds the square.
void BM_FrameDuringDrag(benchmark::State& state) {
    QuietLog quiet;
    auto session = SessionAtLevel(61);
    gamecontroller& game = session->controller();
    GameObject* tile = game.puzzleTiles.front();
    const Vec2 from = session->ScreenPointOfWorld(tile->WorldPosition());
    session->PointerDown(from);
    session->Step();
    const Vec2 to = session->ScreenPointOfWorld(game.emptyTilesOnBoard.front()->WorldPosition());
    bool flip = false;
    for (auto _ : state) {
        session->PointerMove(flip ? from : to);
        flip = !flip;
        session->Step();
    }
    if (!game.draggingPlayableTile) state.SkipWithError("the tile was not dragged");
}
BENCHMARK(BM_FrameDuringDrag)->Unit(benchmark::kMicrosecond);

// One frame with the star countdown and the hint reminder running and nothing dragged.
void BM_FrameWithStarCountdown(benchmark::State& state) {
    QuietLog quiet;
    auto session = SessionAtLevel(61, "0000000000");
    gamecontroller& game = session->controller();
    for (auto _ : state) {
        game.flickerCountDown = 45.0f;  // keeps the bonus running however long the benchmark takes
        game.lampFlickerCounter = 35.0f;
        session->Step();
    }
    if (game.currentLevel->MultiplierMode != MultiplierMode::Active) state.SkipWithError("no star bonus");
}
BENCHMARK(BM_FrameWithStarCountdown)->Unit(benchmark::kMicrosecond);

// A whole level played by the bot from its first frame to the next button, in frames and time.
void BM_BotPlaysALevel(benchmark::State& state) {
    QuietLog quiet;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = SessionAtLevel(61);
        SimulationBot bot(*session, SimulationOptions{}, [](const std::string&) {});
        const int64_t startFrame = session->scene().frameCount;
        state.ResumeTiming();
        SimulationBot::PlayOneLevel(bot);
        frames += session->scene().frameCount - startFrame;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_level"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotPlaysALevel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace wordfill
