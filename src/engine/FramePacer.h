#pragma once

#include <cstdint>
#include <functional>

namespace wordfill {

// When a window's next frame begins. Where the display holds the presents to its refresh itself
// (vsync that works), the next frame begins as soon as the present returns: a sleep on top of it
// only makes frames miss their refresh. Where it does not (no vsync, a software renderer, some X
// servers and compositors), frames begin on deadlines one period apart, each reckoned from the
// one before rather than from the frame's own start, so that the work and a sleep's overshoot do
// not add up into a slower rate. Times are in seconds on any steady clock.
class FramePacer {
  public:
    // `displayMayPace`: the renderer asked for vsync and got it; the pacer still finds out when the
    // presents come faster than the display's refresh would let them, and goes over to deadlines.
    FramePacer(double periodSeconds, bool displayMayPace);

    // A frame's present returned at `now`: when the next frame is to begin (`now` or later).
    double NextFrameStart(double now);
    // After a pause (or anything that stopped the frames): the time away is no debt, and whether
    // the display paces is found out afresh.
    void Restart();

    bool DisplayPaces() const { return displayPaces_; }
    double PeriodSeconds() const { return period_; }

    // Presents this much faster than the period, so many times in a row, tell a display that does
    // not pace them.
    static constexpr double kUnpacedShare = 0.75;
    static constexpr int kUnpacedFramesInARow = 6;
    // Even a display that paces is not shown more than twice the game's rate (a 144 Hz display
    // with vsync is held to the deadlines like one without).
    static constexpr double kFastestShare = 0.5;

  private:
    double period_;
    bool displayMayPace_;
    bool displayPaces_;
    bool started_ = false;
    double lastPresent_ = 0.0;
    double lastStart_ = 0.0;  // when the frame just presented began
    double deadline_ = 0.0;   // the frame just presented was due to begin then (deadline mode)
    int fastInARow_ = 0;
};

// Waits until `deadline` on the clock `now`: sleeps (through `sleep`, seconds) that end `margin`
// before it, since a sleep may wake late, then short yields (`sleep(0)`) up to it.
void WaitUntil(double deadline, const std::function<double()>& now, const std::function<void(double)>& sleep,
               double margin = 0.001);

}  // namespace wordfill
