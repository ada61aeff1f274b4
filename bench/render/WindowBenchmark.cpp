// The game in a real window with the accelerated renderer (run under a display, e.g.
// `xvfb-run -s "-screen 0 1200x2000x24" render_window_benchmark`), each figure beside its
// reference in the same run:
//
//   BM_WindowFrameCpu: the bot plays a level in a 1080 × 1920 window; counters give the CPU cost
//       of update + draw submission per frame (p50, p99; the renderer batches, so the GPU's work
//       and the wait for it fall in the present, counted apart as present_p50_ms).
//   BM_MinimalWindowPeakRss: the reference, a process that opens the same window with the same
//       renderer and presents 120 frames: its peak RSS.
//   BM_DrawingWindowPeakRss: the same window also making one draw of every kind the game makes
//       (the software GL driver builds code and buffers for each), a second reference.
//   BM_GameWindowPeakRss: a process in which the bot plays WORDFILL_BENCH_WINDOW_LEVELS levels
//       (100 by default) in that window, every frame drawn and presented: its peak RSS, and the
//       game's own share, the difference to the reference measured just before.
//   BM_MinimalWindowFrameIntervals: the reference of the frame figures, a process that opens the
//       same window with the same renderer and, for WORDFILL_BENCH_WINDOW_SECONDS (30 by default),
//       copies one full-screen texture and presents it each frame, held to the display's rate by
//       the present alone: the share of frames shown later than 16.7 / 25 / 33 ms after the one
//       before, and the interval's p50 / p99.
//   BM_GameWindowFrameIntervals: the same figures of `wordfill --timedemo SECONDS --window` at
//       1080 × 1920 (the bot playing, every frame drawn and presented by the game's own window
//       loop), and its CPU time per frame (p50, p99, from the timedemo's line).
//   BM_BaselineWindowFrameIntervals: the same of WORDFILL_BASELINE_BINARY when set (another build
//       of the game, for a before/after in one run), then the reference once more.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RenderedSession.h"
#include "app/FrameIntervals.h"
#include "app/FrameTimeFigures.h"
#include "app/SimulationBot.h"
#include "engine/sdl/SdlSystem.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

struct Window {
    Window() {
        window = SDL_CreateWindow("Wordfill benchmark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                  SDL_WINDOW_ALLOW_HIGHDPI);
        // The game window's renderer (see GameWindow).
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    std::string Name() const {
        SDL_RendererInfo info;
        return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

void Present(SDL_Renderer* renderer) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_RenderPresent(renderer);
}

int Levels() {
    const char* value = std::getenv("WORDFILL_BENCH_WINDOW_LEVELS");
    return value ? std::max(1, std::atoi(value)) : 100;
}

// Plays `levels` levels in the window; the frame times go to `times` when given.
bool PlayInWindow(Window& window, int levels, bench::FrameTimes* cpu, bench::FrameTimes* present) {
    GameSessionOptions options;
    options.seed = 7;
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(window.renderer, &outputWidth, &outputHeight);
    bench::RenderedSession session(options, window.renderer, Viewport::Fit(kWidth, kHeight, outputWidth, outputHeight));
    static bench::FrameTimes* presentTimes = nullptr;
    presentTimes = present;
    session.present = [](SDL_Renderer* renderer) {
        const auto start = std::chrono::steady_clock::now();
        Present(renderer);
        if (presentTimes) {
            presentTimes->ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    };
    session.presentTo = window.renderer;
    SimulationOptions play;
    play.levels = levels;
    SimulationBot bot(session, play, [](const std::string&) {});
    const bool finished = bot.Run();
    if (cpu) *cpu = session.updateAndRender;
    return finished;
}

int Seconds() {
    const char* value = std::getenv("WORDFILL_BENCH_WINDOW_SECONDS");
    return value ? std::max(1, std::atoi(value)) : 30;
}

// The reference window: one full-screen texture (a gradient, so that no driver takes a shortcut)
// copied and presented each frame for Seconds(), nothing else; the intervals between presents go
// to standard output as the timedemo's line.
void MinimalWindowIntervals(Window& window) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(window.renderer, &width, &height);
    SDL_Texture* texture =
        SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                0xFF000000u | uint32_t(x * 255 / width) << 16 | uint32_t(y * 255 / height) << 8 | 0x80u;
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    FrameTimeFigures intervals;
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::seconds(Seconds());
    std::optional<Clock::time_point> last;
    // The first frames (the window mapping, the driver warming up) are left out, as the timedemo
    // leaves out its first.
    int frame = 0;
    while (Clock::now() < end) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_RenderCopy(window.renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(window.renderer);
        const auto presented = Clock::now();
        if (last && ++frame > 1) {
            intervals.Add(std::chrono::duration<double, std::milli>(presented - *last).count(), false);
        }
        last = presented;
    }
    SDL_DestroyTexture(texture);
    std::printf("%s\n", FrameIntervalsLine(SummariseFrameIntervals(intervals)).c_str());
    std::fflush(stdout);
}

// The child processes of the memory figures: each exits with 0 when it did its part.
int RunChild(const std::string& what) {
    SetLogSink([](std::string_view) {});
    auto sdl = SdlSystem::Start({false});
    if (!sdl) return 3;
    Window window;
    if (!window.renderer) return 4;
    if (what == "minimal" || what == "drawing") {
        // "drawing" also uses every kind of draw the game makes (a texture copied 1:1, stretched,
        // tinted, faded, flipped; a translucent fill), so the driver has made what it needs
        // for them: what is left above it is the game's.
        SDL_Texture* texture =
            SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
        std::vector<uint32_t> pixels(64 * 64, 0x80FF8040u);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 64 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (int frame = 0; frame < 120; ++frame) {
            SDL_SetRenderDrawColor(window.renderer, 40, 60, 90, 255);
            SDL_RenderClear(window.renderer);
            if (what == "drawing") {
                const SDL_FRect exact{10, 10, 64, 64}, stretched{100, 100, 300.5f, 200.5f};
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
                SDL_RenderCopyF(window.renderer, texture, nullptr, &exact);
                SDL_RenderCopyF(window.renderer, texture, nullptr, &stretched);
                SDL_SetTextureColorMod(texture, 200, 100, 50);
                SDL_SetTextureAlphaMod(texture, 128);
                SDL_RenderCopyExF(window.renderer, texture, nullptr, &stretched, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
                SDL_SetRenderDrawBlendMode(window.renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(window.renderer, 0, 0, 0, 100);
                const SDL_FRect all{0, 0, float(kWidth), float(kHeight)};
                SDL_RenderFillRectF(window.renderer, &all);
                SDL_SetRenderDrawBlendMode(window.renderer, SDL_BLENDMODE_NONE);
            }
            Present(window.renderer);
        }
        SDL_DestroyTexture(texture);
        return 0;
    }
    if (what == "minimal-intervals") {
        MinimalWindowIntervals(window);
        return 0;
    }
    return PlayInWindow(window, Levels(), nullptr, nullptr) ? 0 : 5;
}

// Runs this program as a child doing `what`; its peak RSS in MB, or a negative number.
double ChildPeakRssMb(const std::string& what) {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return -1.0;
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string argument = "--child=" + what;
        execl(self, self, argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed (status %d)\n", what.c_str(), status);
        return -1.0;
    }
    return double(usage.ru_maxrss) / 1024.0;
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run");
    return false;
}

double minimalRssMb = 0.0;
double drawingRssMb = 0.0;

void BM_MinimalWindowPeakRss(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    for (auto _ : state) minimalRssMb = ChildPeakRssMb("minimal");
    if (minimalRssMb < 0) state.SkipWithError("the minimal window did not run");
    state.counters["peak_rss_mb"] = minimalRssMb;
}
BENCHMARK(BM_MinimalWindowPeakRss)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DrawingWindowPeakRss(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    for (auto _ : state) drawingRssMb = ChildPeakRssMb("drawing");
    if (drawingRssMb < 0) state.SkipWithError("the drawing window did not run");
    state.counters["peak_rss_mb"] = drawingRssMb;
}
BENCHMARK(BM_DrawingWindowPeakRss)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GameWindowPeakRss(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    double game = 0.0;
    for (auto _ : state) game = ChildPeakRssMb("game");
    if (game < 0) state.SkipWithError("the game session did not finish");
    state.counters["levels"] = Levels();
    state.counters["peak_rss_mb"] = game;
    state.counters["minimal_window_mb"] = minimalRssMb;
    state.counters["game_own_mb"] = game - minimalRssMb;
    state.counters["drawing_window_mb"] = drawingRssMb;
    state.counters["game_over_drawing_mb"] = game - drawingRssMb;
}
BENCHMARK(BM_GameWindowPeakRss)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WindowFrameCpu(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    SetLogSink([](std::string_view) {});
    static auto sdl = SdlSystem::Start({false});
    Window window;
    if (!window.renderer) {
        state.SkipWithError("no window");
        return;
    }
    bench::FrameTimes cpu, present;
    for (auto _ : state) {
        if (!PlayInWindow(window, 1, &cpu, &present)) state.SkipWithError("the bot got stuck");
    }
    state.SetLabel(window.Name());
    state.counters["frames"] = double(cpu.ms.size());
    state.counters["cpu_p50_ms"] = cpu.Percentile(0.5);
    state.counters["cpu_p99_ms"] = cpu.Percentile(0.99);
    state.counters["present_p50_ms"] = present.Percentile(0.5);
    SetLogSink({});
}
BENCHMARK(BM_WindowFrameCpu)->Unit(benchmark::kMillisecond)->Iterations(1);

// Runs `command` through the shell and returns what it printed (stdout and stderr), or nullopt
// when it failed.
std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[4096];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    if (status != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", command.c_str(), status);
        return std::nullopt;
    }
    return output;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The last frame-interval line of `output`.
std::optional<FrameIntervalsSummary> IntervalsIn(const std::string& output) {
    std::optional<FrameIntervalsSummary> found;
    size_t start = 0;
    while (start < output.size()) {
        const size_t end = std::min(output.find('\n', start), output.size());
        if (auto parsed = ParseFrameIntervalsLine(output.substr(start, end - start))) found = parsed;
        start = end + 1;
    }
    return found;
}

void Report(benchmark::State& state, const FrameIntervalsSummary& intervals) {
    state.counters["frames"] = double(intervals.frames);
    state.counters["late_16_7_pct"] = intervals.over16_7Percent;
    state.counters["late_25_pct"] = intervals.over25Percent;
    state.counters["late_33_pct"] = intervals.over33Percent;
    state.counters["interval_p50_ms"] = intervals.p50Ms;
    state.counters["interval_p99_ms"] = intervals.p99Ms;
    state.counters["interval_max_ms"] = intervals.maxMs;
}

std::optional<FrameIntervalsSummary> minimalIntervals;

void MinimalWindowFrameIntervals(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        state.SkipWithError("cannot find this program");
        return;
    }
    std::optional<std::string> output;
    for (auto _ : state) output = Output(Quoted(self) + " --child=minimal-intervals");
    minimalIntervals = output ? IntervalsIn(*output) : std::nullopt;
    if (!minimalIntervals) {
        state.SkipWithError("the minimal window did not run");
        return;
    }
    Report(state, *minimalIntervals);
}

// The timedemo of `binary` in a window on a fresh data folder.
void GameWindowFrameIntervals(benchmark::State& state, const std::string& binary) {
    if (!HasDisplay(state)) return;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("wordfill-window-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::optional<std::string> output;
    for (auto _ : state) {
        output = Output(Quoted(binary) + " --timedemo " + std::to_string(Seconds()) +
                        " --window --device " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                        "@480 --seed 7 --data-dir " + Quoted(folder.string()));
    }
    std::filesystem::remove_all(folder);
    const auto intervals = output ? IntervalsIn(*output) : std::nullopt;
    if (!intervals) {
        state.SkipWithError("the timedemo gave no frame intervals");
        return;
    }
    Report(state, *intervals);
    // The timedemo's JSON line closes its output: the CPU time per frame.
    const size_t json = output->rfind("{\"frames\"");
    if (json != std::string::npos) {
        const auto figures = nlohmann::json::parse(output->substr(json), nullptr, false);
        if (!figures.is_discarded()) {
            state.counters["cpu_p50_ms"] = figures.value("p50_ms", 0.0);
            state.counters["cpu_p99_ms"] = figures.value("p99_ms", 0.0);
            state.counters["cpu_max_ms"] = figures.value("max_ms", 0.0);
        }
    }
    if (minimalIntervals) {
        state.counters["minimal_late_25_pct"] = minimalIntervals->over25Percent;
        state.counters["minimal_late_16_7_pct"] = minimalIntervals->over16_7Percent;
    }
}

void BM_MinimalWindowFrameIntervals(benchmark::State& state) { MinimalWindowFrameIntervals(state); }
BENCHMARK(BM_MinimalWindowFrameIntervals)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GameWindowFrameIntervals(benchmark::State& state) { GameWindowFrameIntervals(state, WORDFILL_BINARY); }
BENCHMARK(BM_GameWindowFrameIntervals)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BaselineWindowFrameIntervals(benchmark::State& state) {
    const char* baseline = std::getenv("WORDFILL_BASELINE_BINARY");
    if (!baseline || !*baseline) {
        state.SkipWithError("WORDFILL_BASELINE_BINARY is not set");
        return;
    }
    GameWindowFrameIntervals(state, baseline);
}
BENCHMARK(BM_BaselineWindowFrameIntervals)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MinimalWindowFrameIntervalsAgain(benchmark::State& state) { MinimalWindowFrameIntervals(state); }
BENCHMARK(BM_MinimalWindowFrameIntervalsAgain)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wordfill

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0) return wordfill::RunChild(argv[i] + 8);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
