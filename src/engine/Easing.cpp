/*
 * Maps clamped progress through a fixed curve that starts at 0 and ends at 1; the two Back curves
 * leave that range in between, so callers must accept such values.
 */
#include "engine/Easing.h"

#include <algorithm>

namespace wordfill {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Constant:
            return t >= 1.0f ? 1.0f : 0.0f;
        case Ease::EaseIn:
            return t * t;
        case Ease::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::EaseInOut:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        // Passes 1 before settling: t = 0.5 gives about 1.088. EaseInBack mirrors it, with about
        // -0.088 there.
        case Ease::EaseOutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::EaseInBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::SmoothStep:
            return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

}  // namespace wordfill
