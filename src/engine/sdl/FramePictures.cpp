#include "engine/sdl/FramePictures.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawList.h"
#include "engine/Scene.h"

namespace wordfill {
namespace {

// As SceneRenderer draws a picture that keeps its aspect: fitted inside the rect, centred.
Rect FitAspect(const Rect& rect, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float scale = std::min(rect.width / picture.width, rect.height / picture.height);
    const float w = picture.width * scale, h = picture.height * scale;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

}  // namespace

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
