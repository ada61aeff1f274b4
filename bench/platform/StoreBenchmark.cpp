#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "QuietLog.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/StoreFileFormat.h"
#include "platform/StoreJournalFormat.h"

namespace wordfill {
namespace {

// A data folder of its own, removed afterwards.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "wordfill-store-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// About what the game keeps: progress, settings, statistics and the level in progress.
void FillLikeTheGame(PreferenceStore& store) {
    for (int i = 0; i < 30; ++i) store.writeInt("stat_hints_" + std::to_string(12 * (i + 1)), i);
    store.writeInt("level_number", 57);
    store.writeInt("key_curent_currency", 345);
    store.writeInt("soundon", 1);
    store.writeInt("musicon", 1);
    store.writeText("key_applanguage", "ru");
    store.writeText("level_puzzlewords", "кошка&собака&дом&лес");
    store.writeText("level_unvisibles", "0&1&0&1&1&0&0&1&0&1&1&0&1&0&0&1&0&1");
    store.writeText("level_randomsequenceprep", "3&7&1&0&5&2&6&4&8");
    store.writeText("level_letters", "к&ш&а&с&б&д&л&е&с");
    store.writeText("level_placedtiles", "0&1&2&1&0&3&2&2&1&3&1&0");
    store.flush();
}

// Keys beyond what the game keeps, to show what a flush costs as the store grows.
void AddKeys(PreferenceStore& store, int count) {
    for (int i = 0; i < count; ++i) store.writeText("extra_" + std::to_string(i), "value&" + std::to_string(i));
    store.flush();
}

// What the main thread pays per move: one value changed, then flush. Moves come far apart compared
// with a disk sync, so the syncer has synced the previous record by the time the next comes.
// The argument is the number of keys added to what the game keeps.
void BM_FlushAfterOneChange(benchmark::State& state) {
    bench::QuietLog quiet;
    BenchFolder folder;
    FilePreferenceStore store(folder.path());
    FillLikeTheGame(store);
    AddKeys(store, static_cast<int>(state.range(0)));
    store.waitUntilSynced();
    int32_t coins = 0;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        ::usleep(500);
        store.writeInt("key_curent_currency", ++coins);
        // Only the flush is timed, by hand: pausing the benchmark's own timers costs more than it.
        const auto start = std::chrono::steady_clock::now();
        store.flush();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    state.counters["keys"] = static_cast<double>(store.snapshot().size());
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
// A fixed count: the pause between moves is not timed but takes the wall clock.
BENCHMARK(BM_FlushAfterOneChange)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The worst case: flushes back to back while the syncer is busy syncing and folding.
void BM_FlushBackToBack(benchmark::State& state) {
    bench::QuietLog quiet;
    BenchFolder folder;
    FilePreferenceStore store(folder.path());
    FillLikeTheGame(store);
    int32_t coins = 0;
    for (auto _ : state) {
        store.writeInt("key_curent_currency", ++coins);
        store.flush();
    }
}
BENCHMARK(BM_FlushBackToBack)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The game's rhythm: a move, and so a flush, every 2 to 20 ms, the syncer asleep in between. Only
// the flush is timed. The two references beside it, at the same rhythm and with the same bytes:
// the record alone handed to write() and fdatasync() on the caller's thread, and write() alone.
constexpr int kRhythmFlushes = 600;

// The pauses between moves, the same in every benchmark of the rhythm.
class GameRhythm {
  public:
    void pause() { ::usleep(static_cast<useconds_t>(pauseMicros_(random_))); }

  private:
    std::mt19937 random_{22};
    std::uniform_int_distribution<int> pauseMicros_{2000, 20000};
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

// `prepare` runs untimed after each pause, then `step` is timed; a step returns false on failure.
// `after` runs untimed behind each step, before the next pause.
template <typename Prepare, typename Step, typename After = void (*)()>
void TimeAtGameRhythm(
    benchmark::State& state, Prepare prepare, Step step, After after = [] {}) {
    GameRhythm rhythm;
    std::vector<double> micros;
    micros.reserve(kRhythmFlushes);
    // What the whole process, the syncer with it, spends on the CPU while the game plays.
    const std::clock_t cpuStart = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rhythm.pause();
        prepare();
        const auto start = std::chrono::steady_clock::now();
        if (!step()) {
            state.SkipWithError("the write failed");
            break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
        after();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    state.counters["cpu_pct"] = 100.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / wall;
    if (!micros.empty()) ReportPercentiles(state, micros);
}

void BM_FlushAtGameRhythm(benchmark::State& state) {
    bench::QuietLog quiet;
    BenchFolder folder;
    FilePreferenceStore store(folder.path());
    FillLikeTheGame(store);
    store.waitUntilSynced();
    int32_t coins = 0;
    TimeAtGameRhythm(
        state, [&] { store.writeInt("key_curent_currency", ++coins); },
        [&] {
            store.flush();
            return store.canSave();
        });
}

// The record one flush of one changed value appends.
std::string OneChangeRecord(int32_t coins) {
    std::string record;
    AppendStoreJournalRecord(record, {{"key_curent_currency", StoreValue(coins)}});
    return record;
}

void AppendAtGameRhythm(benchmark::State& state, bool sync) {
    BenchFolder folder;
    const std::filesystem::path path = folder.path() / "reference.journal";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) {
        state.SkipWithError("cannot open the reference file");
        return;
    }
    int32_t coins = 0;
    std::string record;
    TimeAtGameRhythm(
        state, [&] { record = OneChangeRecord(++coins); },
        [&] {
            return ::write(file, record.data(), record.size()) == static_cast<ssize_t>(record.size()) &&
                   (!sync || ::fdatasync(file) == 0);
        });
    ::close(file);
}

void BM_ReferenceFsyncedWriteAtGameRhythm(benchmark::State& state) { AppendAtGameRhythm(state, true); }
void BM_ReferenceWriteAtGameRhythm(benchmark::State& state) { AppendAtGameRhythm(state, false); }

// The least a flush must do on the caller's thread, so that a kill right after it loses nothing:
// the record handed to write() and the link count checked with fstat(), each time on a journal
// synced since the last append, as the syncer leaves it (the sync untimed).
void BM_ReferenceCheckedWriteAfterSyncAtGameRhythm(benchmark::State& state) {
    BenchFolder folder;
    const std::filesystem::path path = folder.path() / "reference.journal";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) {
        state.SkipWithError("cannot open the reference file");
        return;
    }
    int32_t coins = 0;
    std::string record;
    TimeAtGameRhythm(
        state, [&] { record = OneChangeRecord(++coins); },
        [&] {
            struct stat info {};
            return ::write(file, record.data(), record.size()) == static_cast<ssize_t>(record.size()) &&
                   ::fstat(file, &info) == 0 && info.st_nlink == 1;
        },
        [&] { ::fdatasync(file); });
    ::close(file);
}
BENCHMARK(BM_ReferenceCheckedWriteAfterSyncAtGameRhythm)
    ->Iterations(kRhythmFlushes)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What waking a sleeping thread costs at the same rhythm: a counter raised under a mutex and a
// condition variable notified after letting go, with a batch thread waiting, as the syncer does.
void BM_ReferenceWakeAtGameRhythm(benchmark::State& state) {
    std::mutex mutex;
    std::condition_variable changed;
    uint64_t raised = 0;
    uint64_t seen = 0;
    bool stopping = false;
    std::thread sleeper([&] {
#if defined(__linux__)
        const sched_param batch{};
        ::pthread_setschedparam(::pthread_self(), SCHED_BATCH, &batch);
#endif
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || seen != raised; });
            if (stopping) return;
            seen = raised;
        }
    });
    TimeAtGameRhythm(
        state, [] {},
        [&] {
            {
                std::lock_guard lock(mutex);
                ++raised;
            }
            changed.notify_all();
            return true;
        });
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    sleeper.join();
}
BENCHMARK(BM_ReferenceWakeAtGameRhythm)
    ->Iterations(kRhythmFlushes)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_FlushAtGameRhythm)->Iterations(kRhythmFlushes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceWriteAtGameRhythm)->Iterations(kRhythmFlushes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceFsyncedWriteAtGameRhythm)
    ->Iterations(kRhythmFlushes)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FlushUnchanged(benchmark::State& state) {
    bench::QuietLog quiet;
    BenchFolder folder;
    FilePreferenceStore store(folder.path());
    FillLikeTheGame(store);
    for (auto _ : state) store.flush();
}
BENCHMARK(BM_FlushUnchanged)->Unit(benchmark::kMicrosecond);

// For comparison only: a flush that waits until the bytes are on the disk and folded into the
// store file and its backup, as the syncer does in the background.
void BM_FlushAndWaitForTheDisk(benchmark::State& state) {
    bench::QuietLog quiet;
    BenchFolder folder;
    FilePreferenceStore store(folder.path());
    FillLikeTheGame(store);
    int32_t coins = 0;
    for (auto _ : state) {
        store.writeInt("key_curent_currency", ++coins);
        store.flush();
        store.waitUntilSynced();
    }
}
BENCHMARK(BM_FlushAndWaitForTheDisk)->Unit(benchmark::kMicrosecond);

// The yardstick for the flushes above: the same bytes written the plain durable way, write, fsync
// and rename on the caller's thread, with nothing in the background; the argument as above.
void BM_ReferenceWriteFsyncRename(benchmark::State& state) {
    bench::QuietLog quiet;
    BenchFolder folder;
    StoreValues values;
    {
        FilePreferenceStore store(folder.path() / "source");
        FillLikeTheGame(store);
        AddKeys(store, static_cast<int>(state.range(0)));
        values = store.snapshot();
    }
    const std::filesystem::path target = folder.path() / "prefs.bin";
    const std::filesystem::path temp = folder.path() / "prefs.bin.tmp";
    int32_t coins = 0;
    for (auto _ : state) {
        values["key_curent_currency"] = ++coins;
        std::string bytes = EncodeStoreFile(values);
        int file = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0 || ::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(file) != 0 || ::close(file) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
            state.SkipWithError("the reference write failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(EncodeStoreFile(values).size());
}
BENCHMARK(BM_ReferenceWriteFsyncRename)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The memory path every read and write of the game takes.
void BM_WriteAndReadInMemory(benchmark::State& state) {
    bench::QuietLog quiet;
    BenchFolder folder;
    FilePreferenceStore store(folder.path());
    FillLikeTheGame(store);
    int32_t value = 0;
    for (auto _ : state) {
        store.writeInt("key_curent_currency", ++value);
        benchmark::DoNotOptimize(store.readInt("key_curent_currency"));
        store.writeText("level_placedtiles", value % 2 ? "0&1&2&1" : "0&1&2&2");
        benchmark::DoNotOptimize(store.readText("level_placedtiles"));
    }
}
BENCHMARK(BM_WriteAndReadInMemory)->Unit(benchmark::kNanosecond);

// The start of the game: reading and checking the store file.
void BM_OpenStore(benchmark::State& state) {
    bench::QuietLog quiet;
    BenchFolder folder;
    {
        FilePreferenceStore store(folder.path());
        FillLikeTheGame(store);
    }
    for (auto _ : state) {
        FilePreferenceStore store(folder.path());
        benchmark::DoNotOptimize(store.readInt("level_number"));
    }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

// What the store costs the bot: 200 levels of the real game played headless from a fresh start,
// on a fresh data folder (argument 1) beside the same seed on a store in memory (argument 0).
void BM_BotPlays200Levels(benchmark::State& state) {
    bench::QuietLog quiet;
    constexpr int32_t kLevels = 200;
    for (auto _ : state) {
        state.PauseTiming();
        BenchFolder folder;
        GameSessionOptions options;
        if (state.range(0) == 1) options.dataDir = folder.path() / "data";
        options.seed = 7;
        auto session = std::make_unique<GameSession>(options);
        SimulationOptions play;
        play.levels = kLevels;
        SimulationBot bot(*session, play, [](const std::string&) {});
        state.ResumeTiming();
        if (!bot.Run()) state.SkipWithError("the bot got stuck");
        // The bot, the session and its store's closing fold end here, inside the timed part.
    }
    state.counters["levels_per_s"] =
        benchmark::Counter(static_cast<double>(kLevels) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlays200Levels)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wordfill
