// Building the draw list of the real game scene at its busiest frame: the bot plays a hard level
// and the frame with the most draw items (the board full, the level-completed banner, coins and
// particles) is kept still while BuildDrawList runs on it. Beside it, as the yardstick, a plain
// walk of the same tree that visits every component once.
//
// How the frame is found: a first session plays the level and notes how many frames after the
// last drop the most items show; a second session plays again and stops there. (Counting from the
// last drop keeps the two sessions in step even where their tiles come in a different order.)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "QuietLog.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "engine/DrawList.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

// Drives a session frame by frame, looks at each frame's draw list and stops at a chosen frame.
class WatchingDriver : public GameDriver {
public:
    explicit WatchingDriver(GameSession& session, int64_t stopAfterLastDrop = -1)
        : session_(session), stopAt_(stopAfterLastDrop) {
        Drive(session.scene(), session.controller());
    }
    // Frames since the level-completed sequence began, and the most items seen in any frame.
    int64_t busiestFrameAfterLastDrop = -1;
    size_t busiestItems = 0;
    size_t busiestItemsWhilePlaying = 0;

private:
    void StepFrame() override {
        session_.Step();
        if (session_.controller().gameIsPlayingLevelCompletedAnimations && completedAt_ < 0)
            completedAt_ = session_.scene().frameCount;
        const int64_t sinceDrop = completedAt_ < 0 ? -1 : session_.scene().frameCount - completedAt_;
        BuildDrawList(session_.scene(), nullptr, items_);
        if (items_.size() > busiestItems && sinceDrop >= 0) {
            busiestItems = items_.size();
            busiestFrameAfterLastDrop = sinceDrop;
        }
        if (sinceDrop < 0) busiestItemsWhilePlaying = std::max(busiestItemsWhilePlaying, items_.size());
        if (stopAt_ >= 0 && sinceDrop == stopAt_) Stop();
    }
    GameSession& session_;
    int64_t stopAt_;
    int64_t completedAt_ = -1;
    std::vector<DrawItem> items_;
};

std::unique_ptr<GameSession> SessionReadyToPlay(int32_t completedLevel) {
    GameSessionOptions options;
    options.seed = 11;
    auto session = std::make_unique<GameSession>(options);
    session->store().writeText("isfirstrun", "false");
    session->store().writeText("starpattern", "0000000000");
    session->store().writeInt("key_curent_currency", 120);
    session->store().writeInt("completedlevel", completedLevel);
    return session;
}

// Plays level 60 (a hard level and a medal) with the bot until the driver stops it.
void PlayUntil(GameSession& session, WatchingDriver& driver) {
    SimulationOptions options;
    options.levels = 1;
    SimulationBot bot(driver, options, [](const std::string&) {});
    bot.Run();
    (void)session;
}

struct BusiestFrame {
    std::unique_ptr<GameSession> session;
    size_t items = 0;
    size_t itemsWhilePlaying = 0;
};

BusiestFrame StopAtBusiestFrame() {
    int64_t frame = 0;
    size_t items = 0;
    size_t whilePlaying = 0;
    {
        auto probe = SessionReadyToPlay(59);
        WatchingDriver driver(*probe);
        PlayUntil(*probe, driver);
        frame = driver.busiestFrameAfterLastDrop;
        items = driver.busiestItems;
        whilePlaying = driver.busiestItemsWhilePlaying;
    }
    BusiestFrame busiest;
    busiest.session = SessionReadyToPlay(59);
    WatchingDriver driver(*busiest.session, frame);
    PlayUntil(*busiest.session, driver);
    busiest.items = items;
    busiest.itemsWhilePlaying = whilePlaying;
    return busiest;
}

void BM_BuildDrawListBusiestFrame(benchmark::State& state) {
    bench::QuietLog quiet;
    BusiestFrame busiest = StopAtBusiestFrame();
    std::vector<DrawItem> items;
    for (auto _ : state) {
        BuildDrawList(busiest.session->scene(), nullptr, items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = double(items.size());
    state.counters["items_probe"] = double(busiest.items);
    state.counters["items_most_while_playing"] = double(busiest.itemsWhilePlaying);
    size_t objects = 0;
    busiest.session->scene().ForEachObject([&](GameObject&) { ++objects; });
    state.counters["objects"] = double(objects);
}
BENCHMARK(BM_BuildDrawListBusiestFrame)->Unit(benchmark::kMicrosecond);

// The yardstick: every object and component of the same frame visited once.
void BM_WalkTreeBusiestFrame(benchmark::State& state) {
    bench::QuietLog quiet;
    BusiestFrame busiest = StopAtBusiestFrame();
    const Scene& scene = busiest.session->scene();
    for (auto _ : state) {
        size_t enabled = 0;
        scene.ForEachObject([&](GameObject& object) {
            for (const auto& c : object.Components()) enabled += c->enabled ? 1 : 0;
        });
        benchmark::DoNotOptimize(enabled);
    }
}
BENCHMARK(BM_WalkTreeBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wordfill
