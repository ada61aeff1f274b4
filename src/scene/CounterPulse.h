#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace wordfill {

// Swells the coin counter once when its figure starts to count (coins landing on it).
class CounterPulse : public Cloneable<CounterPulse, Behaviour> {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kPeak = 1.15f;
    // A change after this long without one starts a new pulse.
    static constexpr float kQuietSeconds = 0.5f;

    void LateUpdate(float deltaSeconds) override;

private:
    std::string shown_;
    bool seen_ = false;
    float quiet_ = 0.0f;
    float age_ = kSeconds;
};

}  // namespace wordfill
