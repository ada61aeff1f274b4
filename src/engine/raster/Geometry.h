#pragma once

#include <algorithm>
#include <cmath>

namespace wordfill::raster {

// Drawing coordinates: x to the right, y down, in the units the caller chose (see Transform).
struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, float s) {
    return {a.x * s, a.y * s};
}

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Point Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Rect Inset(float amount) const {
        return {x + amount, y + amount, width - 2 * amount, height - 2 * amount};
    }
};

// A pixel rectangle, half-open: [x0, x1) × [y0, y1).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    int Width() const { return std::max(0, x1 - x0); }
    int Height() const { return std::max(0, y1 - y0); }
    bool Empty() const { return Width() == 0 || Height() == 0; }
    PixelRect Intersect(const PixelRect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }
    PixelRect Expand(int amount) const { return {x0 - amount, y0 - amount, x1 + amount, y1 + amount}; }
};

// Maps drawing units to pixels: pixel = unit * scale + offset. Only scaling and translation: every
// picture of the game is drawn upright.
struct Transform {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    Point Apply(Point p) const { return {p.x * scaleX + offsetX, p.y * scaleY + offsetY}; }
    // Converts a length (blur radius, line width) to pixels.
    float ScaleLength(float length) const { return length * std::sqrt(std::fabs(scaleX * scaleY)); }
};

}  // namespace wordfill::raster
