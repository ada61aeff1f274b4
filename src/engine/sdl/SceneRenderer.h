#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Picture.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/Viewport.h"

struct SDL_Renderer;

namespace wordfill {

class FontLibrary;
class Scene;

// What the last frame drew.
struct RenderStats {
    int items = 0;
    int sprites = 0;
    int texts = 0;
    int images = 0;
    int particles = 0;
};

// Draws a scene with an SDL renderer (a window's or a software one): the world through the main
// camera and the canvases in screen space, merged by sorting order (see BuildDrawList), with
// tints, group opacity and button tints. Pictures are rasterised at the pixel size they cover on
// the output, so they stay sharp at any density; text goes through SDL2_ttf and its cache.
class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output, then draws the scene's screen into `viewport` (black bars around it).
    // Does not present.
    void Render(const Scene& scene, const Viewport& viewport);

    TextCache& Texts() { return texts_; }
    TextureCache& Textures() { return textures_; }
    const RenderStats& LastFrame() const { return stats_; }

  private:
    void DrawPicture(const DrawItem& item, const PicturePtr& picture, const Rect& where);
    void DrawText(const DrawItem& item, const Rect& where, float scale);
    void FillRect(const Rect& where, const Color& color);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    PicturePtr particleDot_;
    std::vector<DrawItem> items_;
    RenderStats stats_;
};

}  // namespace wordfill
