/*
 * Lists the pictures a scene is about to show, each with its pixel size, by walking the same draw
 * list and placement rules as the renderer.
 */
#include "engine/BackendDrawing.h"
#include "engine/sdl/FramePictures.h"

#include <optional>

#include "engine/DrawList.h"
#include "engine/Scene.h"

namespace wordfill {
std::vector<PreparedPictures::Request> PicturesOfFrame(const Scene& scene, const Viewport& viewport) {
    std::vector<PreparedPictures::Request> requests;
    for (const DrawItem& item : BuildDrawList(scene, scene.MainCamera())) {
        const bool picture = item.kind == DrawItem::Kind::Sprite || item.kind == DrawItem::Kind::Image ||
                             item.kind == DrawItem::Kind::Particle;
        // Plain fills and particles drawn as the renderer's built-in dot carry no picture, so
        // there is nothing to request.
        if (!picture || !item.picture) continue;
        // Placed as SceneRenderer places it, so the texture cache later asks for these very sizes.
        const std::optional<PicturePlacement> placement =
            PlacePicture(item, *item.picture, viewport.ToOutput(item.rect));
        if (placement) requests.push_back({item.picture, placement->width, placement->height});
    }
    return requests;
}

}  // namespace wordfill
