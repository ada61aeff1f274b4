#include "engine/BackendDrawing.h"
#include "engine/sdl/FramePictures.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawList.h"
#include "engine/Scene.h"

namespace wordfill {
std::vector<PreparedPictures::Request> PicturesOfFrame(const Scene& scene, const Viewport& viewport) {
    std::vector<PreparedPictures::Request> requests;
    for (const DrawItem& item : BuildDrawList(scene, scene.MainCamera())) {
        const bool picture = item.kind == DrawItem::Kind::Sprite || item.kind == DrawItem::Kind::Image ||
                             item.kind == DrawItem::Kind::Particle;
        if (!picture || !item.picture) continue;
        Rect where = viewport.ToOutput(item.rect);
        if (item.preserveAspect && item.kind != DrawItem::Kind::Particle) where = FitAspect(where, *item.picture);
        if (where.width <= 0.0f || where.height <= 0.0f) continue;
        requests.push_back({item.picture, std::max(1, int(std::lround(where.width))),
                            std::max(1, int(std::lround(where.height)))});
    }
    return requests;
}

}  // namespace wordfill
