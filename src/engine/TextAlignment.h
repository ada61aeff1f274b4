#pragma once

namespace wordfill {

// Where text sits in its box (or, for world text, around its anchor point).
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// -1 left, 0 centre, +1 right.
constexpr int HorizontalPlace(TextAlignment a) {
    return int(a) % 3 - 1;
}
// -1 lower, 0 middle, +1 upper.
constexpr int VerticalPlace(TextAlignment a) {
    return 1 - int(a) / 3;
}

}  // namespace wordfill
