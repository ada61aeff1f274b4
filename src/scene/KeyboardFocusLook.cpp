/*
 * Adds the keyboard component to the controller's object and gives it two focus markers: a world
 * sprite for the board and a framed image on a screen canvas of its own. Both pictures come from
 * the same band drawing at different sizes, and both markers start hidden.
 */
#include "scene/KeyboardFocusLook.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/KeyboardPlay.h"
#include "scene/GamePictures.h"
#include "scene/PictureDrawing.h"
#include "scene/SceneBuilding.h"

namespace wordfill {

using namespace drawing;

namespace {

// Above every menu, dialog and the video stand-in.
constexpr int kFocusCanvasOrder = 95;
// In front of a lifted tile (its face 15, letter 16, selection ring 17).
constexpr int kWorldRingOrder = 18;

// A light amber band between two dark edges: it reads on light and dark backgrounds alike.
void FocusBand(Painter& p, const DrawRect& outer, float radius, float thickness) {
    // The dark band goes down first; the amber one is inset by 2.5 and 5 thinner, so 2.5 of dark
    // stays visible on either side. A thickness of 14 leaves 9 of amber, so it must exceed 5.
    p.Fill(RoundedFrame(outer, radius, thickness), Hex(0x101828));
    const DrawRect inner{outer.x + 2.5f, outer.y + 2.5f, outer.width - 5.0f, outer.height - 5.0f};
    p.Fill(RoundedFrame(inner, radius - 2.5f, thickness - 5.0f), Hex(0xFFC21A));
}

PicturePtr WorldRingPicture() {
    // 100 drawing units per world unit, so the radius and thickness below are in hundredths.
    const float design = board_art::kTilePicture * 100.0f;
    return MakePicture("wf.focus.ring", board_art::kTilePicture, board_art::kTilePicture, design, design,
                       [](Painter& p, float w, float h) {
                           FocusBand(p, {1.0f, 1.0f, w - 2.0f, h - 2.0f}, 18.0f, 11.0f);
                       });
}

PicturePtr ButtonFramePicture() {
    return MakePicture("wf.focus.frame", 200.0f, 200.0f, 200.0f, 200.0f, [](Painter& p, float w, float h) {
        FocusBand(p, {1.0f, 1.0f, w - 2.0f, h - 2.0f}, 30.0f, 14.0f);
    });
}

}  // namespace

KeyboardPlay& BuildKeyboardFocus(Scene& scene, GameObject& controllerObject, gamecontroller& controller) {
    auto& keyboard = controllerObject.AddComponent<KeyboardPlay>();
    keyboard.controller = &controller;

    GameObject& ring = build::Sprite(scene, nullptr, "KeyboardFocusRing", {0.0f, 0.0f, -3.0f},
                                     WorldRingPicture(), kWorldRingOrder);
    ring.SetActive(false);
    keyboard.WorldRing = &ring;

    GameObject& canvas = build::ScreenCanvas(scene, "KeyboardFocusCanvas", kFocusCanvasOrder);
    GameObject& frame =
        build::Element(scene, canvas, "KeyboardFocusFrame", {0.0f, 0.0f}, {}, {100.0f, 100.0f}, {0.0f, 0.0f});
    build::Image(frame, ButtonFramePicture());
    // The canvas is hidden, not the frame, so showing the frame means activating its canvas.
    canvas.SetActive(false);
    keyboard.ButtonFrame = &frame;
    return keyboard;
}

}  // namespace wordfill
