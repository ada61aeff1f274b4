#pragma once

namespace wordfill {

class Scene;

// Turns real frame durations into whole game steps of exactly `stepSeconds` (1/60 s by default),
// so the game runs the same at any display rate. Real time beyond `maxFrameSeconds` in one call is
// dropped (after a stall the game slows down instead of racing to catch up).
class FixedStepClock {
  public:
    static constexpr float kDefaultStepSeconds = 1.0f / 60.0f;

    explicit FixedStepClock(float stepSeconds = kDefaultStepSeconds, float maxFrameSeconds = 0.25f);

    // Adds real time and returns the number of steps now due.
    int Advance(double realSeconds);
    // Advance, then Scene::Step(stepSeconds) that many times; returns the step count.
    int AdvanceAndStep(Scene& scene, double realSeconds);

    float StepSeconds() const { return stepSeconds_; }
    double PendingSeconds() const { return accumulatedSeconds_; }

  private:
    float stepSeconds_;
    float maxFrameSeconds_;
    double accumulatedSeconds_ = 0.0;
};

}  // namespace wordfill
