// What one label lookup costs: Translate for a key of the table and for an unknown key, beside a plain
// hash-map lookup of the same key as the reference. Translate also lower-cases the key and writes
// its log line; the log goes to a sink that drops it.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Platform.h"
#include "progress/SettingsHelper.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

struct RussianTable {
    RussianTable() {
        SetLogSink([](std::string_view) {});
        Platform::Install({&store, &device});
        SettingsHelper::ResetInstance();
        LocalizationHelper::ResetInstance();
        LocalizationHelper::Instance().Setup();
    }
    ~RussianTable() {
        LocalizationHelper::ResetInstance();
        SettingsHelper::ResetInstance();
        Platform::Install({});
        SetLogSink({});
    }
    MemoryPreferenceStore store;
    FixedDeviceInfo device;
};

// The reference: the Russian texts of a few keys in a plain map, looked up without lower-casing.
const std::unordered_map<std::string, std::string>& ReferenceMap() {
    static const std::unordered_map<std::string, std::string> map = {
        {"play", "играть"}, {"level", "уровень"}, {"hint", "подсказка"}, {"coins", "монет"},
        {"next", "далее"},  {"settings", "настройки"}, {"sound", "звук"}, {"music", "саундтрек"},
    };
    return map;
}

std::string ReferenceLookup(const std::string& key) {
    const auto found = ReferenceMap().find(key);
    return found == ReferenceMap().end() ? key : found->second;
}

void BM_TranslateHit(benchmark::State& state) {
    RussianTable table;
    const auto& helper = LocalizationHelper::Instance();
    const std::string key = "COINS";
    for (auto _ : state) benchmark::DoNotOptimize(helper.Translate(key));
}
BENCHMARK(BM_TranslateHit);

void BM_TranslateMiss(benchmark::State& state) {
    RussianTable table;
    const auto& helper = LocalizationHelper::Instance();
    const std::string key = "NoSuchKey";
    for (auto _ : state) benchmark::DoNotOptimize(helper.Translate(key));
}
BENCHMARK(BM_TranslateMiss);

void BM_ReferenceMapHit(benchmark::State& state) {
    const std::string key = "coins";
    for (auto _ : state) benchmark::DoNotOptimize(ReferenceLookup(key));
}
BENCHMARK(BM_ReferenceMapHit);

void BM_ReferenceMapMiss(benchmark::State& state) {
    const std::string key = "NoSuchKey";
    for (auto _ : state) benchmark::DoNotOptimize(ReferenceLookup(key));
}
BENCHMARK(BM_ReferenceMapMiss);

}  // namespace
}  // namespace wordfill
