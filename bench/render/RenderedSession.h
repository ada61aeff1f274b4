#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/GameSession.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/Viewport.h"

namespace wordfill::bench {

// This thread's CPU time in ms: on a busy machine it tells the frame's own work from the waits for
// a core.
inline double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Frame times of a run, in milliseconds, and their order statistics.
struct FrameTimes {
    std::vector<double> ms;

    double Percentile(double p) const {
        if (ms.empty()) return 0.0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const size_t index = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
        return sorted[index];
    }
    double Worst() const { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
};

// The real game, headless at 1/60 s frames, drawn by a SceneRenderer into `renderer` after every
// frame, as the game binary does. Each frame's update and render are timed; `present`, when
// given, runs after the timed part (a window's present is the GPU's wait, not the game's work).
class RenderedSession final : public GameSession {
  public:
    RenderedSession(GameSessionOptions options, SDL_Renderer* renderer, Viewport viewport)
        : GameSession(std::move(options)), viewport_(viewport) {
        drawer_ = std::make_unique<SceneRenderer>(renderer, fonts_);
        renderer_ = renderer;
    }

    SceneRenderer& Drawer() { return *drawer_; }
    FrameTimes updateAndRender;
    FrameTimes renderOnly;
    FrameTimes updateAndRenderCpu;  // the same frames in this thread's CPU time
    // Frames in which at least one picture was rasterised or one text rendered.
    int64_t framesWithRasterising = 0;
    int64_t framesWithTextRendering = 0;
    // Frames in which a picture was rasterised or a text set on this thread (not by the workers).
    int64_t framesDrawingHere = 0;
    // Frames drawn whole, and per frame the share of the output's pixels drawn again.
    int64_t framesDrawnWhole = 0;
    FrameTimes redrawnShare;
    void (*present)(SDL_Renderer*) = nullptr;
    SDL_Renderer* presentTo = nullptr;

  protected:
    void StepFrame() override {
        using Clock = std::chrono::steady_clock;
        const int64_t rasterisedBefore = drawer_->Textures().RasterisedCount();
        const int64_t textsBefore = drawer_->Texts().Misses();
        const int64_t hereBefore = drawer_->Textures().RasterisedHereCount() + drawer_->Texts().RenderedHereCount();
        const double cpuStart = ThreadCpuMs();
        const auto start = Clock::now();
        GameSession::StepFrame();
        const auto stepped = Clock::now();
        drawer_->Render(scene(), viewport_);
        const auto end = Clock::now();
        updateAndRenderCpu.ms.push_back(ThreadCpuMs() - cpuStart);
        updateAndRender.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        renderOnly.ms.push_back(std::chrono::duration<double, std::milli>(end - stepped).count());
        if (drawer_->Textures().RasterisedCount() != rasterisedBefore) ++framesWithRasterising;
        if (drawer_->Texts().Misses() != textsBefore) ++framesWithTextRendering;
        if (drawer_->Textures().RasterisedHereCount() + drawer_->Texts().RenderedHereCount() != hereBefore)
            ++framesDrawingHere;
        const RenderStats& stats = drawer_->LastFrame();
        if (stats.wholeFrame) ++framesDrawnWhole;
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        redrawnShare.ms.push_back(double(stats.pixelsRedrawn) / std::max(1.0, double(outputWidth) * outputHeight));
        if (std::getenv("WORDFILL_FRAME_LOG"))
            std::fprintf(stderr, "frame %zu %.2f ms whole %d share %.3f boxes %d items %d/%d layer %d%s\n",
                         updateAndRender.ms.size(), updateAndRender.ms.back(), int(stats.wholeFrame),
                         redrawnShare.ms.back(), stats.boxesRedrawn, stats.itemsDrawn, stats.items,
                         stats.fromStaticLayer, stats.staticLayerRedrawn ? " layer-redrawn" : "");
        if (present) present(presentTo);
    }

  private:
    Viewport viewport_;
    SDL_Renderer* renderer_ = nullptr;
    FontLibrary fonts_;
    std::unique_ptr<SceneRenderer> drawer_;
};

}  // namespace wordfill::bench
