// The headless game's memory over a long run: the peak resident size of `wordfill-sim` over 10,000
// levels beside its peak over 1,000 levels, each a whole process on a fresh data folder, measured
// by the kernel (wait4's ru_maxrss). A run that keeps something for every level grows between the
// two; a flat one does not. Each figure is the median of WORDFILL_BENCH_SIM_RUNS runs (3 by
// default), with the largest beside it: the peak of one run varies by a few MB with the timing of
// the store's syncer thread (its malloc arena), not with the number of levels.
// WORDFILL_BENCH_SIM_LEVELS=N plays N levels instead of 10,000 (a designer's economy run of
// 100,000, say) beside the same 1,000-level reference. With
// WORDFILL_BASELINE_SIM_BINARY=/path/to/an/older/wordfill-sim that build is measured the same way
// in the same run, for a before-and-after figure.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kReferenceLevels = 1000;

struct Peak {
    bool ok = false;
    long kilobytes = 0;
};

// Plays `levels` levels with `binary` in a fresh data folder; the peak resident size of the process.
Peak PlayLevels(const std::string& binary, int levels) {
    std::string pattern = (fs::temp_directory_path() / "wordfill_sim_memory_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    const std::string count = std::to_string(levels);
    std::vector<std::string> arguments = {binary, "--data-dir", pattern, "--levels", count, "--seed", "11"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Peak peak;
    if (spawned == 0) {
        int status = 0;
        struct rusage usage {};
        if (wait4(child, &status, 0, &usage) == child) {
            peak.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            peak.kilobytes = usage.ru_maxrss;
        }
    }
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return peak;
}

int LevelsAsked() {
    const char* asked = std::getenv("WORDFILL_BENCH_SIM_LEVELS");
    return asked ? std::max(1, std::atoi(asked)) : 10000;
}

int RunsAsked() {
    const char* asked = std::getenv("WORDFILL_BENCH_SIM_RUNS");
    return asked ? std::max(1, std::atoi(asked)) : 3;
}

// The median and the largest peak of `runs` runs of `binary` over `levels` levels; false when one failed.
bool PeaksOf(const std::string& binary, int levels, int runs, long& median, long& largest) {
    std::vector<long> peaks;
    for (int run = 0; run < runs; ++run) {
        const Peak peak = PlayLevels(binary, levels);
        if (!peak.ok) return false;
        peaks.push_back(peak.kilobytes);
    }
    std::sort(peaks.begin(), peaks.end());
    median = peaks[peaks.size() / 2];
    largest = peaks.back();
    return true;
}

// The peaks of `binary` over the asked levels and over the reference, as counters named with `prefix`.
bool Measure(benchmark::State& state, const std::string& binary, const std::string& prefix) {
    const int runs = RunsAsked();
    long reference = 0, referenceLargest = 0, measured = 0, measuredLargest = 0;
    if (!PeaksOf(binary, kReferenceLevels, runs, reference, referenceLargest) ||
        !PeaksOf(binary, LevelsAsked(), runs, measured, measuredLargest)) {
        state.SkipWithError((binary + " failed").c_str());
        return false;
    }
    state.counters[prefix + "peak_kb"] = static_cast<double>(measured);
    state.counters[prefix + "peak_max_kb"] = static_cast<double>(measuredLargest);
    state.counters[prefix + "reference_peak_kb"] = static_cast<double>(reference);
    state.counters[prefix + "reference_peak_max_kb"] = static_cast<double>(referenceLargest);
    state.counters[prefix + "growth_kb"] = static_cast<double>(measured - reference);
    return true;
}

void BM_SimPeakMemoryBesideAThousandLevels(benchmark::State& state) {
    const char* baseline = std::getenv("WORDFILL_BASELINE_SIM_BINARY");
    for (auto _ : state) {
        if (!Measure(state, WORDFILL_SIM_BINARY, "")) return;
        if (baseline && !Measure(state, baseline, "baseline_")) return;
    }
    state.counters["levels"] = LevelsAsked();
    state.counters["reference_levels"] = kReferenceLevels;
    state.counters["runs"] = RunsAsked();
}
BENCHMARK(BM_SimPeakMemoryBesideAThousandLevels)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
