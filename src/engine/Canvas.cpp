/*
 * Derives the canvas scale factor from a screen size and divides the screen by it to get the
 * canvas rectangle. The variants without arguments use the scene's current screen.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace wordfill {

float Canvas::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(float(screenWidth) / referenceResolution.x);
    const float logHeight = std::log2(float(screenHeight) / referenceResolution.y);
    // Twice the reference width at equal height with match 0.5 gives 2^0.5, about 1.41, where a
    // plain average would give 1.5.
    return std::exp2(Lerp(logWidth, logHeight, match));
}

float Canvas::CurrentScaleFactor() const {
    return ScaleFactorFor(scene().ScreenWidth(), scene().ScreenHeight());
}

Rect Canvas::CanvasRectFor(int screenWidth, int screenHeight) const {
    const float factor = ScaleFactorFor(screenWidth, screenHeight);
    return {0.0f, 0.0f, float(screenWidth) / factor, float(screenHeight) / factor};
}

Rect Canvas::CanvasRect() const {
    return CanvasRectFor(scene().ScreenWidth(), scene().ScreenHeight());
}

}  // namespace wordfill
