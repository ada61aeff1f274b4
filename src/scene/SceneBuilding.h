#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Picture.h"
#include "engine/TextAlignment.h"

namespace wordfill {

class Scene;
class UIImage;
class UILabel;

// Small helpers that keep the scene builders readable: UI elements with their anchored
// rectangles, images and labels, and world sprites and texts.
namespace build {

// The game's canvases match the screen's width: 800 units on a phone, more where the screen class
// asks for it (short phones, tablets). The builders below take lengths and font sizes drawn on a
// sheet 1080 units wide and convert them to canvas units.
constexpr Vec2 kCanvasReferenceResolution{800.0f, 600.0f};
constexpr float kSheetToCanvas = 800.0f / 1080.0f;
constexpr Vec2 Sheet(Vec2 v) { return {v.x * kSheetToCanvas, v.y * kSheetToCanvas}; }

// One of the game's screen canvases: as wide as the screen in kCanvasReferenceResolution units,
// drawn at `sortingOrder`.
GameObject& ScreenCanvas(Scene& scene, std::string name, int sortingOrder);

// A UI element under `parent`: both anchors at `anchor` (fractions of the parent rectangle), its
// pivot at `pivot`, moved by `position` from the anchor point, `size` canvas units large.
GameObject& Element(Scene& scene, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                    Vec2 pivot = {0.5f, 0.5f});
// A UI element covering its whole parent.
GameObject& Stretch(Scene& scene, GameObject& parent, std::string name);
// A picture on the element. Decorative images let presses through (raycastTarget false); pass
// true for backgrounds that must keep presses from reaching what lies below.
UIImage& Image(GameObject& element, PicturePtr picture, Color color = Color::White(),
               bool raycastTarget = false);
UILabel& Label(GameObject& element, std::string text, float fontSize, Color color, bool bold,
               TextAlignment alignment = TextAlignment::MiddleCenter);

// A world object with a sprite.
GameObject& Sprite(Scene& scene, GameObject* parent, std::string name, Vec3 position, PicturePtr picture,
                   int sortingOrder);

}  // namespace build
}  // namespace wordfill
