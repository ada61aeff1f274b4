// How long the level work of a level start takes: building a level from a pattern, choosing the
// next level (including the catalogue rebuilds every thirty levels, and one such rebuild alone) and
// the saved-game round trip.
#include <benchmark/benchmark.h>

#include "levels/Level.h"
#include "levels/LevelHelper.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Platform.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

struct QuietPlatform {
    QuietPlatform() {
        SetLogSink([](std::string_view) {});
        Platform::Install({&store, &device});
        SettingsHelper::ResetInstance();
        LevelHelper::ResetInstance();
        GlobalRandom::Seed(3);
    }
    ~QuietPlatform() {
        LevelHelper::ResetInstance();
        SettingsHelper::ResetInstance();
        Platform::Install({});
        SetLogSink({});
    }
    MemoryPreferenceStore store;
    FixedDeviceInfo device;
};

void BM_BuildLevelFromPattern(benchmark::State& state) {
    const std::vector<std::string> words = {"ВОДА", "ЯРКИЙ", "ПЕЙЗАЖ", "ГОЛУБЬ"};
    const std::vector<int32_t> pattern = {0, 2, 9, 1, 3, 4, 9, 0, 3, 4, 9, 0, 2, 4};
    for (auto _ : state) {
        Level level(words, pattern, 12, false);
        benchmark::DoNotOptimize(level.randomSequenceOfLettersInPrepare.data());
    }
}
BENCHMARK(BM_BuildLevelFromPattern);

// One iteration asks for levels 1 to 1000 in order, with its 33 rebuilds.
void BM_GetNextLevelOver1000Numbers(benchmark::State& state) {
    QuietPlatform platform;
    auto& helper = LevelHelper::Instance();
    for (auto _ : state) {
        for (int32_t number = 1; number <= 1000; ++number) benchmark::DoNotOptimize(helper.GetNextLevel(number));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_GetNextLevelOver1000Numbers)->Unit(benchmark::kMillisecond);

// The catalogue work of the level start that renews the catalogues (level 30): new word orders,
// both catalogues drawn, a new pattern order and the chosen level built.
void BM_GetNextLevelWithRebuild(benchmark::State& state) {
    QuietPlatform platform;
    auto& helper = LevelHelper::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(helper.GetNextLevel(30));
}
BENCHMARK(BM_GetNextLevelWithRebuild)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadCurrentLevel(benchmark::State& state) {
    QuietPlatform platform;
    const Level level({"КОВЕР", "ДОМОЙ", "ОБЛАКО", "СЕСТРА"}, {1, 3, 9, 0, 3, 9, 2, 5, 9, 0, 2, 3}, 1012, false);
    platform.store.writeText("level_placedtiles", "0100&0321&1011&2232&2553");
    for (auto _ : state) {
        Level::SaveCurrentLevel(level);
        benchmark::DoNotOptimize(Level::LoadCurrentLevel());
    }
}
BENCHMARK(BM_SaveAndLoadCurrentLevel);

}  // namespace
}  // namespace wordfill
