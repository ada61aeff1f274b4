// The simulation bot playing 200 levels from the app's start, as `wordfill-sim --levels 200` does:
// on a durable store in a fresh data folder, and beside it the same bot on a store in memory.
// The counter levels_per_second is the figure; flush_share is the part of the on-disk run spent
// inside the store's flush() (the rest of the gap to the memory run is the store's other work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "QuietLog.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

constexpr int32_t kLevels = 200;
constexpr uint32_t kSeed = 7;

// Passes everything to the durable store and adds up the time its flushes take.
class TimedFlushStore final : public PreferenceStore {
public:
    explicit TimedFlushStore(PreferenceStore& inner) : inner_(inner) {}
    bool contains(const std::string& key) const override { return inner_.contains(key); }
    int32_t readInt(const std::string& key) const override { return inner_.readInt(key); }
    void writeInt(const std::string& key, int32_t value) override { inner_.writeInt(key, value); }
    std::string readText(const std::string& key) const override { return inner_.readText(key); }
    void writeText(const std::string& key, const std::string& text) override { inner_.writeText(key, text); }
    void remove(const std::string& key) override { inner_.remove(key); }
    void flush() override {
        const auto start = std::chrono::steady_clock::now();
        inner_.flush();
        flushSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++flushes;
    }
    StoreValues snapshot() const override { return inner_.snapshot(); }

    double flushSeconds = 0.0;
    int64_t flushes = 0;

private:
    PreferenceStore& inner_;
};

bool PlayLevels(GameSessionOptions options) {
    options.seed = kSeed;
    GameSession session(options);
    SimulationOptions simulation;
    simulation.levels = kLevels;
    SimulationBot bot(session, simulation, [](const std::string&) {});
    return bot.Run();
}

void BM_Bot200LevelsOnDisk(benchmark::State& state) {
    bench::QuietLog quiet;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("wordfill-bot-bench-" + std::to_string(::getpid()));
    double flushSeconds = 0.0;
    double wholeSeconds = 0.0;
    int64_t flushes = 0;
    int run = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A fresh data folder every run; the store is closed (its last sync waited for) inside.
        const std::filesystem::path folder = root / std::to_string(run++);
        {
            FilePreferenceStore disk(folder);
            TimedFlushStore timed(disk);
            GameSessionOptions options;
            options.sharedStore = &timed;
            if (!PlayLevels(options)) state.SkipWithError("the bot got stuck");
            flushSeconds += timed.flushSeconds;
            flushes += timed.flushes;
        }
        wholeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(root);
    state.counters["levels_per_second"] =
        benchmark::Counter(double(kLevels) * double(state.iterations()) / wholeSeconds);
    state.counters["flush_share"] = flushSeconds / wholeSeconds;
    state.counters["flush_us"] = 1e6 * flushSeconds / double(std::max<int64_t>(flushes, 1));
    state.counters["flushes_per_level"] = double(flushes) / (double(kLevels) * double(state.iterations()));
}
BENCHMARK(BM_Bot200LevelsOnDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Bot200LevelsInMemory(benchmark::State& state) {
    bench::QuietLog quiet;
    double wholeSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!PlayLevels(GameSessionOptions{})) state.SkipWithError("the bot got stuck");
        wholeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["levels_per_second"] =
        benchmark::Counter(double(kLevels) * double(state.iterations()) / wholeSeconds);
}
BENCHMARK(BM_Bot200LevelsInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace wordfill
