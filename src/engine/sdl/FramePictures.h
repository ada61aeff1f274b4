#pragma once

#include <vector>

#include "engine/raster/PreparedPictures.h"
#include "engine/sdl/Viewport.h"

namespace wordfill {

class Scene;

// The pictures SceneRenderer::Render would rasterise for the scene as it is now, each at the pixel
// size the texture cache would ask for (the same rules as SceneRenderer and TextureCache). Handed
// to PreparedPictures before a frame that shows many new pictures at once (the first), they are
// rasterised side by side instead of one after another.
std::vector<PreparedPictures::Request> PicturesOfFrame(const Scene& scene, const Viewport& viewport);

}  // namespace wordfill
