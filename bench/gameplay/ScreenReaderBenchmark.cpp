// What a screen reader costs the game per frame, on the real scene in a four-word level with its
// tiles in: BM_IdleFrameWithReader (a listening reader: the mirror looks for changes every frame
// and over the controls every 0.1 s) beside BM_IdleFrameNoReader (the same frame where nobody
// listens, as on the desktop), and BM_MirrorControls, one look over the controls alone. The
// counter handovers_per_frame says how often the controls went out to the page (0 when still).
#include <benchmark/benchmark.h>

#include <memory>

#include "QuietLog.h"
#include "app/GameSession.h"
#include "gameplay/ScreenReaderMirror.h"
#include "gameplay/gamecontroller.h"
#include "platform/ScreenReader.h"

namespace wordfill {
namespace {

class CountingReader final : public ScreenReader {
  public:
    bool IsListening() const override { return true; }
    void Announce(const std::string&) override { ++announcements; }
    void ShowControls(const std::vector<ScreenReaderControl>&, const std::string&) override { ++handovers; }
    int64_t announcements = 0;
    int64_t handovers = 0;
};

std::unique_ptr<GameSession> SessionInLevel(ScreenReader* reader) {
    GameSessionOptions options;
    options.seed = 11;
    options.screenReader = reader;
    auto session = std::make_unique<GameSession>(options);
    session->store().writeText("isfirstrun", "false");
    session->store().writeText("starpattern", "9999999999");
    session->store().writeInt("completedlevel", 60);
    gamecontroller& game = session->controller();
    session->StepUntil([&] { return game.isWaitingForPlayButton; }, 5.0);
    game.PressedPlayButtonInStartMenu();
    session->StepUntil(
        [&] { return game.currentLevel && !game.gameIsOverWaitingForRestart && !game.isWaiting; }, 5.0);
    session->StepSeconds(2.0);
    return session;
}

void IdleFrames(benchmark::State& state, CountingReader* reader) {
    bench::QuietLog quiet;
    auto session = SessionInLevel(reader);
    const int64_t before = reader ? reader->handovers : 0;
    int64_t frames = 0;
    for (auto _ : state) {
        session->Step();
        ++frames;
    }
    if (reader) state.counters["handovers_per_frame"] = double(reader->handovers - before) / double(frames);
}

void BM_IdleFrameWithReader(benchmark::State& state) {
    CountingReader reader;
    IdleFrames(state, &reader);
}
BENCHMARK(BM_IdleFrameWithReader)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameNoReader(benchmark::State& state) {
    IdleFrames(state, nullptr);
}
BENCHMARK(BM_IdleFrameNoReader)->Unit(benchmark::kMicrosecond);

void BM_MirrorControls(benchmark::State& state) {
    bench::QuietLog quiet;
    CountingReader reader;
    auto session = SessionInLevel(&reader);
    const auto* mirror = session->controller().gameObject().GetComponent<ScreenReaderMirror>();
    for (auto _ : state) {
        auto controls = mirror->Controls();
        benchmark::DoNotOptimize(controls.data());
    }
}
BENCHMARK(BM_MirrorControls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wordfill
