/*
 * Lays out UI rectangles by finding the topmost canvas above an object and deriving one UIFrame
 * per level on the way back down. A frame holds a rectangle in unscaled canvas coordinates, plus
 * the origin and scale that map it to canvas units. RectInParent resolves the anchors, ChildFrame
 * adds scaling about the pivot, and the canvas scale factor and y flip are applied last, for
 * screen pixels. Frames are rebuilt for each query, and a null canvas in one means that no layout
 * exists.
 */
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/Scene.h"

namespace wordfill {

namespace {

using Frame = UIFrame;

// The highest object on the way up (the object itself included) that has a canvas, and that
// canvas; the other canvases on the way are plain containers.
struct CanvasAbove {
    const GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
};

CanvasAbove TopmostCanvasAbove(const GameObject& object) {
    CanvasAbove found;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        // The climb goes on after a match, so a higher canvas overwrites a nested one.
        if (const Canvas* c = o->GetComponent<Canvas>()) found = {o, c};
    }
    return found;
}

// The frames are laid out from the canvas down to the object.
Frame FrameBelow(const GameObject& object, const CanvasAbove& root) {
    // The recursion ends here, so root.object must be the object itself or one of its ancestors;
    // otherwise Parent() would run out and be dereferenced as null.
    if (&object == root.object) return CanvasFrame(*root.canvas);
    return ChildFrame(FrameBelow(*object.Parent(), root), object, object.GetComponent<RectTransform>());
}

Frame FrameOf(const GameObject& object) {
    const CanvasAbove root = TopmostCanvasAbove(object);
    if (root.canvas == nullptr) return {};  // under no canvas
    return FrameBelow(object, root);
}

Vec2 ToCanvas(const Frame& f, Vec2 p) {
    return f.origin + f.scale * p;
}

}  // namespace

UIFrame CanvasFrame(const Canvas& canvas) {
    Frame frame;
    frame.rect = canvas.CanvasRect();
    frame.canvas = &canvas;
    return frame;
}

UIFrame ChildFrame(const UIFrame& parent, const GameObject& child, const RectTransform* rt) {
    return ChildFrame(parent, child, rt, child.localScale.XY());
}

UIFrame ChildFrame(const UIFrame& parent, const GameObject&, const RectTransform* rt, Vec2 scale) {
    Frame frame;
    if (parent.canvas == nullptr) return frame;
    frame.canvas = parent.canvas;
    // An object without a RectTransform takes over its parent's whole rectangle and scales about
    // the centre.
    frame.rect = rt ? rt->RectInParent(parent.rect) : parent.rect;
    frame.pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 pivotPoint = frame.rect.Min() + frame.rect.Size() * frame.pivot;
    const Vec2 s = scale;
    // This offset keeps the pivot in place under scaling: with an unscaled parent at origin 0, a
    // pivot at x = 100 and scale 0.5, the origin becomes 50, and 50 + 0.5 * 100 is 100 again.
    frame.origin = parent.origin + parent.scale * pivotPoint * (Vec2{1.0f, 1.0f} - s);
    frame.scale = parent.scale * s;
    return frame;
}

Rect ScreenRectOfFrame(const UIFrame& f, float factor, int screenHeightPixels) {
    if (f.canvas == nullptr) return {};
    const float screenHeight = float(screenHeightPixels);
    const Vec2 a = ToCanvas(f, f.rect.Min());
    const Vec2 b = ToCanvas(f, f.rect.Max());
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    const float x0 = std::min(a.x, b.x) * factor;
    const float x1 = std::max(a.x, b.x) * factor;
    const float y0 = std::min(a.y, b.y) * factor;
    const float y1 = std::max(a.y, b.y) * factor;
    // Canvas y grows upward and screen y downward, so the top edge becomes y: an edge 300 pixels
    // up a 1000 pixel screen lies at 700.
    return {x0, screenHeight - y1, x1 - x0, y1 - y0};
}

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition + sizeDelta * (Vec2{1.0f, 1.0f} - pivot);
}

void RectTransform::SetOffsetMin(Vec2 offsetMin) {
    // The opposite corner must not move. With pivot 0.5, raising the offset by 10 shrinks the size
    // by 10 and shifts the position by 5, which leaves OffsetMax unchanged.
    const Vec2 change = offsetMin - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vec2{1.0f, 1.0f} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 offsetMax) {
    const Vec2 change = offsetMax - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

Rect RectTransform::RectInParent(const Rect& parentRect) const {
    const Vec2 anchorLow = parentRect.Min() + parentRect.Size() * anchorMin;
    const Vec2 anchorHigh = parentRect.Min() + parentRect.Size() * anchorMax;
    // sizeDelta adds to the span between the anchors: anchors 0 and 1 in a parent 400 wide with a
    // delta of -20 give 380, while coinciding anchors give the delta itself.
    const Vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    const Vec2 pivotAnchor = anchorLow + (anchorHigh - anchorLow) * pivot;
    const Vec2 pivotPoint = pivotAnchor + anchoredPosition;
    const Vec2 min = pivotPoint - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

Canvas* RootCanvasOf(const GameObject& object) {
    return const_cast<Canvas*>(TopmostCanvasAbove(object).canvas);
}

Rect ScreenRectOf(const GameObject& object) {
    const Frame f = FrameOf(object);
    if (f.canvas == nullptr) return {};
    return ScreenRectOfFrame(f, f.canvas->CurrentScaleFactor(), object.scene().ScreenHeight());
}

Canvas* RectTransform::RootCanvas() const {
    return RootCanvasOf(gameObject());
}

Rect RectTransform::ScreenRect() const {
    return ScreenRectOf(gameObject());
}

Vec2 RectTransform::ScreenPivot() const {
    const Frame f = FrameOf(gameObject());
    if (f.canvas == nullptr) return {};
    const float factor = f.canvas->CurrentScaleFactor();
    // The object's own scale leaves this point fixed, but the scales of its ancestors do move it.
    const Vec2 p = ToCanvas(f, f.rect.Min() + f.rect.Size() * f.pivot);
    return {p.x * factor, float(scene().ScreenHeight()) - p.y * factor};
}

Vec2 RectTransform::LocalPosition() const {
    const GameObject* parent = gameObject().Parent();
    if (parent == nullptr) return anchoredPosition;
    const Frame parentFrame = FrameOf(*parent);
    // With no canvas above there is no parent rectangle to resolve anchors against, so the raw
    // anchored position stands in.
    if (parentFrame.canvas == nullptr) return anchoredPosition;
    const Rect mine = RectInParent(parentFrame.rect);
    const Vec2 myPivot = mine.Min() + mine.Size() * pivot;
    const Vec2 parentPivot = parentFrame.rect.Min() + parentFrame.rect.Size() * parentFrame.pivot;
    // Both pivots are in unscaled coordinates, so the result is in the parent's own units, before
    // any scale.
    return myPivot - parentPivot;
}

Vec3 RectTransform::WorldPosition() const {
    const OrthographicCamera* camera = scene().MainCamera();
    if (camera == nullptr) return {};
    // Going through screen pixels ties the result to the main camera's current view; it is not a
    // fixed place in the world.
    return camera->ScreenToWorldPoint(ScreenPivot());
}

}  // namespace wordfill
