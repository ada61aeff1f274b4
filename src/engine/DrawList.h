#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Picture.h"
#include "engine/TextAlignment.h"

namespace wordfill {

class Component;
class GameObject;
class OrthographicCamera;
class Scene;

// One thing to draw, already placed on the screen. The renderer draws the list in order.
struct DrawItem {
    enum class Kind {
        Sprite,    // picture (or a plain rectangle when none) over `rect`
        Particle,  // picture (or a soft dot when none) over `rect`
        Text,      // `text` at `fontSizePixels` aligned inside `rect` (a point for world text)
        Image,     // UI picture (or plain rectangle) over `rect`
    };
    Kind kind = Kind::Sprite;
    const GameObject* object = nullptr;
    const Component* source = nullptr;  // the renderer, label, image or particle system
    PicturePtr picture;
    const std::string* text = nullptr;  // Text only; valid until the scene changes
    float fontSizePixels = 0.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;
    bool breakLongWords = false;
    bool bold = false;
    float lineSpacing = 1.0f;
    Rect rect;    // screen pixels, top-left origin
    Color color;  // final colour, group alpha and button tint included
    bool flipX = false;
    bool flipY = false;
    bool preserveAspect = false;
    int sortingOrder = 0;  // of the renderer, or of the canvas for UI items
    bool ui = false;
    // At rest only: a picture the game is about to give the sprite (the next background), drawn
    // ahead even when it is as large as the screen.
    bool upcoming = false;
};

// Everything visible, back to front, for the scene's screen and the given camera (its main
// camera when nullptr; without a camera, world items are left out). World renderers (sprites,
// world text, particles) and canvases are merged by sorting order, lower first; on equal orders
// world items come first; among equals, hierarchy order. A canvas draws its elements in
// hierarchy order (parents behind children); particle systems under a canvas are drawn with it
// (placed through the camera), sprites and world text under a canvas are not drawn. Items wholly off the screen or fully transparent
// are left out.
std::vector<DrawItem> BuildDrawList(const Scene& scene, const OrthographicCamera* camera = nullptr);
// The same, appending into `items` (cleared first) to reuse its storage.
void BuildDrawList(const Scene& scene, const OrthographicCamera* camera, std::vector<DrawItem>& items);

// What every picture and text of the scene would draw at rest, shown or not: inactive objects and
// disabled components included, at any opacity, on the screen or off it, a zero scale (something
// about to grow in) taken as one; particles left out. The backend prepares these ahead of the
// frames that show them; the list is not drawn.
std::vector<DrawItem> BuildRestLook(const Scene& scene, const OrthographicCamera* camera = nullptr);
// The rest look in the order a backend draws it ahead: what is shown now first, then the rest; the
// small first, so that a level's tiles and texts are not queued behind a large picture of a menu
// that shows later.
std::vector<DrawItem> BuildRestLookInDrawingAheadOrder(const Scene& scene,
                                                       const OrthographicCamera* camera = nullptr);

}  // namespace wordfill
