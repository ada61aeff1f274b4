#include "engine/FramePacer.h"

#include <algorithm>

namespace wordfill {

FramePacer::FramePacer(double periodSeconds, bool displayMayPace)
    : period_(periodSeconds > 0.0 ? periodSeconds : 1.0 / 60.0),
      displayMayPace_(displayMayPace),
      displayPaces_(displayMayPace) {}

void FramePacer::Restart() {
    started_ = false;
    displayPaces_ = displayMayPace_;
    fastInARow_ = 0;
}

double FramePacer::NextFrameStart(double now) {
    if (!started_) {
        // The first frame (or the first after a pause): no interval to judge, no debt.
        started_ = true;
        lastPresent_ = now;
        lastStart_ = deadline_ = now;
        return now;
    }
    const double interval = now - lastPresent_;
    lastPresent_ = now;
    if (displayPaces_) {
        fastInARow_ = interval < kUnpacedShare * period_ ? fastInARow_ + 1 : 0;
        if (fastInARow_ >= kUnpacedFramesInARow) {
            // The presents are not held back: from here on the deadlines hold the rate, the first
            // one period after the frame just presented began.
            displayPaces_ = false;
            deadline_ = lastStart_;
        } else {
            lastStart_ = std::max(now, lastStart_ + kFastestShare * period_);
            return lastStart_;
        }
    }
    deadline_ += period_;
    // More than a whole period behind (a long frame): begin now and count on from here, rather
    // than hurry frames out to catch up.
    if (now > deadline_ + period_) deadline_ = now;
    lastStart_ = std::max(now, deadline_);
    return lastStart_;
}

void WaitUntil(double deadline, const std::function<double()>& now, const std::function<void(double)>& sleep,
               double margin) {
    // Sleeps shorter than this are not worth a wake-up: yields finish the wait.
    constexpr double kShortestSleep = 0.0001;
    for (double left = deadline - now(); left > 0.0; left = deadline - now()) {
        sleep(left > margin + kShortestSleep ? left - margin : 0.0);
    }
}

}  // namespace wordfill
