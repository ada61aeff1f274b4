/*
 * Measures the CPU time a thread spends on frames and reports it beside a reference cost. Frames
 * timed here and frames timed by the caller meet in AddFrame, which marks each by whether the
 * drawer's counters moved. FinishTimedemo puts the figures and the separately measured copy time
 * into one JSON line.
 */
#include "app/Timedemo.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

#include "app/FrameIntervals.h"
#include "app/FrameTimePlot.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/ThreadCpuTime.h"
#include "platform/Log.h"

namespace wordfill {

// Each call also remembers the counts, so the answer covers the span since the previous call.
bool TimedemoRecorder::DrewOnThisThread() {
    const int64_t rasterised = drawer_.Textures().RasterisedHereCount();
    const int64_t texts = drawer_.Texts().RenderedHereCount();
    const bool drew = rasterised != rasterised_ || texts != texts_;
    rasterised_ = rasterised;
    texts_ = texts;
    return drew;
}

void TimedemoRecorder::BeginFrame() {
    startMs_ = ThreadCpuMilliseconds();
}

void TimedemoRecorder::EndFrame() {
    AddFrame(ThreadCpuMilliseconds() - startMs_);
}

void TimedemoRecorder::AddFrame(double cpuMs, double intervalMs) {
    // Asked before the first frame is dropped; otherwise that frame's pictures and texts would be
    // counted as drawn in the second.
    const bool drew = DrewOnThisThread();
    if (first_) {
        first_ = false;
        return;
    }
    figures_.Add(cpuMs, drew);
    if (intervalMs > 0.0) intervals_.Add(intervalMs, false);
}

double MedianFullScreenCopyMs(SDL_Renderer* renderer, int width, int height, int copies) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log(std::string("timedemo: no texture for the reference copy: ") + SDL_GetError());
        return 0.0;
    }
    // Some content (a gradient), so that no driver can take a shortcut for a flat colour.
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                0xFF000000u | uint32_t(x * 255 / width) << 16 | uint32_t(y * 255 / height) << 8 | 0x80u;
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    FrameTimeFigures times;
    for (int i = 0; i < copies; ++i) {
        const double start = ThreadCpuMilliseconds();
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        // SDL may batch draw calls, so without the flush the time could cover only the queueing of
        // the copy.
        SDL_RenderFlush(renderer);
        times.Add(ThreadCpuMilliseconds() - start, false);
    }
    SDL_DestroyTexture(texture);
    return times.Percentile(0.5);
}

int FinishTimedemo(const FrameTimeFigures& figures, double copyMs,
                   const std::optional<std::string>& plotPath) {
    int status = 0;
    if (plotPath) {
        if (SavePng(PlotFrameTimes(figures), *plotPath)) {
            Log("timedemo: frame times drawn in " + *plotPath);
        } else {
            // A plot that cannot be saved changes only the exit status; the JSON line is still
            // printed.
            status = 1;
        }
    }
    std::fflush(stderr);
    std::printf("%s\n", figures.JsonLine(copyMs).c_str());
    std::fflush(stdout);
    return status;
}

}  // namespace wordfill
