#pragma once

namespace wordfill {

// Fires every `intervalSeconds` of the time handed to Elapsed: a small object for behaviours that
// keep their own timers. Scene::InvokeRepeating is the scheduled form.
class RepeatingTimer {
  public:
    explicit RepeatingTimer(float intervalSeconds, float firstDelaySeconds = -1.0f)
        : intervalSeconds(intervalSeconds),
          remainingSeconds_(firstDelaySeconds < 0 ? intervalSeconds : firstDelaySeconds) {}

    float intervalSeconds;

    // Advances the timer; returns how many times it fired in this span (0 when the interval is
    // not positive).
    int Elapsed(float deltaSeconds) {
        if (intervalSeconds <= 0.0f) return 0;
        remainingSeconds_ -= double(deltaSeconds);
        int fired = 0;
        while (remainingSeconds_ <= kEpsilon) {
            ++fired;
            remainingSeconds_ += double(intervalSeconds);
        }
        return fired;
    }
    double RemainingSeconds() const { return remainingSeconds_; }

  private:
    static constexpr double kEpsilon = 1e-6;
    double remainingSeconds_;
};

}  // namespace wordfill
