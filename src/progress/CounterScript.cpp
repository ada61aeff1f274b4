/*
 * Counts a label from one number to another by working out the whole run of values up front and
 * then showing them one by one. StartCounterAnimation fills animationValues and resets the timer
 * and the position; LateUpdate moves through the list while isCounting is set and finishes on
 * endCounter. Each write goes through Label, which looks the UILabel up on demand, so writing does
 * not depend on Start having run.
 */
#include "progress/CounterScript.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/UILabel.h"

namespace wordfill {

void CounterScript::Start() {
    framesPerSecond = DEFAULT_FRAMERATE_COUNTER;
    updateInterval = 1.0f / DEFAULT_FRAMERATE_COUNTER;
    label = gameObject().GetComponent<UILabel>();
}

UILabel* CounterScript::Label() {
    if (!label) label = gameObject().GetComponent<UILabel>();
    return label;
}

void CounterScript::Write(int32_t value) {
    if (UILabel* target = Label()) target->text = std::to_string(value);
}

void CounterScript::StartCounterAnimation(int32_t _startCounter, int32_t _endCounter, float _duration,
                                          int32_t _framesPerSecond) {
    startCounter = _startCounter;
    endCounter = _endCounter;
    duration = _duration;
    framesPerSecond = _framesPerSecond;
    Write(startCounter);
    const float step = 1.0f / static_cast<float>(framesPerSecond);
    const float count = _duration / step;
    const int32_t n = count > 0.0f ? static_cast<int32_t>(count) : 0;
    animationValues.assign(static_cast<size_t>(n), 0);
    // Going from 100 to 180 over 2 s at 4 per second gives 8 values: 100, 110, 120 and so on up to
    // 160, then 180, because the last slot takes the exact end instead of the computed 170.
    for (int32_t i = 0; i < n; ++i) {
        if (i == 0) {
            animationValues[0] = startCounter;
        } else if (i == n - 1) {
            animationValues[i] = endCounter;
        } else {
            const float fraction = static_cast<float>(i) / static_cast<float>(n);
            animationValues[i] = startCounter + static_cast<int32_t>(std::trunc(fraction * static_cast<float>(endCounter - startCounter)));
        }
    }
    startDeltaTime = 0.0f;
    updateInterval = 0.02f;
    animationFrameCounter = 0;
    isCounting = true;
}

void CounterScript::StopCounterAnimation() {
    framesPerSecond = DEFAULT_FRAMERATE_COUNTER;
    isCounting = false;
}

void CounterScript::LateUpdate(float deltaSeconds) {
    if (!isCounting) return;
    startDeltaTime += deltaSeconds;
    if (startDeltaTime < updateInterval) return;
    // Left-over time is dropped, so one call shows at most one value.
    startDeltaTime = 0.0f;
    // Writing endCounter here also covers a list that is empty or holds only the start value.
    if (animationFrameCounter >= static_cast<int32_t>(animationValues.size())) {
        isCounting = false;
        Write(endCounter);
        return;
    }
    Write(animationValues[static_cast<size_t>(animationFrameCounter)]);
    ++animationFrameCounter;
}

}  // namespace wordfill
