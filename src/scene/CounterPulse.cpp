/*
 * Watches the text of "CoinsText" under its object and plays one scale swell when that text
 * changes after a quiet spell.
 */
#include "scene/CounterPulse.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/UILabel.h"

namespace wordfill {

void CounterPulse::LateUpdate(float deltaSeconds) {
    const GameObject* figure = gameObject().Find("CoinsText");
    const auto* label = figure ? figure->GetComponent<UILabel>() : nullptr;
    if (!label) return;
    if (!seen_) {
        // The balance the bar first shows is no arrival.
        seen_ = true;
        shown_ = label->text;
    }
    if (label->text != shown_) {
        if (quiet_ >= kQuietSeconds) age_ = 0.0f;
        shown_ = label->text;
        quiet_ = 0.0f;
    } else {
        quiet_ += deltaSeconds;
    }
    if (age_ >= kSeconds) return;
    age_ = std::min(kSeconds, age_ + deltaSeconds);
    const float t = age_ / kSeconds;
    // Rises over the first 40% and falls over the rest: t = 0.2 gives 1.075, 0.4 gives 1.15, and 1
    // gives exactly 1, the resting size.
    const float scale = 1.0f + (kPeak - 1.0f) * (t < 0.4f ? t / 0.4f : (1.0f - t) / 0.6f);
    gameObject().localScale = {scale, scale, 1.0f};
}

}  // namespace wordfill
