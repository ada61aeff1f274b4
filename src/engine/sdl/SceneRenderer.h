#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/ChangedRegion.h"
#include "engine/DrawList.h"
#include "engine/Picture.h"
#include "engine/StaticLayer.h"
#include "engine/sdl/RasterWorkers.h"
#include "engine/sdl/SurfaceBlend.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/Viewport.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_FRect;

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
    int fromStaticLayer = 0;  // items copied with the static layer instead of drawn one by one
    bool staticLayerRedrawn = false;
    // Output pixels drawn over (the whole output, or the boxes that changed) and the items drawn.
    int64_t pixelsRedrawn = 0;
    int boxesRedrawn = 0;
    int itemsDrawn = 0;
    bool wholeFrame = true;
};

// Draws a scene with an SDL renderer (a window's or a software one): the world through the main
// camera and the canvases in screen space, merged by sorting order (see BuildDrawList), with
// tints, group opacity and button tints. Pictures are rasterised at the pixel size they cover on
// the output, so they stay sharp at any density; text goes through SDL2_ttf and its cache.
// On a software renderer what has not moved for a few frames (background, board, top bar) is
// kept drawn in one opaque texture, the static layer, and copied whole; only what changes is
// drawn item by item. Opaque pictures at full opacity are copied without blending.
// Offscreen, the frame drawn last is kept: only the boxes where the draw list changed since (see
// ChangedRegion) are drawn again, each clipped to its box, from the static layer or the
// background up; a frame where nothing changed touches no pixel. Nothing else may draw into the
// output between frames (or ForgetLastFrame is called).
// Whenever the scene's objects change (a level is built, a menu is about to be shown), every
// picture and text of the scene at rest (see BuildRestLook) is drawn ahead on worker threads, and
// the caches draw on them what they would otherwise draw in the frame (see TextureCache, TextCache).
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
    const StretchBlender& Stretches() const { return stretcher_; }

    // Whether the static layer is used (on by default for software renderers only, where
    // every copied pixel costs the CPU).
    void SetStaticLayerEnabled(bool enabled);
    // Whether pictures and texts are drawn ahead and on worker threads (on by default). Off, each
    // is drawn in the frame that first needs it, so that two renderers of the same frames draw
    // every frame alike.
    void SetDrawingAhead(bool enabled);
    // Whether an offscreen frame redraws only where it changed (on by default offscreen).
    void SetPartialRedrawEnabled(bool enabled);
    // Something else drew into the output: the next frame is drawn whole.
    void ForgetLastFrame() { changed_.Forget(); }

  private:
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // What an item is drawn with, looked up before anything is drawn.
    struct Resolved {
        Rect where;                        // on the output
        std::optional<Rect> whole;         // where the whole picture lies when only a part is drawn
        SDL_Texture* texture = nullptr;    // a picture's
        int width = 0, height = 0;         // the pixel size the picture is rasterised at
        const TextTexture* text = nullptr;
        TextStyle style;                   // a text's, as asked
        float wantedPixels = 0.0f;
        bool fill = false;                 // a plain rectangle
    };
    void Resolve(const DrawItem& item, const Viewport& viewport, Resolved& out);
    void Draw(const DrawItem& item, const Resolved& resolved);
    void DrawPicture(const DrawItem& item, const Resolved& resolved);
    // Blends a kept copy of a texture's pixels straight into the offscreen output when that is
    // the same and faster; false when SDL must draw it.
    bool BlendDirectly(const uint32_t* pixels, int width, int height, const SDL_FRect& rect, uint8_t r, uint8_t g,
                       uint8_t b, uint8_t a);
    // The same for a kept texture stretched over `rect`.
    bool StretchDirectly(const PixelImage& image, SDL_Texture* texture, const SDL_FRect& rect, uint8_t r, uint8_t g,
                         uint8_t b, uint8_t a);
    void DrawText(const DrawItem& item, const Resolved& resolved);
    void FillRect(const Rect& where, const Color& color);
    // A translucent fill on whole pixels blended into the static layer while it is drawn, as SDL
    // would blend it; false when SDL must draw it.
    bool BlendFillIntoLayer(const Rect& where, const Color& color);
    // The bars, the background colour (unless the first item covers it opaquely) and items
    // [0, count), clipped to the screen.
    void DrawBase(const Rect& screen, const Color& background, size_t count);
    // Items [from, to) clipped to the screen.
    void DrawRange(size_t from, size_t to);
    // One changed box of the kept frame drawn again: the layer's pixels there (or the background),
    // then every item from `first` on that reaches into it.
    void DrawBox(const PixelBox& box, SDL_Texture* layer, size_t first, const Rect& screen, const Color& background);
    void Describe(const DrawItem& item, const Resolved& resolved, ChangedRegion::Footprint& out) const;
    bool CoversOpaquely(const DrawItem& item, const Resolved& resolved, const Rect& screen) const;
    SDL_Texture* StaticLayerTexture(int width, int height);
    // The part of a picture drawn 1:1 that the screen shows, as a picture of its own, when the
    // picture reaches far past the screen (the backgrounds): a texture of the screen's size instead
    // of the whole. nullptr when the whole is drawn (it fits, it is flipped, or it moves).
    const Picture* VisiblePart(const DrawItem& item, const PicturePtr& picture, const Rect& snapped,
                               int width, int height, PixelRect& visible);
    // That part, whether the drawing moves or not (nullptr when the whole is drawn); `where` gets
    // its place within the whole.
    const Picture* PartOf(const DrawItem& item, const PicturePtr& picture, const Rect& snapped, int width,
                          int height, PixelRect& visible, std::string* where);
    // Starts drawing the scene's rest look ahead when its objects changed since the last time.
    void PrepareAhead(const Scene& scene, const Viewport& viewport);

    SDL_Renderer* renderer_;
    // Before the caches: they wait for their workers' jobs when they go.
    RasterWorkers workers_;
    TextureCache textures_;
    TextCache texts_;
    PicturePtr particleDot_;
    std::vector<DrawItem> items_;
    std::vector<Resolved> resolved_;
    std::vector<const void*> looks_;
    RenderStats stats_;
    bool staticLayerEnabled_ = false;
    StaticLayerTracker staticLayer_;
    SDL_Texture* staticTexture_ = nullptr;
    // A band of the layer's pixels under a fill, read out to be blended.
    std::vector<uint32_t> layerPixels_;
    static constexpr size_t kLayerBandPixels = 64 * 1024;
    bool partialRedraw_ = false;
    ChangedRegion changed_;
    std::vector<ChangedRegion::Footprint> footprints_;
    std::vector<PixelBox> boxes_;
    // The offscreen surface the output is, for translucent fills blended directly (faster than
    // SDL's); nullptr for a window.
    SDL_Surface* outputSurface_ = nullptr;
    bool drawingLayer_ = false;
    StretchBlender stretcher_;
    PixelRect clip_;        // where items may draw: the screen
    PixelRect screenClip_;  // the screen, for this frame's items
    int staticWidth_ = 0;
    int staticHeight_ = 0;
    // Visible parts by key, and per drawer the part it showed last and when it last changed.
    struct VisiblePartState {
        std::string key;
        std::string place;  // where in the whole, whatever the picture
        int64_t changedFrame = 0;
        int64_t lastFrame = 0;
    };
    std::unordered_map<std::string, std::shared_ptr<Picture>> visibleParts_;
    std::unordered_map<const void*, VisiblePartState> visiblePartOf_;
    // Parts of pictures about to be shown (see DrawItem::upcoming), kept until they are.
    std::unordered_set<std::string> upcomingParts_;
    // A drawing whose visible part changed this recently is drawn whole (a new part every frame
    // would be a new picture every frame).
    static constexpr int64_t kMovingFrames = 30;
    int64_t frame_ = 0;
    static constexpr int kAheadEveryFrames = 10;
    bool drawingAhead_ = true;
    int framesSinceAhead_ = 0;
    const Scene* aheadScene_ = nullptr;
    uint64_t aheadTreeVersion_ = 0;
    Viewport aheadViewport_;
};

}  // namespace wordfill
