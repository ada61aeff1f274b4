// Cold start to the first frame, as a whole process: `wordfill --exit-after-first-frame` (start
// offscreen at 1080 × 1920, render the first frame, exit) beside two references run the same way,
// `wordfill --help` (loading the program and its libraries, nothing else) and a bare SDL program that
// opens the same offscreen renderer and draws one frame. The game's own log line gives the steps
// inside main as counters (milliseconds, means over the iterations). With
// WORDFILL_BASELINE_BINARY=/path/to/an/older/wordfill the same start of that build runs beside it,
// for a before-and-after figure from one run. The game keeps its start pictures in the data folder
// (the benchmark's own, shared by the runs): the first benchmark shows a player's later starts, the
// second the first start of a build, with no pictures kept. Beside the whole process (to its exit)
// `to_first_frame_ms` is the time from the spawn until the game's line after its first frame
// arrives: what a player waits for, without the process's teardown.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstFrameLine = "first frame after ";

// Runs the program to its end with its output in `output`; false when it could not run or failed.
// `firstFrameAt` is when the line after the first frame came (unchanged when none came).
bool RunProcess(const std::vector<std::string>& arguments, std::string& output,
                std::chrono::steady_clock::time_point* firstFrameAt = nullptr) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    output.clear();
    char buffer[4096];
    bool firstFrameSeen = false;
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, size_t(n));
        if (firstFrameAt && !firstFrameSeen && output.find(kFirstFrameLine) != std::string::npos) {
            *firstFrameAt = std::chrono::steady_clock::now();
            firstFrameSeen = true;
        }
    }
    close(pipeEnds[0]);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A data folder of its own for the benchmark, removed at the end.
const std::string& DataFolder() {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "wordfill_cold_start_XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        const std::string path = made ? made : "wordfill_cold_start";
        std::atexit([] { std::error_code e; fs::remove_all(DataFolder(), e); });
        return path;
    }();
    return folder;
}

void RunTimed(benchmark::State& state, const std::vector<std::string>& arguments, bool readSteps,
              const std::function<void()>& beforeEach = {}) {
    std::string output;
    std::map<std::string, double> steps;
    const std::regex step(R"(([a-z][a-z ]*) ([0-9.]+))");
    const std::regex total(R"(first frame after ([0-9.]+) ms in main \((.*)\))");
    for (auto _ : state) {
        if (beforeEach) beforeEach();
        const auto start = std::chrono::steady_clock::now();
        auto firstFrameAt = start;
        const bool ran = RunProcess(arguments, output, &firstFrameAt);
        const auto end = std::chrono::steady_clock::now();
        if (!ran) {
            state.SkipWithError(("the run failed: " + output).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!readSteps) continue;
        std::smatch line;
        if (!std::regex_search(output, line, total)) {
            state.SkipWithError(("no start-up line in: " + output).c_str());
            return;
        }
        steps["in main"] += std::stod(line[1]);
        steps["to first frame"] += std::chrono::duration<double, std::milli>(firstFrameAt - start).count();
        const std::string list = line[2];
        for (auto it = std::sregex_iterator(list.begin(), list.end(), step); it != std::sregex_iterator(); ++it)
            steps[(*it)[1]] += std::stod((*it)[2]);
    }
    for (const auto& [name, sum] : steps) {
        std::string counter = name;
        for (char& c : counter) c = c == ' ' ? '_' : c;
        state.counters[counter + "_ms"] = benchmark::Counter(sum / double(state.iterations()));
    }
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    RunTimed(state, {WORDFILL_BINARY, "--exit-after-first-frame", "--data-dir", DataFolder(), "--seed", "1"},
             true);
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The first start of a build (or the first on this data folder): no pictures kept from an earlier
// start, every one drawn.
void BM_ColdStartToFirstFrameDrawingEveryPicture(benchmark::State& state) {
    RunTimed(state, {WORDFILL_BINARY, "--exit-after-first-frame", "--data-dir", DataFolder(), "--seed", "1"}, true,
             [] {
                 std::error_code error;
                 fs::remove_all(fs::path(DataFolder()) / "picture-cache", error);
             });
}
BENCHMARK(BM_ColdStartToFirstFrameDrawingEveryPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ColdStartToFirstFrameOfBaseline(benchmark::State& state) {
    const char* baseline = std::getenv("WORDFILL_BASELINE_BINARY");
    if (!baseline || !*baseline) {
        state.SkipWithError("WORDFILL_BASELINE_BINARY is not set");
        return;
    }
    RunTimed(state, {baseline, "--exit-after-first-frame", "--data-dir", DataFolder(), "--seed", "1"}, true);
}
BENCHMARK(BM_ColdStartToFirstFrameOfBaseline)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ReferenceHelpOnly(benchmark::State& state) {
    RunTimed(state, {WORDFILL_BINARY, "--help"}, false);
}
BENCHMARK(BM_ReferenceHelpOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ReferenceBareSdlFrame(benchmark::State& state) {
    RunTimed(state, {FIRST_FRAME_REFERENCE_BINARY, "1080", "1920"}, false);
}
BENCHMARK(BM_ReferenceBareSdlFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
