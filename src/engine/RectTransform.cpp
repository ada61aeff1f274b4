#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/Scene.h"

namespace wordfill {

namespace {

// Where an element lies: its rectangle in its own layout space (the space its children are laid
// out in), and how that space maps to canvas units: canvas = origin + scale * p.
struct Frame {
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 origin;
    Vec2 scale{1.0f, 1.0f};
    const Canvas* canvas = nullptr;
};

const Canvas* TopmostCanvas(const GameObject& object) {
    const Canvas* found = nullptr;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

Frame FrameOf(const GameObject& object) {
    Frame frame;
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas != nullptr && TopmostCanvas(object) == canvas) {
        frame.rect = canvas->CanvasRect();
        frame.canvas = canvas;
        return frame;
    }
    if (object.Parent() == nullptr) return frame;  // under no canvas
    const Frame parent = FrameOf(*object.Parent());
    if (parent.canvas == nullptr) return frame;
    frame.canvas = parent.canvas;
    const auto* rt = object.GetComponent<RectTransform>();
    frame.rect = rt ? rt->RectInParent(parent.rect) : parent.rect;
    frame.pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 pivotPoint = frame.rect.Min() + frame.rect.Size() * frame.pivot;
    const Vec2 s = object.localScale.XY();
    frame.origin = parent.origin + parent.scale * pivotPoint * (Vec2{1.0f, 1.0f} - s);
    frame.scale = parent.scale * s;
    return frame;
}

Vec2 ToCanvas(const Frame& f, Vec2 p) {
    return f.origin + f.scale * p;
}

}  // namespace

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
    const Vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    const Vec2 pivotAnchor = anchorLow + (anchorHigh - anchorLow) * pivot;
    const Vec2 pivotPoint = pivotAnchor + anchoredPosition;
    const Vec2 min = pivotPoint - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

Canvas* RootCanvasOf(const GameObject& object) {
    return const_cast<Canvas*>(TopmostCanvas(object));
}

Rect ScreenRectOf(const GameObject& object) {
    const Frame f = FrameOf(object);
    if (f.canvas == nullptr) return {};
    const float factor = f.canvas->CurrentScaleFactor();
    const float screenHeight = float(object.scene().ScreenHeight());
    const Vec2 a = ToCanvas(f, f.rect.Min());
    const Vec2 b = ToCanvas(f, f.rect.Max());
    const float x0 = std::min(a.x, b.x) * factor;
    const float x1 = std::max(a.x, b.x) * factor;
    const float y0 = std::min(a.y, b.y) * factor;
    const float y1 = std::max(a.y, b.y) * factor;
    return {x0, screenHeight - y1, x1 - x0, y1 - y0};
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
    const Vec2 p = ToCanvas(f, f.rect.Min() + f.rect.Size() * f.pivot);
    return {p.x * factor, float(scene().ScreenHeight()) - p.y * factor};
}

Vec2 RectTransform::LocalPosition() const {
    const GameObject* parent = gameObject().Parent();
    if (parent == nullptr) return anchoredPosition;
    const Frame parentFrame = FrameOf(*parent);
    if (parentFrame.canvas == nullptr) return anchoredPosition;
    const Rect mine = RectInParent(parentFrame.rect);
    const Vec2 myPivot = mine.Min() + mine.Size() * pivot;
    const Vec2 parentPivot = parentFrame.rect.Min() + parentFrame.rect.Size() * parentFrame.pivot;
    return myPivot - parentPivot;
}

Vec3 RectTransform::WorldPosition() const {
    const OrthographicCamera* camera = scene().MainCamera();
    if (camera == nullptr) return {};
    return camera->ScreenToWorldPoint(ScreenPivot());
}

}  // namespace wordfill
