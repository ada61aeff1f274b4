#include "engine/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/OrthographicCamera.h"
#include "engine/Scene.h"
#include "engine/raster/Painter.h"

namespace wordfill {
namespace {

Uint8 Byte(float value) {
    return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The soft round dot drawn for particles that have no picture of their own.
PicturePtr MakeParticleDot() {
    auto picture = std::make_shared<Picture>();
    picture->key = "engine/particle-dot";
    picture->draw = [](PixelImage& image) {
        raster::Painter painter(image);
        painter.FitUnits(1.0f, 1.0f);
        const raster::Rgba white{1, 1, 1, 1};
        painter.Fill(raster::Path::Circle({0.5f, 0.5f}, 0.5f),
                     raster::Paint::Radial(
                         {0.5f, 0.5f}, 0.5f, 0.5f,
                         {{0.0f, white}, {0.45f, white.WithAlpha(0.85f)}, {1.0f, white.WithAlpha(0.0f)}}));
    };
    return picture;
}

// A picture fitted inside `rect` with its own aspect, centred.
Rect FitAspect(const Rect& rect, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float scale = std::min(rect.width / picture.width, rect.height / picture.height);
    const float w = picture.width * scale, h = picture.height * scale;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), textures_(renderer), texts_(renderer, fonts), particleDot_(MakeParticleDot()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::FillRect(const Rect& where, const Color& color) {
    // An opaque fill needs no blending, which the software renderer does much faster.
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_FRect rect = ToSdl(where);
    SDL_RenderFillRectF(renderer_, &rect);
}

void SceneRenderer::DrawPicture(const DrawItem& item, const PicturePtr& picture, const Rect& where) {
    if (where.width <= 0.0f || where.height <= 0.0f) return;
    // The pixel size the picture covers on the output: rasterised at that size, it is drawn 1:1.
    const int width = std::max(1, int(std::lround(where.width)));
    const int height = std::max(1, int(std::lround(where.height)));
    SDL_Texture* texture = textures_.Get(*picture, width, height, item.source);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(item.color.a));
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    SDL_FRect rect = ToSdl(where);
    if (textureWidth == width && textureHeight == height) {
        // Made for this size: placed on whole pixels it is copied 1:1, sharp and without a
        // stretching pass.
        rect = {std::round(where.x + (where.width - float(width)) * 0.5f),
                std::round(where.y + (where.height - float(height)) * 0.5f), float(width), float(height)};
    }
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
    } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &rect, 0.0, nullptr, SDL_RendererFlip(flip));
    }
}

void SceneRenderer::DrawText(const DrawItem& item, const Rect& where, float scale) {
    if (!item.text || item.text->empty()) return;
    const float wantedPixels = item.fontSizePixels * scale;
    TextStyle style;
    style.fontPixels = int(std::lround(wantedPixels));
    style.bold = item.bold;
    style.wrapWidth = item.wrap && where.width > 0 ? int(std::floor(where.width)) : 0;
    style.horizontalPlace = HorizontalPlace(item.alignment);
    style.lineSpacingPercent = int(std::lround(item.lineSpacing * 100.0f));
    const TextTexture* text = texts_.Get(item.source, *item.text, style);
    if (!text) return;
    // Rendered at whole pixel sizes; a remainder of more than a few per cent (a label growing in
    // an animation) is made up by scaling, a smaller one is not worth the blur.
    float fit = style.fontPixels > 0 ? wantedPixels / float(style.fontPixels) : 1.0f;
    if (std::fabs(fit - 1.0f) < 0.04f) fit = 1.0f;
    const float w = float(text->width) * fit, h = float(text->height) * fit;
    const int horizontal = HorizontalPlace(item.alignment), vertical = VerticalPlace(item.alignment);
    const float x = horizontal < 0   ? where.x
                    : horizontal > 0 ? where.x + where.width - w
                                     : where.x + (where.width - w) * 0.5f;
    // Screen y grows downwards: "upper" is the rectangle's top.
    const float y = vertical > 0   ? where.y
                    : vertical < 0 ? where.y + where.height - h
                                   : where.y + (where.height - h) * 0.5f;
    SDL_SetTextureColorMod(text->texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(text->texture, Byte(item.color.a));
    const SDL_FRect rect =
        fit == 1.0f ? SDL_FRect{std::round(x), std::round(y), w, h} : SDL_FRect{x, y, w, h};
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &rect);
}

void SceneRenderer::Render(const Scene& scene, const Viewport& viewport) {
    const Rect screen = viewport.ToOutput({0, 0, float(scene.ScreenWidth()), float(scene.ScreenHeight())});
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (screen.x > 0.0f || screen.y > 0.0f || screen.XMax() < float(outputWidth) ||
        screen.YMax() < float(outputHeight)) {
        // Black bars where the screen does not reach.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    const OrthographicCamera* camera = scene.MainCamera();
    Color background = camera ? camera->backgroundColor : Color::Black();
    background.a = 1.0f;
    FillRect(screen, background);
    // Nothing spills over the bars around the screen.
    const SDL_Rect clip{int(std::lround(screen.x)), int(std::lround(screen.y)),
                        int(std::lround(screen.width)), int(std::lround(screen.height))};
    SDL_RenderSetClipRect(renderer_, &clip);

    BuildDrawList(scene, camera, items_);
    stats_ = {};
    stats_.items = int(items_.size());
    for (const DrawItem& item : items_) {
        const Rect where = viewport.ToOutput(item.rect);
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
            case DrawItem::Kind::Image: {
                ++(item.kind == DrawItem::Kind::Sprite ? stats_.sprites : stats_.images);
                if (!item.picture) {
                    FillRect(where, item.color);
                } else {
                    DrawPicture(item, item.picture,
                                item.preserveAspect ? FitAspect(where, *item.picture) : where);
                }
                break;
            }
            case DrawItem::Kind::Particle:
                ++stats_.particles;
                DrawPicture(item, item.picture ? item.picture : particleDot_, where);
                break;
            case DrawItem::Kind::Text:
                ++stats_.texts;
                DrawText(item, where, viewport.scale);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.EndFrame();
    texts_.EndFrame();
}

}  // namespace wordfill
