#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordfill {

// A screen-space UI root. Its RectTransform children are laid out in canvas units over the whole
// screen; canvas units become pixels through the scale factor:
//   ConstantPixelSize:  scaleFactor as set (1 canvas unit = scaleFactor pixels);
//   ScaleWithScreenSize: the screen is compared with referenceResolution, width and height blended
//                        in log space by matchWidthOrHeight (0 = match width, 1 = match height):
//                        factor = 2 ^ lerp(log2(w / refW), log2(h / refH), match).
// Canvases are drawn together with the world renderers by sortingOrder (higher in front; on equal
// orders world renderers first). Canvases are not nested: an inner Canvas is a plain container.
class Canvas : public Cloneable<Canvas> {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize only
    int sortingOrder = 0;

    // Pixels per canvas unit for a screen of that size (and for the scene's screen).
    float ScaleFactorFor(int screenWidth, int screenHeight) const;
    float CurrentScaleFactor() const;
    // The canvas' own rectangle in canvas units: (0, 0, screen / factor).
    Rect CanvasRect() const;
    Rect CanvasRectFor(int screenWidth, int screenHeight) const;
};

}  // namespace wordfill
