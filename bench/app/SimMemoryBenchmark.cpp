// The headless game's memory over a long run: the peak resident size of `wordfill-sim` over 10,000
// levels beside its peak over 1,000 levels, each a whole process on a fresh data folder, measured
// by the kernel (wait4's ru_maxrss). A run that keeps something for every level grows between the
// two; a flat one does not. WORDFILL_BENCH_SIM_LEVELS=N plays N levels instead of 10,000 (a
// designer's economy run of 100,000, say) beside the same 1,000-level reference.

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

// Plays `levels` levels in a fresh data folder; the peak resident size of the process.
Peak PlayLevels(int levels) {
    std::string pattern = (fs::temp_directory_path() / "wordfill_sim_memory_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    const std::string count = std::to_string(levels);
    std::vector<std::string> arguments = {
        WORDFILL_SIM_BINARY, "--data-dir", pattern, "--levels", count, "--seed", "11"};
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

void BM_SimPeakMemoryBesideAThousandLevels(benchmark::State& state) {
    int levels = 10000;
    if (const char* asked = std::getenv("WORDFILL_BENCH_SIM_LEVELS")) levels = std::max(1, std::atoi(asked));
    Peak reference, measured;
    for (auto _ : state) {
        reference = PlayLevels(kReferenceLevels);
        measured = PlayLevels(levels);
        if (!reference.ok || !measured.ok) {
            state.SkipWithError("wordfill-sim failed");
            return;
        }
    }
    state.counters["levels"] = levels;
    state.counters["peak_kb"] = static_cast<double>(measured.kilobytes);
    state.counters["reference_levels"] = kReferenceLevels;
    state.counters["reference_peak_kb"] = static_cast<double>(reference.kilobytes);
    state.counters["growth_kb"] = static_cast<double>(measured.kilobytes - reference.kilobytes);
}
BENCHMARK(BM_SimPeakMemoryBesideAThousandLevels)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
