#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/FrameTimeFigures.h"

struct SDL_Renderer;

namespace wordfill {

class SceneRenderer;

// Times the frames of a timedemo: each frame's work on the game's thread (CPU time of update,
// render and submission) and whether it rasterised a picture or rendered a text there. The first
// frame, which draws everything from nothing, is left out (the cold start is its figure).
class TimedemoRecorder {
  public:
    explicit TimedemoRecorder(SceneRenderer& drawer) : drawer_(drawer) {}

    // Around one frame's work when the caller times it (offscreen).
    void BeginFrame();
    void EndFrame();
    // One frame timed by someone else (the window); `intervalMs`, when above 0, is the wall time
    // since the previous frame was shown.
    void AddFrame(double cpuMs, double intervalMs = 0.0);

    const FrameTimeFigures& Figures() const { return figures_; }
    // The shown frames' intervals (a window's run only; empty offscreen).
    const FrameTimeFigures& Intervals() const { return intervals_; }

  private:
    bool DrewOnThisThread();

    SceneRenderer& drawer_;
    FrameTimeFigures figures_;
    FrameTimeFigures intervals_;
    double startMs_ = 0.0;
    int64_t rasterised_ = 0;
    int64_t texts_ = 0;
    bool first_ = true;
};

// The reference of the same run: the median CPU time of one plain (unblended) copy of an opaque
// texture over the whole `width` × `height` output of `renderer`, submitted.
double MedianFullScreenCopyMs(SDL_Renderer* renderer, int width, int height, int copies = 60);

// Prints the figures' JSON line on standard output (the run's last line) and draws the plot when
// asked; 1 when the plot cannot be written, else 0.
int FinishTimedemo(const FrameTimeFigures& figures, double copyMs,
                   const std::optional<std::string>& plotPath);

}  // namespace wordfill
