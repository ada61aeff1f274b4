#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace wordfill {

class UILabel;

// Animates the coin figure of the top bar from an old to a new balance.
class CounterScript : public Cloneable<CounterScript, Behaviour> {
public:
    static constexpr int32_t DEFAULT_FRAMERATE_COUNTER = 22;

    bool isCounting = false;
    int32_t startCounter = 0;
    int32_t endCounter = 0;
    float duration = 0.0f;
    int32_t framesPerSecond = DEFAULT_FRAMERATE_COUNTER;
    std::vector<int32_t> animationValues;
    float startDeltaTime = 0.0f;
    float updateInterval = 1.0f / DEFAULT_FRAMERATE_COUNTER;
    int32_t animationFrameCounter = 0;
    UILabel* label = nullptr;

    void Start() override;
    void StartCounterAnimation(int32_t _startCounter, int32_t _endCounter, float _duration, int32_t _framesPerSecond);
    void StopCounterAnimation();
    // The counter steps with the component steps, after every Update.
    void LateUpdate(float deltaSeconds) override;

private:
    void Write(int32_t value);
    UILabel* Label();
};

}  // namespace wordfill
