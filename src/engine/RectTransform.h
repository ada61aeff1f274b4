#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordfill {

class Canvas;
class GameObject;

// The anchored rectangle of a UI element, relative to its parent's rectangle (canvas units, y up).
// Anchors are fractions of the parent rectangle; with both anchors equal the element has the size
// sizeDelta, otherwise it stretches between the anchors plus sizeDelta. anchoredPosition moves the
// pivot away from the pivot's anchor point. The object's localScale scales the element (and its
// children) about its pivot. An object under a canvas without a RectTransform takes its parent's
// rectangle; the canvas object itself spans the whole canvas.
class RectTransform : public Cloneable<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // Stretches over the whole parent: anchors (0,0)-(1,1), sizeDelta 0, position 0.
    void StretchToParent();

    // The lower-left and upper-right corners relative to the anchors (the "offsets").
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offsetMin);
    void SetOffsetMax(Vec2 offsetMax);

    // The unscaled rectangle inside a parent rectangle (same units as parentRect).
    Rect RectInParent(const Rect& parentRect) const;

    // After layout for the scene's current screen:
    // the canvas this element belongs to (nullptr when it is under none);
    Canvas* RootCanvas() const;
    // its rectangle in screen pixels (top-left origin, y down), with every scale applied;
    Rect ScreenRect() const;
    // its pivot in screen pixels;
    Vec2 ScreenPivot() const;
    // its pivot relative to the parent's pivot, in the parent's canvas units (unscaled);
    Vec2 LocalPosition() const;
    // the world point under its pivot, through the scene's main camera (z = 0).
    Vec3 WorldPosition() const;
};

// The same for any object under a canvas, with or without a RectTransform.
Canvas* RootCanvasOf(const GameObject& object);
Rect ScreenRectOf(const GameObject& object);  // empty when under no canvas

// Where a UI element lies, for walks down the tree that lay out every element on the way (the
// draw list): its rectangle in its own layout space (the space its children are laid out in), and
// how that space maps to canvas units: canvas = origin + scale * p.
struct UIFrame {
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 origin;
    Vec2 scale{1.0f, 1.0f};
    const Canvas* canvas = nullptr;  // nullptr: under no canvas
};
// The frame of a root canvas' own object: the whole canvas.
UIFrame CanvasFrame(const Canvas& canvas);
// The frame of `child` (whose RectTransform, if any, is `rect`) inside its parent's frame.
UIFrame ChildFrame(const UIFrame& parent, const GameObject& child, const RectTransform* rect);
// The same with the child scaled by `scale` instead of its local scale.
UIFrame ChildFrame(const UIFrame& parent, const GameObject& child, const RectTransform* rect, Vec2 scale);
// The frame's rectangle in screen pixels (top-left origin, y down) for the canvas' scale factor.
Rect ScreenRectOfFrame(const UIFrame& frame, float scaleFactor, int screenHeight);

}  // namespace wordfill
