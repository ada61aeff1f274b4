#include "engine/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/raster/PictureRasterising.h"
#include "engine/raster/PreparedPictures.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
// Textures unused this many frames are freed (ten seconds at 60 fps).
constexpr int64_t kUnusedFrames = 600;
// Above this the oldest textures go first, whatever their age.
constexpr size_t kMaxBytes = size_t(384) << 20;
// A changing size may borrow a cached texture this much smaller or larger.
constexpr float kBorrowSmaller = 0.8f;
constexpr float kBorrowLarger = 1.5f;

std::string KeyOf(const Picture& picture) {
    if (!picture.key.empty()) return picture.key;
    // Pictures without a key are cached by identity.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "@%p", static_cast<const void*>(&picture));
    return buffer;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
}

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    drawers_.clear();
    bytes_ = 0;
}

SDL_Texture* TextureCache::Rasterise(const Picture& picture, int width, int height) {
    // Pixels prepared ahead (several pictures at once, see PreparedPictures) are taken as they are.
    std::optional<PixelImage> prepared = PreparedPictures::Instance().Take(picture, width, height);
    PixelImage image = prepared ? std::move(*prepared) : RasterisePicture(picture, width, height);
    if (image.width != width || image.height != height ||
        image.pixels.size() != size_t(width) * size_t(height)) {
        Log("picture " + picture.key + " changed its image size while drawing; drawn empty");
        image = PixelImage(width, height, 0);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log("picture " + picture.key + ": no texture of " + std::to_string(width) + "x" +
            std::to_string(height) + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++rasterised_;
    bytes_ += size_t(width) * size_t(height) * 4;
    return texture;
}

TextureCache::Entry* TextureCache::Nearby(const std::string& key, int width, int height) {
    Entry* best = nullptr;
    float bestDistance = 0.0f;
    for (auto it = textures_.lower_bound({key, 0, 0}); it != textures_.end() && std::get<0>(it->first) == key;
         ++it) {
        const float ratioX = float(std::get<1>(it->first)) / float(width);
        const float ratioY = float(std::get<2>(it->first)) / float(height);
        if (ratioX < kBorrowSmaller || ratioX > kBorrowLarger || ratioY < kBorrowSmaller ||
            ratioY > kBorrowLarger) {
            continue;
        }
        const float distance = std::abs(ratioX - 1.0f) + std::abs(ratioY - 1.0f);
        if (!best || distance < bestDistance) {
            best = &it->second;
            bestDistance = distance;
        }
    }
    return best;
}

SDL_Texture* TextureCache::Get(const Picture& picture, int width, int height, const void* drawer) {
    width = std::clamp(width, 1, maxTextureSize_);
    height = std::clamp(height, 1, maxTextureSize_);
    const std::string key = KeyOf(picture);
    DrawerState& state = drawers_[drawer];
    const bool sizeChanging =
        state.lastFrame >= frame_ - 1 && (state.width != width || state.height != height);
    state = {width, height, frame_};

    if (auto it = textures_.find({key, width, height}); it != textures_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.texture;
    }
    if (sizeChanging) {
        if (Entry* borrowed = Nearby(key, width, height)) {
            borrowed->lastUsedFrame = frame_;
            return borrowed->texture;
        }
    }
    SDL_Texture* texture = Rasterise(picture, width, height);
    if (!texture) return nullptr;
    textures_[{key, width, height}] = {texture, frame_};
    if (bytes_ > kMaxBytes) Evict();
    return texture;
}

void TextureCache::Evict() {
    // Oldest first until well under the limit; this frame's textures stay.
    std::vector<std::pair<int64_t, Key>> byAge;
    for (const auto& [key, entry] : textures_) {
        if (entry.lastUsedFrame < frame_) byAge.emplace_back(entry.lastUsedFrame, key);
    }
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (bytes_ <= kMaxBytes * 3 / 4) break;
        auto it = textures_.find(key);
        bytes_ -= size_t(std::get<1>(key)) * size_t(std::get<2>(key)) * 4;
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
}

void TextureCache::EndFrame() {
    // Pictures prepared for this frame that it did not ask for are not kept.
    PreparedPictures::Instance().ReleaseUnclaimed();
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > kUnusedFrames) {
            bytes_ -= size_t(std::get<1>(it->first)) * size_t(std::get<2>(it->first)) * 4;
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = drawers_.begin(); it != drawers_.end();) {
        it = (frame_ - it->second.lastFrame > kUnusedFrames) ? drawers_.erase(it) : std::next(it);
    }
}

}  // namespace wordfill
