#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace wordfill {

class GameObject;
class Scene;

// Where a finger must touch the screen (pixels, top-left origin) to hit things in the scene; the
// binary's scripted taps and the headless session's pointer share these.

// A world point through the scene's main camera; none when the scene has no camera.
std::optional<Vec2> ScreenPointOfWorld(const Scene& scene, Vec3 world);
// The middle of a UI element's rectangle on screen, or a world object's position through the camera.
std::optional<Vec2> ScreenPointOfObject(const Scene& scene, const GameObject& object);
// The first object (depth first, in child order) named `name` that is active in the hierarchy.
GameObject* FindActiveObject(const Scene& scene, std::string_view name);

}  // namespace wordfill
