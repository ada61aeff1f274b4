#include "engine/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/BackendDrawing.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/Scene.h"
#include "engine/raster/PictureRasterising.h"
#include "engine/raster/PreparedPictures.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SurfaceBlend.h"
#include "engine/sdl/VisiblePicturePart.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

// Rounds to the nearest byte after clamping: 0.5 becomes 128, and values above 1 become 255.
Uint8 Byte(float value) {
    return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

bool OnWholePixels(const Rect& r) {
    return std::floor(r.x) == r.x && std::floor(r.y) == r.y && std::floor(r.width) == r.width &&
           std::floor(r.height) == r.height;
}

// Every pixel drawing over `r` may touch: exactly its pixels when it lies on whole pixels, else
// one more all round (SDL rounds a fractional place either way).
PixelBox BoxOf(const Rect& r) {
    if (!(r.width > 0.0f && r.height > 0.0f)) return {};
    // Far off the output (or not a number): anything it may touch, the whole output.
    constexpr float kFar = 1 << 24;
    if (!(std::fabs(r.x) < kFar && std::fabs(r.y) < kFar && r.width < kFar && r.height < kFar)) {
        return {-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};
    }
    if (OnWholePixels(r)) return {int(r.x), int(r.y), int(r.XMax()), int(r.YMax())};
    return {int(std::floor(r.x)) - 1, int(std::floor(r.y)) - 1, int(std::ceil(r.XMax())) + 1,
            int(std::ceil(r.YMax())) + 1};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer),
      workers_(fonts),
      textures_(renderer),
      texts_(renderer, fonts),
      particleDot_(MakeParticleDot()) {
    textures_.UseWorkers(&workers_);
    texts_.UseWorkers(&workers_);
    SDL_RendererInfo info;
    outputSurface_ = OffscreenTarget::SurfaceOf(renderer_);
    textures_.KeepPixels(outputSurface_ != nullptr);
    partialRedraw_ = outputSurface_ != nullptr;
    texts_.KeepPixels(outputSurface_ != nullptr);
    staticLayerEnabled_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                          (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

SceneRenderer::~SceneRenderer() {
    // The caches wait for their workers' jobs as they go: only those already running are left.
    workers_.CancelQueued();
    if (staticTexture_) SDL_DestroyTexture(staticTexture_);
}

// Switching off frees the texture at once. Switching on creates nothing yet: StaticLayerTexture
// does so when Render first has items for the layer.
void SceneRenderer::SetStaticLayerEnabled(bool enabled) {
    staticLayerEnabled_ = enabled;
    staticLayer_.Drop();
    if (!enabled && staticTexture_) {
        SDL_DestroyTexture(staticTexture_);
        staticTexture_ = nullptr;
    }
}

void SceneRenderer::SetPartialRedrawEnabled(bool enabled) {
    partialRedraw_ = enabled && outputSurface_ != nullptr;
    changed_.Forget();
}

void SceneRenderer::SetDrawingAhead(bool enabled) {
    drawingAhead_ = enabled;
    textures_.UseWorkers(enabled ? &workers_ : nullptr);
    texts_.UseWorkers(enabled ? &workers_ : nullptr);
    if (!enabled) texts_.DropPending();
    aheadScene_ = nullptr;
}

void SceneRenderer::PrepareAhead(const Scene& scene, const Viewport& viewport) {
    if (!drawingAhead_) return;
    // Texts change without the tree changing (a caption set for the next level): looked at
    // again now and then.
    ++framesSinceAhead_;
    if (aheadScene_ == &scene && aheadTreeVersion_ == scene.TreeVersion() &&
        std::memcmp(&aheadViewport_, &viewport, sizeof viewport) == 0 &&
        framesSinceAhead_ < kAheadEveryFrames) {
        return;
    }
    framesSinceAhead_ = 0;
    upcomingParts_.clear();
    aheadScene_ = &scene;
    aheadTreeVersion_ = scene.TreeVersion();
    aheadViewport_ = viewport;
    // A picture as large as the screen is shown for long when it is shown at all (a background);
    // drawn ahead for nothing, it would cost more memory than its frame saves.
    const float screenPixels =
        float(scene.ScreenWidth()) * float(scene.ScreenHeight()) * viewport.scale * viewport.scale;
    const std::vector<DrawItem> rest = BuildRestLookInDrawingAheadOrder(scene, scene.MainCamera());
    // While the very first frame is drawn, only what is shown: the start's own pictures are being
    // prepared for it already (see PreparedPictures), the rest can wait for the next look.
    const bool first = textures_.RasterisedCount() == 0;
    for (const DrawItem& item : rest) {
        if (first && !(item.object && item.object->IsActiveInHierarchy())) continue;
        const Rect where = viewport.ToOutput(item.rect);
        if (item.kind == DrawItem::Kind::Text) {
            if (!item.text || item.text->empty()) continue;
            TextStyle style;
            const float wanted = item.fontSizePixels * viewport.scale;
            SetTextStyle(style, item, where, wanted);
            style.colour =
                uint32_t(Byte(item.color.r)) << 16 | uint32_t(Byte(item.color.g)) << 8 | Byte(item.color.b);
            texts_.PrepareAhead(*item.text, style);
            continue;
        }
        const PicturePtr& picture =
            item.kind == DrawItem::Kind::Particle && !item.picture ? particleDot_ : item.picture;
        if (!picture) continue;
        const std::optional<PicturePlacement> placement = PlacePicture(item, *picture, where);
        if (!placement) continue;
        if (float(placement->width) * float(placement->height) >= 0.75f * screenPixels) {
            // Except the picture the game is about to show there (the next background), as the
            // part of it the screen will show.
            if (!item.upcoming) continue;
            PixelRect visible;
            if (const Picture* part =
                    PartOf(item, picture, SnapToPixels(placement->where, placement->width, placement->height),
                           placement->width, placement->height, visible, nullptr)) {
                upcomingParts_.insert(part->key);
                textures_.PrepareAhead(*part, visible.w, visible.h);
            } else {
                textures_.PrepareAhead(*picture, placement->width, placement->height);
            }
            continue;
        }
        textures_.PrepareAhead(*picture, placement->width, placement->height);
    }
}

void SceneRenderer::FillRect(const Rect& where, const Color& color) {
    const bool whole = std::floor(where.x) == where.x && std::floor(where.y) == where.y &&
                       std::floor(where.width) == where.width && std::floor(where.height) == where.height;
    if (outputSurface_ && !drawingLayer_ && color.a < 1.0f && whole) {
        // A translucent fill (a menu's dimming) blended straight into the surface, after what
        // the renderer still holds queued: the same pixels, several times faster.
        const int x0 = std::max(int(where.x), clip_.x), y0 = std::max(int(where.y), clip_.y);
        const int x1 = std::min(int(where.XMax()), clip_.x + clip_.w), y1 = std::min(int(where.YMax()), clip_.y + clip_.h);
        if (x1 <= x0 || y1 <= y0) return;
        SDL_RenderFlush(renderer_);
        if (BlendFillArgb(outputSurface_, x0, y0, x1 - x0, y1 - y0, Byte(color.r), Byte(color.g), Byte(color.b),
                          Byte(color.a))) {
            return;
        }
    }
    if (outputSurface_ && drawingLayer_ && staticTexture_ && color.a < 1.0f && whole &&
        BlendFillIntoLayer(where, color)) {
        return;
    }
    // An opaque fill needs no blending, which the software renderer does much faster.
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_FRect rect = ToSdl(where);
    SDL_RenderFillRectF(renderer_, &rect);
}

bool SceneRenderer::BlendFillIntoLayer(const Rect& where, const Color& color) {
    // SDL's blended fill is several times slower than reading the pixels out, blending them with
    // the same arithmetic and writing them back (a dimming settling into the static layer). In
    // bands of rows: a small buffer, warm in the cache, instead of one of the whole screen.
    const int x0 = std::max(int(where.x), clip_.x), y0 = std::max(int(where.y), clip_.y);
    const int x1 = std::min(int(where.XMax()), clip_.x + clip_.w);
    const int y1 = std::min(int(where.YMax()), clip_.y + clip_.h);
    if (x1 <= x0 || y1 <= y0) return true;
    const int width = x1 - x0, pitch = width * 4;
    const int bandRows = std::max(1, int(kLayerBandPixels / size_t(width)));
    layerPixels_.resize(size_t(width) * size_t(std::min(bandRows, y1 - y0)));
    for (int top = y0; top < y1; top += bandRows) {
        const SDL_Rect band{x0, top, width, std::min(bandRows, y1 - top)};
        SDL_Surface* pixels = nullptr;
        bool done =
            SDL_RenderReadPixels(renderer_, &band, SDL_PIXELFORMAT_ARGB8888, layerPixels_.data(), pitch) == 0;
        if (done) {
            pixels = SDL_CreateRGBSurfaceWithFormatFrom(layerPixels_.data(), band.w, band.h, 32, pitch,
                                                        SDL_PIXELFORMAT_ARGB8888);
        }
        done = pixels && BlendFillArgb(pixels, 0, 0, band.w, band.h, Byte(color.r), Byte(color.g),
                                       Byte(color.b), Byte(color.a));
        if (pixels) SDL_FreeSurface(pixels);
        done = done && SDL_UpdateTexture(staticTexture_, &band, layerPixels_.data(), pitch) == 0;
        if (done) continue;
        // Nothing written yet: SDL draws the whole fill. Else SDL draws the rows not blended yet.
        if (top == y0) return false;
        Log(std::string("static layer: blending a fill by bands failed, SDL draws the rest: ") +
            SDL_GetError());
        const SDL_Rect rest{x0, top, width, y1 - top};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
        SDL_RenderFillRect(renderer_, &rest);
        return true;
    }
    return true;
}

void SceneRenderer::Resolve(const DrawItem& item, const Viewport& viewport, Resolved& out) {
    out = {};
    out.where = viewport.ToOutput(item.rect);
    if (item.kind == DrawItem::Kind::Text) {
        if (!item.text || item.text->empty()) return;
        out.wantedPixels = item.fontSizePixels * viewport.scale;
        TextStyle& style = out.style;
        SetTextStyle(style, item, out.where, out.wantedPixels);
        style.colour = uint32_t(Byte(item.color.r)) << 16 | uint32_t(Byte(item.color.g)) << 8 | Byte(item.color.b);
        out.text = texts_.Get(item.source, *item.text, style);
        return;
    }
    const PicturePtr& picture = item.kind == DrawItem::Kind::Particle && !item.picture ? particleDot_ : item.picture;
    if (!picture) {
        out.fill = true;
        return;
    }
    const std::optional<PicturePlacement> placement = PlacePicture(item, *picture, out.where);
    if (!placement) return;
    out.where = placement->where;
    out.width = placement->width;
    out.height = placement->height;
    PixelRect visible;
    if (const Picture* part = VisiblePart(item, picture, SnapToPixels(out.where, out.width, out.height),
                                          out.width, out.height, visible)) {
        out.whole = out.where;
        out.where = {float(visible.x), float(visible.y), float(visible.w), float(visible.h)};
        out.width = visible.w;
        out.height = visible.h;
        out.texture = textures_.Get(*part, out.width, out.height, item.source);
        return;
    }
    out.texture = textures_.Get(*picture, out.width, out.height, item.source);
}

const Picture* SceneRenderer::PartOf(const DrawItem& item, const PicturePtr& picture, const Rect& snapped,
                                     int width, int height, PixelRect& visible, std::string* where) {
    const std::optional<VisiblePartPlace> place = PlaceVisiblePart(
        item, *picture, snapped, width, height, screenClip_.x, screenClip_.y, screenClip_.w, screenClip_.h);
    if (!place) return nullptr;
    visible = {place->x, place->y, place->w, place->h};
    std::string key = picture->key + "@part " + place->place;
    auto found = visibleParts_.find(key);
    if (found == visibleParts_.end()) {
        found = visibleParts_.emplace(std::move(key), MakeVisiblePart(picture, width, height, *place)).first;
    }
    if (where) *where = place->place;
    return found->second.get();
}

const Picture* SceneRenderer::VisiblePart(const DrawItem& item, const PicturePtr& picture,
                                          const Rect& snapped, int width, int height, PixelRect& visible) {
    std::string place;
    const Picture* part = PartOf(item, picture, snapped, width, height, visible, &place);
    if (!part) return nullptr;
    // A drawing that moves is drawn whole until it holds still. Another picture in the same place
    // (the next background) has not moved: its part is shown at once.
    VisiblePartState& state = visiblePartOf_[item.source];
    const bool seenBefore = !state.key.empty() && state.lastFrame >= frame_ - 1;
    if (seenBefore && state.place != place) state.changedFrame = frame_;
    state.lastFrame = frame_;
    state.key = part->key;
    state.place = std::move(place);
    if (seenBefore && frame_ - state.changedFrame < kMovingFrames && state.changedFrame != 0) return nullptr;
    return part;
}

// Returns false when it has drawn nothing, and the caller must then copy through SDL. It declines
// while the static layer is being drawn, since the target is then a texture and not
// outputSurface_, and for copies without tint or fade, which need no modulation.
bool SceneRenderer::BlendDirectly(const uint32_t* pixels, int width, int height, const SDL_FRect& rect, Uint8 r,
                                  Uint8 g, Uint8 b, Uint8 a) {
    // SDL's software blitter is slowest when it modulates: a fading or tinted copy made 1:1 on
    // whole pixels is blended here instead, with its very arithmetic.
    if (!outputSurface_ || drawingLayer_ || !pixels || (r == 255 && g == 255 && b == 255 && a == 255)) return false;
    // No scaling or resampling is done here: a 100 × 40 image at x = 10.5, or one stretched to 101
    // × 40, goes to SDL.
    if (rect.w != float(width) || rect.h != float(height) || std::floor(rect.x) != rect.x ||
        std::floor(rect.y) != rect.y) {
        return false;
    }
    // Earlier items may still be queued in the renderer; drawn later, they would land on top of
    // this one.
    SDL_RenderFlush(renderer_);
    return BlendImageArgb(outputSurface_, {clip_.x, clip_.y, clip_.w, clip_.h}, pixels, width, height, int(rect.x),
                          int(rect.y), r, g, b, a, true);
}

bool SceneRenderer::StretchDirectly(const PixelImage& image, SDL_Texture* texture, const SDL_FRect& rect, Uint8 r,
                                    Uint8 g, Uint8 b, Uint8 a) {
    // A stand-in stretched over a size not drawn yet (a menu growing in) is blended here, with
    // SDL's own stretch and blend but no surface made and freed for it, where SDL would do the
    // same: blended, linearly filtered, wholly inside the clip, placed on the pixels SDL places it.
    if (!outputSurface_ || drawingLayer_ || rect.x < 0.0f || rect.y < 0.0f) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureScaleMode(texture, &scale) != 0 || scale != SDL_ScaleModeLinear) {
        return false;
    }
    const BlendClip where{int(rect.x), int(rect.y), int(rect.w), int(rect.h)};
    SDL_RenderFlush(renderer_);
    return stretcher_.Blend(outputSurface_, {clip_.x, clip_.y, clip_.w, clip_.h}, image.pixels.data(), image.width,
                            image.height, where, r, g, b, a, textures_.UploadOf(texture));
}

void SceneRenderer::DrawPicture(const DrawItem& item, const Resolved& resolved) {
    SDL_Texture* texture = resolved.texture;
    const Uint8 alpha = Byte(item.color.a);
    SDL_SetTextureColorMod(texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    // Opaque pixels at full opacity replace what is below: copying them without blending gives
    // the same pixels, much faster.
    SDL_SetTextureBlendMode(texture,
                            alpha == 255 && textures_.IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Made for this size, it is placed on whole pixels; otherwise it is stretched over its place.
    const bool madeForSize = textureWidth == resolved.width && textureHeight == resolved.height;
    const SDL_FRect rect =
        ToSdl(madeForSize ? SnapToPixels(resolved.where, resolved.width, resolved.height) : resolved.where);
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        const PixelImage* image = textures_.PixelsOf(texture);
        if (image && BlendDirectly(image->pixels.data(), image->width, image->height, rect, Byte(item.color.r),
                                   Byte(item.color.g), Byte(item.color.b), alpha)) {
            return;
        }
        if (image && !madeForSize && StretchDirectly(*image, texture, rect, Byte(item.color.r), Byte(item.color.g),
                                                     Byte(item.color.b), alpha)) {
            return;
        }
    }
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
    } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &rect, 0.0, nullptr, SDL_RendererFlip(flip));
    }
}

void SceneRenderer::DrawText(const DrawItem& item, const Resolved& resolved) {
    const TextTexture* text = resolved.text;
    // Rendered at whole pixel sizes (or at a step while the size animates), so the size it was
    // set at may differ from the size wanted.
    const SDL_FRect rect = ToSdl(
        PlaceText(resolved.where, text->width, text->height, resolved.wantedPixels, text->fontPixels, item.alignment));
    // The colour is baked in; a white rendering (while the colour changes) is tinted.
    const bool baked = text->colour == resolved.style.colour;
    // Text with its colour baked in is copied with 255 in each channel; tinting it again would
    // apply the colour twice and darken a grey of 128 to about 64.
    const Uint8 r = baked ? 255 : Byte(item.color.r), g = baked ? 255 : Byte(item.color.g),
                b = baked ? 255 : Byte(item.color.b), a = Byte(item.color.a);
    if (!text->pixels.empty() && BlendDirectly(text->pixels.data(), text->width, text->height, rect, r, g, b, a)) return;
    SDL_SetTextureColorMod(text->texture, r, g, b);
    SDL_SetTextureAlphaMod(text->texture, a);
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &rect);
}

void SceneRenderer::Describe(const DrawItem& item, const Resolved& resolved, ChangedRegion::Footprint& out) const {
    out.Describe(item);
    out.look = nullptr;
    out.lookVersion = 0;
    out.lookWidth = out.lookHeight = 0;
    out.box = {};
    out.clipsExactly = true;
    if (item.kind == DrawItem::Kind::Text) {
        const TextTexture* text = resolved.text;
        if (!text) return;
        // As DrawText places it.
        const Rect rect = PlaceText(resolved.where, text->width, text->height, resolved.wantedPixels,
                                    text->fontPixels, item.alignment);
        out.look = text->texture;
        out.lookVersion = uint64_t(uint32_t(text->fontPixels)) << 32 | text->colour;
        out.lookWidth = text->width;
        out.lookHeight = text->height;
        out.box = BoxOf(rect);
        out.clipsExactly = OnWholePixels(rect) && rect.width == float(text->width) && rect.height == float(text->height);
        return;
    }
    if (resolved.fill) {
        out.box = BoxOf(resolved.where);
        return;
    }
    if (!resolved.texture) return;
    // As DrawPicture places it.
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(resolved.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const bool madeForSize = textureWidth == resolved.width && textureHeight == resolved.height;
    const Rect rect = madeForSize ? SnapToPixels(resolved.where, resolved.width, resolved.height) : resolved.where;
    out.look = resolved.texture;
    out.lookVersion = textures_.UploadOf(resolved.texture);
    out.lookWidth = textureWidth;
    out.lookHeight = textureHeight;
    out.box = BoxOf(rect);
    out.clipsExactly = madeForSize && !item.flipX && !item.flipY && OnWholePixels(rect) &&
                       rect.width == float(textureWidth) && rect.height == float(textureHeight);
}

void SceneRenderer::Draw(const DrawItem& item, const Resolved& resolved) {
    ++stats_.itemsDrawn;
    if (item.kind == DrawItem::Kind::Text) {
        if (resolved.text) DrawText(item, resolved);
    } else if (resolved.fill) {
        FillRect(resolved.where, item.color);
    } else if (resolved.texture) {
        DrawPicture(item, resolved);
    }
}

bool SceneRenderer::CoversOpaquely(const DrawItem& item, const Resolved& resolved, const Rect& screen) const {
    if (item.kind == DrawItem::Kind::Text || item.color.a < 1.0f) return false;
    if (!resolved.fill && !(resolved.texture && textures_.IsOpaque(resolved.texture))) return false;
    // A part covers the screen exactly where its whole would.
    const Rect& r = resolved.whole ? *resolved.whole : resolved.where;
    return r.x <= screen.x && r.y <= screen.y && r.XMax() >= screen.XMax() && r.YMax() >= screen.YMax();
}

// Draws the bars, the background and the first `count` items into the current target, which is
// either the output or the static layer. The first item decides whether the background is needed,
// so it must be among those drawn.
void SceneRenderer::DrawBase(const Rect& screen, const Color& background, size_t count) {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (screen.x > 0.0f || screen.y > 0.0f || screen.XMax() < float(outputWidth) ||
        screen.YMax() < float(outputHeight)) {
        // Black bars where the screen does not reach.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // The background colour shows only where no opaque picture covers the whole screen.
    if (items_.empty() || !CoversOpaquely(items_.front(), resolved_.front(), screen)) FillRect(screen, background);
    // Nothing spills over the bars around the screen.
    clip_ = {int(std::lround(screen.x)), int(std::lround(screen.y)), int(std::lround(screen.width)),
             int(std::lround(screen.height))};
    // The same rectangle is kept twice: SDL clips its own drawing, and direct blends, which bypass
    // SDL, crop to clip_.
    const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (size_t i = 0; i < count; ++i) Draw(items_[i], resolved_[i]);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::DrawRange(size_t from, size_t to) {
    clip_ = screenClip_;
    const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (size_t i = from; i < to; ++i) Draw(items_[i], resolved_[i]);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::DrawBox(const PixelBox& box, SDL_Texture* layer, size_t first, const Rect& screen,
                            const Color& background) {
    clip_ = {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    if (layer) {
        SDL_RenderCopy(renderer_, layer, &clip, &clip);
    } else if (items_.empty() || !CoversOpaquely(items_.front(), resolved_.front(), screen)) {
        FillRect(screen, background);
    }
    // The kept footprints are this frame's (see ChangedRegion::Next).
    const std::vector<ChangedRegion::Footprint>& drawn = changed_.Frame();
    for (size_t i = first; i < items_.size(); ++i) {
        if (i < drawn.size() && !drawn[i].box.Intersects(box)) continue;
        Draw(items_[i], resolved_[i]);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    stats_.pixelsRedrawn += box.Area();
    ++stats_.boxesRedrawn;
}

SDL_Texture* SceneRenderer::StaticLayerTexture(int width, int height) {
    // The layer must match the output pixel for pixel, so a resized output needs a new texture.
    if (staticTexture_ && (staticWidth_ != width || staticHeight_ != height)) {
        SDL_DestroyTexture(staticTexture_);
        staticTexture_ = nullptr;
    }
    if (!staticTexture_) {
        staticTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!staticTexture_) {
            Log(std::string("static layer: no texture, drawing every item: ") + SDL_GetError());
            // Turned off for good, so a failing creation is not tried and logged on every frame;
            // SetStaticLayerEnabled can turn it on again.
            staticLayerEnabled_ = false;
            return nullptr;
        }
        // The layer already holds bars, background and items, so its copy replaces the output
        // instead of blending with it.
        SDL_SetTextureBlendMode(staticTexture_, SDL_BLENDMODE_NONE);
        staticWidth_ = width;
        staticHeight_ = height;
    }
    return staticTexture_;
}

void SceneRenderer::Render(const Scene& scene, const Viewport& viewport) {
    const Rect screen = viewport.ToOutput({0, 0, float(scene.ScreenWidth()), float(scene.ScreenHeight())});
    const OrthographicCamera* camera = scene.MainCamera();
    Color background = camera ? camera->backgroundColor : Color::Black();
    background.a = 1.0f;

    screenClip_ = {int(std::lround(screen.x)), int(std::lround(screen.y)), int(std::lround(screen.width)),
                   int(std::lround(screen.height))};
    PrepareAhead(scene, viewport);
    BuildDrawList(scene, camera, items_);
    stats_ = {};
    stats_.items = int(items_.size());
    // Every item's texture is looked up first, also for items the static layer shows, so the
    // caches keep them and a texture made anew (a size settled) is seen as a change.
    resolved_.resize(items_.size());
    looks_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        Resolve(item, viewport, resolved_[i]);
        looks_[i] = item.kind == DrawItem::Kind::Text ? static_cast<const void*>(resolved_[i].text)
                                                      : static_cast<const void*>(resolved_[i].texture);
        switch (item.kind) {
            case DrawItem::Kind::Sprite: ++stats_.sprites; break;
            case DrawItem::Kind::Image: ++stats_.images; break;
            case DrawItem::Kind::Particle: ++stats_.particles; break;
            case DrawItem::Kind::Text: ++stats_.texts; break;
        }
    }

    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const uint64_t frameLook =
        std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(&viewport), sizeof viewport)) ^
        (uint64_t(uint32_t(outputWidth)) << 32 | uint32_t(outputHeight)) ^
        (uint64_t(Byte(background.r)) << 16 | uint64_t(Byte(background.g)) << 8 | Byte(background.b)) *
            0x9e3779b97f4a7c15ull;
    // Offscreen, where nothing changed the frame kept from last time shows the right pixels.
    bool whole = true;
    if (partialRedraw_) {
        footprints_.resize(items_.size());
        for (size_t i = 0; i < items_.size(); ++i) Describe(items_[i], resolved_[i], footprints_[i]);
        const PixelBox screenBox{screenClip_.x, screenClip_.y, screenClip_.x + screenClip_.w,
                                 screenClip_.y + screenClip_.h};
        const uint64_t sceneLook = uint64_t(reinterpret_cast<uintptr_t>(&scene)) * 0xff51afd7ed558ccdull;
        whole = changed_.Next(footprints_, screenBox, frameLook ^ sceneLook, boxes_);
    }
    size_t first = 0;
    SDL_Texture* layer = nullptr;
    if (staticLayerEnabled_) {
        const StaticLayerTracker::Plan plan = staticLayer_.Next(items_, looks_, frameLook);
        layer = plan.items > 0 ? StaticLayerTexture(outputWidth, outputHeight) : nullptr;
        if (layer && plan.redraw) {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            if (SDL_SetRenderTarget(renderer_, layer) == 0) {
                drawingLayer_ = true;
                // Items added to a layer that still shows the leading ones are drawn over it.
                if (plan.kept > 0) {
                    DrawRange(plan.kept, plan.items);
                } else {
                    DrawBase(screen, background, plan.items);
                }
                drawingLayer_ = false;
                SDL_SetRenderTarget(renderer_, previous);
                stats_.staticLayerRedrawn = true;
            } else {
                Log(std::string("static layer: cannot draw into it: ") + SDL_GetError());
                layer = nullptr;
                staticLayer_.Drop();
            }
        }
        if (layer) {
            first = plan.items;
            stats_.fromStaticLayer = int(plan.items);
        }
    }
    stats_.wholeFrame = whole;
    if (!whole) {
        for (const PixelBox& box : boxes_) DrawBox(box, layer, first, screen, background);
    } else if (first == 0) {
        DrawBase(screen, background, items_.size());
        stats_.pixelsRedrawn = int64_t(outputWidth) * int64_t(outputHeight);
    } else {
        SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
        DrawRange(first, items_.size());
        stats_.pixelsRedrawn = int64_t(outputWidth) * int64_t(outputHeight);
    }
    textures_.EndFrame();
    texts_.EndFrame();
    // Parts of pictures no longer drawn are forgotten (their textures go with the cache's own).
    ++frame_;
    if (frame_ % 60 == 0) {
        for (auto it = visiblePartOf_.begin(); it != visiblePartOf_.end();) {
            it = frame_ - it->second.lastFrame > 60 ? visiblePartOf_.erase(it) : std::next(it);
        }
        for (auto it = visibleParts_.begin(); it != visibleParts_.end();) {
            const bool shown =
                upcomingParts_.count(it->first) != 0 ||
                std::any_of(visiblePartOf_.begin(), visiblePartOf_.end(),
                            [&](const auto& drawer) { return drawer.second.key == it->first; });
            it = shown ? std::next(it) : visibleParts_.erase(it);
        }
    }
}

}  // namespace wordfill
