#pragma once

namespace wordfill {

enum class Ease {
    Linear,
    Constant,     // holds the key's value until the next key
    EaseIn,       // quadratic
    EaseOut,      // quadratic
    EaseInOut,    // quadratic
    EaseOutBack,  // overshoots a little and settles: the jump of a tile coming in
    EaseInBack,   // draws back a little first
    SmoothStep,
};

// Maps progress t in [0, 1] through the curve (t is clamped).
float ApplyEase(Ease ease, float t);

}  // namespace wordfill
