#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Picture.h"
#include "engine/web/GlTextureCache.h"
#include "engine/web/QuadBatch.h"
#include "engine/web/WebTextCache.h"

namespace wordfill {

class Scene;

// What the renderer did so far, for the frame-time figures and the browser tests.
struct WebRenderCounts {
    int64_t framesDrawn = 0;
    int64_t framesUnchanged = 0;   // the same quads as the frame before: not drawn again
    int64_t picturesInFrame = 0;   // rasterised inside a frame: nothing could stand in
    int64_t picturesAhead = 0;     // rasterised in idle time
    int64_t particlesInFrame = 0;  // a particle's picture, once, when first shown
    int64_t picturesFromCache = 0;     // read from the browser's picture cache instead of drawn
    int64_t picturesCacheRefused = 0;  // found there damaged or foreign: drawn anew
    int64_t picturesCacheSaved = 0;    // kept there for the next visit
    int64_t textsInFrame = 0;
    int64_t textsAhead = 0;
    int drawCalls = 0;  // of the last frame drawn
    int quads = 0;
    float redrawnShare = 0.0f;  // of the canvas, by the last frame drawn
    // Frames drawn in part that were checked against the whole frame (CheckNextPartialFrame), and
    // the pixels that differed between the two.
    int64_t partialFramesChecked = 0;
    int64_t partialFramePixelsDiffering = 0;
};

// Draws a scene's draw list into the current WebGL 2 context as textured quads: pictures from our
// rasteriser at the pixel size they cover, text through stb_truetype, plain rectangles through a
// white texel, all tinted by the item's colour, batched into one draw call per run of one texture.
// The canvas is the game's screen, pixel for pixel. Whatever the scene holds, shown or not, is
// prepared at its resting size in the page's idle time (DoIdleWork), so that the frames that show
// it only draw.
class WebGlRenderer {
  public:
    WebGlRenderer(const std::string& regularFont, const std::string& boldFont);
    ~WebGlRenderer();
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // False when the shaders could not be made (logged); nothing is drawn then.
    bool Ready() const { return program_ != 0; }
    // Draws the scene onto the canvas of `outputWidth` × `outputHeight` pixels: what changed since
    // the frame drawn last (the canvas keeps its pixels: preserveDrawingBuffer), or all of it when
    // not `canvasKept`. False when nothing changed, and nothing was drawn.
    bool Render(const Scene& scene, int outputWidth, int outputHeight, bool canvasKept = true);
    // Prepares pictures and texts for the frames to come within about `milliseconds`; true while
    // work is left.
    bool DoIdleWork(double milliseconds);
    // Before the first frame, while the page still reads the pictures kept from the last visit:
    // what the scene will show is queued and its texts (which need no kept picture) are rendered,
    // within about `milliseconds`.
    void PrepareBeforeFirstFrame(const Scene& scene, double milliseconds);
    bool HasIdleWork() const { return textures_.HasIdleWork() || texts_.HasIdleWork(); }

    // The next frame drawn in part is read back, drawn whole and read back again, and the two
    // compared (for the browser tests; it stalls that frame).
    void CheckNextPartialFrame() { checkPartial_ = true; }

    int LastItemCount() const { return lastItems_; }
    WebRenderCounts Counts() const;

  private:
    void AddQuad(const GlTexture& texture, const Rect& where, const Color& color, bool flipX, bool flipY);
    void DrawPicture(const DrawItem& item, const PicturePtr& picture);  // placed over item.rect
    void DrawText(const DrawItem& item);
    void PrepareAhead(const Scene& scene);

    unsigned int program_ = 0;
    int screenLocation_ = -1;
    GlTexture white_;
    GlTextureCache textures_;
    WebTextCache texts_;
    QuadBatch batch_;
    PicturePtr particleDot_;
    std::vector<DrawItem> items_;
    int lastItems_ = 0;
    // The frame last drawn: its background and size.
    Color lastBackground_;
    int lastWidth_ = 0, lastHeight_ = 0;
    int64_t framesDrawn_ = 0, framesUnchanged_ = 0;
    bool checkPartial_ = false;
    int64_t partialFramesChecked_ = 0, partialFramePixelsDiffering_ = 0;
    // The scene's resting look is looked at when its tree changes, and every few frames for texts
    // set without a change of the tree.
    const Scene* aheadScene_ = nullptr;
    uint64_t aheadTreeVersion_ = 0;
    int framesSinceAhead_ = 0;
};

}  // namespace wordfill
