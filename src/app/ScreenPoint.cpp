/*
 * Finds objects by name and turns world points and objects into screen pixels.
 */
#include "app/ScreenPoint.h"

#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace wordfill {

std::optional<Vec2> ScreenPointOfWorld(const Scene& scene, Vec3 world) {
    const OrthographicCamera* camera = scene.MainCamera();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
}

std::optional<Vec2> ScreenPointOfObject(const Scene& scene, const GameObject& object) {
    // A UI element is placed by its own screen rectangle, so it has a point even in a scene
    // without a camera.
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenRect().Center();
    return ScreenPointOfWorld(scene, object.WorldPosition());
}

GameObject* FindActiveObject(const Scene& scene, std::string_view name) {
    GameObject* found = nullptr;
    // The walk is not cut short; the test on found keeps the first match and ignores later ones.
    scene.ForEachObject([&](GameObject& object) {
        if (!found && object.IsActiveInHierarchy() && object.name == name) found = &object;
    });
    return found;
}

}  // namespace wordfill
