#include "engine/FixedStepClock.h"

#include <algorithm>

#include "engine/Scene.h"

namespace wordfill {

FixedStepClock::FixedStepClock(float stepSeconds, float maxFrameSeconds)
    : stepSeconds_(stepSeconds > 0.0f ? stepSeconds : kDefaultStepSeconds),
      maxFrameSeconds_(std::max(maxFrameSeconds, stepSeconds_)) {}

int FixedStepClock::Advance(double realSeconds) {
    if (realSeconds > 0.0) accumulatedSeconds_ += std::min(realSeconds, double(maxFrameSeconds_));
    // A hair of slack so that 1/60 s of real time at 60 Hz is one step, not sometimes none.
    constexpr double kSlack = 1e-7;
    int steps = 0;
    while (accumulatedSeconds_ + kSlack >= double(stepSeconds_)) {
        accumulatedSeconds_ -= double(stepSeconds_);
        ++steps;
    }
    if (accumulatedSeconds_ < 0.0) accumulatedSeconds_ = 0.0;
    return steps;
}

int FixedStepClock::AdvanceAndStep(Scene& scene, double realSeconds) {
    const int steps = Advance(realSeconds);
    for (int i = 0; i < steps; ++i) scene.Step(stepSeconds_);
    return steps;
}

}  // namespace wordfill
