/*
 * Creates scene objects for the builders and hands back references to them. UI lengths, positions
 * and font sizes arrive in sheet units and are converted here by 800/1080, so callers must not
 * convert them first: 540 becomes 400. An element comes first, from Element or Stretch; Image and
 * Label then add a component to it.
 */
#include "scene/SceneBuilding.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"

namespace wordfill::build {

GameObject& ScreenCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& object = scene.CreateObject(std::move(name));
    auto& canvas = object.AddComponent<Canvas>();
    canvas.referenceResolution = kCanvasReferenceResolution;
    // 0 matches the width alone, so the canvas height in units follows the screen's shape.
    canvas.matchWidthOrHeight = 0.0f;
    canvas.sortingOrder = sortingOrder;
    return object;
}

GameObject& Element(Scene& scene, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                    Vec2 pivot) {
    GameObject& element = scene.CreateObject(std::move(name), &parent);
    auto& rect = element.AddComponent<RectTransform>();
    // With both anchors at one point, sizeDelta is the element's whole size instead of a
    // difference from the parent's.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = Sheet(position);
    rect.sizeDelta = Sheet(size);
    return element;
}

GameObject& Stretch(Scene& scene, GameObject& parent, std::string name) {
    GameObject& element = scene.CreateObject(std::move(name), &parent);
    element.AddComponent<RectTransform>().StretchToParent();
    return element;
}

UIImage& Image(GameObject& element, PicturePtr picture, Color color, bool raycastTarget) {
    auto& image = element.AddComponent<UIImage>(std::move(picture));
    image.color = color;
    image.raycastTarget = raycastTarget;
    return image;
}

UILabel& Label(GameObject& element, std::string text, float fontSize, Color color, bool bold,
               TextAlignment alignment) {
    auto& label = element.AddComponent<UILabel>(std::move(text), fontSize * kSheetToCanvas);
    label.color = color;
    label.bold = bold;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

GameObject& Sprite(Scene& scene, GameObject* parent, std::string name, Vec3 position, PicturePtr picture,
                   int sortingOrder) {
    GameObject& object = scene.CreateObject(std::move(name), parent);
    // World positions are not sheet lengths and go in unconverted, relative to the parent if there
    // is one.
    object.localPosition = position;
    object.AddComponent<SpriteRenderer>(std::move(picture), sortingOrder);
    return object;
}

}  // namespace wordfill::build
