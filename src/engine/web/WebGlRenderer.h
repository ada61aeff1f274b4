#pragma once

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Picture.h"
#include "engine/web/GlTextureCache.h"
#include "engine/web/WebTextCache.h"

namespace wordfill {

class Scene;

// Draws a scene's draw list into the current WebGL 2 context as textured quads: pictures from our
// rasteriser at the pixel size they cover (uploaded once), text through stb_truetype, plain
// rectangles through a white texel, all tinted by the item's colour. The canvas is the game's
// screen, pixel for pixel.
class WebGlRenderer {
  public:
    WebGlRenderer(const std::string& regularFont, const std::string& boldFont);
    ~WebGlRenderer();
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // False when the shaders could not be made (logged); nothing is drawn then.
    bool Ready() const { return program_ != 0; }
    // Clears the canvas of `outputWidth` × `outputHeight` pixels and draws the scene.
    void Render(const Scene& scene, int outputWidth, int outputHeight);

    int LastItemCount() const { return lastItems_; }

  private:
    void Quad(unsigned int texture, const Rect& where, const Color& color, bool flipX, bool flipY);
    void DrawPicture(const DrawItem& item, const PicturePtr& picture);  // placed over item.rect
    void DrawText(const DrawItem& item);

    unsigned int program_ = 0;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    int rectLocation_ = -1;
    int uvLocation_ = -1;
    int screenLocation_ = -1;
    int colorLocation_ = -1;
    GlTexture white_;
    GlTextureCache textures_;
    WebTextCache texts_;
    PicturePtr particleDot_;
    std::vector<DrawItem> items_;
    int lastItems_ = 0;
};

}  // namespace wordfill
