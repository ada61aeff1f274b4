// What the game costs per level start and per frame, measured on the real controller and scene,
// each beside its yardstick:
//   BM_StartNextLevel (a hard catalogue level) beside BM_BuildLevel (the plain construction of a
//     level from its words and pattern) and BM_StartNextLevelWithRebuild (level 30, whose start
//     draws new catalogues);
//   BM_FrameDuringDrag beside BM_IdleFrame (a frame of the same tree with nothing touched);
//   BM_WorstStepLevels25To35: the bot plays levels 25 to 35 (the rebuild of level 30 among them);
//     its time is the longest single frame after the app's first (counter first_frame_us), whose
//     Start() calls build the start screen and fill the object pool. Every run plays the same
//     frames, so worst_steady_us, the longest of each frame's fastest run, leaves out a frame that
//     was merely preempted by the machine;
//   BM_FirstFrame: that first frame alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "QuietLog.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelHelper.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace wordfill {
namespace {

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
    bench::QuietLog quiet;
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

// The yardstick of a level start: one level built from the words and the pattern of a hard one.
void BM_BuildLevel(benchmark::State& state) {
    bench::QuietLog quiet;
    auto session = SessionAtLevel(61);
    const Level& shown = *session->controller().currentLevel;
    for (auto _ : state) {
        Level level(shown.puzzleWords, shown.unvisibles, shown.LevelId, false);
        benchmark::DoNotOptimize(level.randomSequenceOfLettersInPrepare.data());
    }
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMicrosecond);

// The start of level 30, the first level of a new round of catalogues.
void BM_StartNextLevelWithRebuild(benchmark::State& state) {
    bench::QuietLog quiet;
    auto session = SessionAtLevel(30);
    gamecontroller& game = session->controller();
    for (auto _ : state) {
        Level::SetCurrentLevelAsCompleted(29);
        game.StartNextLevel();
        benchmark::DoNotOptimize(game.puzzleTiles.data());
    }
    if (game.currentLevel->Number != 30) state.SkipWithError("level 30 was not started");
}
BENCHMARK(BM_StartNextLevelWithRebuild)->Unit(benchmark::kMicrosecond);

// One frame while a tile is dragged: the frame routine follows the pointer and finds the square.
void BM_FrameDuringDrag(benchmark::State& state) {
    bench::QuietLog quiet;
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

// The yardstick of a drag frame: the same level and tree, stepped with nothing touched.
void BM_IdleFrame(benchmark::State& state) {
    bench::QuietLog quiet;
    auto session = SessionAtLevel(61);
    for (auto _ : state) session->Step();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// One frame with the star countdown and the hint reminder running and nothing dragged.
void BM_FrameWithStarCountdown(benchmark::State& state) {
    bench::QuietLog quiet;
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
    bench::QuietLog quiet;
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

// Times every frame the bot plays through.
class TimingDriver : public GameDriver {
public:
    explicit TimingDriver(GameSession& session) : session_(session) { Drive(session.scene(), session.controller()); }
    std::vector<double> frameSeconds;

private:
    void StepFrame() override {
        const auto start = std::chrono::steady_clock::now();
        session_.Step();
        frameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    GameSession& session_;
};

void BM_WorstStepLevels25To35(benchmark::State& state) {
    bench::QuietLog quiet;
    double median = 0.0;
    double p99 = 0.0;
    double firstFrame = 0.0;
    std::vector<double> fastestPerFrame;
    for (auto _ : state) {
        state.PauseTiming();
        GameSessionOptions options;
        options.seed = 11;
        GameSession session(options);
        session.store().writeText("isfirstrun", "false");
        session.store().writeInt("completedlevel", 24);
        TimingDriver driver(session);
        SimulationOptions simulation;
        simulation.levels = 11;
        SimulationBot bot(driver, simulation, [](const std::string&) {});
        const int64_t rebuildsBefore = session.scene().ActiveListRebuilds();
        state.ResumeTiming();
        if (!bot.Run()) state.SkipWithError("the bot got stuck");
        state.counters["list_gatherings_per_frame"] =
            double(session.scene().ActiveListRebuilds() - rebuildsBefore) / double(driver.frameSeconds.size());
        firstFrame = driver.frameSeconds.front();
        if (fastestPerFrame.empty()) fastestPerFrame = driver.frameSeconds;
        if (fastestPerFrame.size() == driver.frameSeconds.size()) {
            for (size_t i = 0; i < fastestPerFrame.size(); ++i)
                fastestPerFrame[i] = std::min(fastestPerFrame[i], driver.frameSeconds[i]);
        }
        std::vector<double> frames(driver.frameSeconds.begin() + 1, driver.frameSeconds.end());
        std::sort(frames.begin(), frames.end());
        state.SetIterationTime(frames.back());
        median = frames[frames.size() / 2];
        p99 = frames[frames.size() * 99 / 100];
        state.counters["frames"] = double(frames.size());
    }
    state.counters["median_us"] = median * 1e6;
    state.counters["p99_us"] = p99 * 1e6;
    state.counters["first_frame_us"] = firstFrame * 1e6;
    if (fastestPerFrame.size() > 1) {
        state.counters["worst_steady_us"] =
            1e6 * *std::max_element(fastestPerFrame.begin() + 1, fastestPerFrame.end());
    }
}
BENCHMARK(BM_WorstStepLevels25To35)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5);

void BM_FirstFrame(benchmark::State& state) {
    bench::QuietLog quiet;
    for (auto _ : state) {
        state.PauseTiming();
        GameSessionOptions options;
        options.seed = 11;
        auto session = std::make_unique<GameSession>(options);
        state.ResumeTiming();
        session->Step();
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace wordfill
