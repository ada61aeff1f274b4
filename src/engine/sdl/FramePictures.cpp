#include "engine/BackendDrawing.h"
#include "engine/sdl/FramePictures.h"

#include <cmath>
#include <optional>

#include "engine/DrawList.h"
#include "engine/Scene.h"
#include "engine/sdl/VisiblePicturePart.h"

namespace wordfill {
std::vector<PreparedPictures::Request> PicturesOfFrame(const Scene& scene, const Viewport& viewport) {
    std::vector<PreparedPictures::Request> requests;
    // The screen on the output, as SceneRenderer::Render clips it.
    const Rect screen = viewport.ToOutput({0, 0, float(scene.ScreenWidth()), float(scene.ScreenHeight())});
    const int screenX = int(std::lround(screen.x)), screenY = int(std::lround(screen.y));
    const int screenW = int(std::lround(screen.width)), screenH = int(std::lround(screen.height));
    for (const DrawItem& item : BuildDrawList(scene, scene.MainCamera())) {
        const bool picture = item.kind == DrawItem::Kind::Sprite || item.kind == DrawItem::Kind::Image ||
                             item.kind == DrawItem::Kind::Particle;
        if (!picture || !item.picture) continue;
        // Placed as SceneRenderer places it, so the texture cache later asks for these very sizes.
        const std::optional<PicturePlacement> placement =
            PlacePicture(item, *item.picture, viewport.ToOutput(item.rect));
        if (!placement) continue;
        // A background is drawn as the part of it the screen shows (see SceneRenderer::VisiblePart,
        // which shows the part in the first frame): that part is prepared, under its own key, and
        // not the whole, so a picture cache keeps and gives back only what the screen shows.
        if (const std::optional<VisiblePartPlace> part =
                PlaceVisiblePart(item, *item.picture, SnapToPixels(placement->where, placement->width, placement->height),
                                 placement->width, placement->height, screenX, screenY, screenW, screenH)) {
            requests.push_back({MakeVisiblePart(item.picture, placement->width, placement->height, *part), part->w,
                                part->h});
            continue;
        }
        requests.push_back({item.picture, placement->width, placement->height});
    }
    return requests;
}

}  // namespace wordfill
