#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace wordfill {

// Where the game's screen lands on the output (window drawable or offscreen surface): output
// pixel = screen pixel × scale + offset. The screen is fitted whole and centred; the bars around
// it stay black.
struct Viewport {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static Viewport Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight) {
        if (screenWidth <= 0 || screenHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return {};
        const float scale =
            std::min(float(outputWidth) / float(screenWidth), float(outputHeight) / float(screenHeight));
        return {scale, (float(outputWidth) - float(screenWidth) * scale) * 0.5f,
                (float(outputHeight) - float(screenHeight) * scale) * 0.5f};
    }

    Rect ToOutput(const Rect& screenRect) const {
        return {screenRect.x * scale + offsetX, screenRect.y * scale + offsetY, screenRect.width * scale,
                screenRect.height * scale};
    }
    Vec2 ToScreen(Vec2 outputPoint) const {
        return {(outputPoint.x - offsetX) / scale, (outputPoint.y - offsetY) / scale};
    }
};

}  // namespace wordfill
