#include "engine/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "engine/raster/PictureRasterising.h"
#include "engine/raster/PreparedPictures.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
// Textures unused this many frames are freed (ten seconds at 60 fps).
constexpr int64_t kUnusedFrames = 600;

std::string KeyOf(const Picture& picture) {
    if (!picture.key.empty()) return picture.key;
    // Pictures without a key are cached by identity.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "@%p", static_cast<const void*>(&picture));
    return buffer;
}

size_t BytesOf(int width, int height) {
    return size_t(width) * size_t(height) * 4;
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
    for (auto& [key, job] : settling_) job.wait();
    settling_.clear();
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    opaque_.clear();
    pixels_.clear();
    drawers_.clear();
    bytes_ = 0;
}

SDL_Texture* TextureCache::Upload(const std::string& name, PixelImage image, int width, int height) {
    if (image.width != width || image.height != height || image.pixels.size() != size_t(width) * size_t(height)) {
        Log("picture " + name + " changed its image size while drawing; drawn empty");
        image = PixelImage(width, height, 0);
    }
    // Room is made first, so the cache never holds more than its budget (unless this frame's
    // drawings alone need more).
    if (bytes_ + BytesOf(width, height) > kMaxBytes) Evict(BytesOf(width, height));
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log("picture " + name + ": no texture of " + std::to_string(width) + "x" + std::to_string(height) + ": " +
            SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const bool opaque = std::all_of(image.pixels.begin(), image.pixels.end(),
                                    [](uint32_t pixel) { return (pixel >> 24) == 0xFFu; });
    if (opaque) opaque_.insert(texture);
    if (keepPixels_) pixels_[texture] = std::move(image);
    ++rasterised_;
    bytes_ += BytesOf(width, height);
    peakBytes_ = std::max(peakBytes_, bytes_);
    return texture;
}

SDL_Texture* TextureCache::Rasterise(const Picture& picture, int width, int height) {
    // Pixels prepared ahead (several pictures at once, see PreparedPictures) are taken as they are.
    std::optional<PixelImage> prepared = PreparedPictures::Instance().Take(picture, width, height);
    if (!prepared) ++rasterisedHere_;
    PixelImage image = prepared ? std::move(*prepared) : RasterisePicture(picture, width, height);
    return Upload(picture.key, std::move(image), width, height);
}

SDL_Texture* TextureCache::SettleInBackground(const Picture& picture, const Key& exact) {
    auto job = settling_.find(exact);
    if (job == settling_.end()) {
        // The picture is copied: the worker needs nothing of the caller's after this.
        settling_.emplace(exact, std::async(std::launch::async,
                                            [copy = picture, width = std::get<1>(exact), height = std::get<2>(exact)] {
                                                return RasterisePicture(copy, width, height);
                                            }));
        return nullptr;
    }
    if (job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    PixelImage image = job->second.get();
    settling_.erase(job);
    SDL_Texture* texture = Upload(picture.key, std::move(image), std::get<1>(exact), std::get<2>(exact));
    if (!texture) return nullptr;
    textures_[exact] = {texture, frame_};
    return texture;
}

SDL_Texture* TextureCache::Insert(const Picture& picture, const Key& key) {
    SDL_Texture* texture = Rasterise(picture, std::get<1>(key), std::get<2>(key));
    if (!texture) return nullptr;
    textures_[key] = {texture, frame_};
    return texture;
}

std::map<TextureCache::Key, TextureCache::Entry>::iterator TextureCache::StandIn(const std::string& key, int width,
                                                                                  int height) {
    auto best = textures_.end();
    double bestDistance = 0.0;
    for (auto it = textures_.lower_bound({key, 0, 0}); it != textures_.end() && std::get<0>(it->first) == key;
         ++it) {
        const int haveWidth = std::get<1>(it->first), haveHeight = std::get<2>(it->first);
        if (!render_size::CanStandIn(haveWidth, width) || !render_size::CanStandIn(haveHeight, height)) continue;
        // Shrinking a larger texture looks better than stretching a smaller one.
        const double ratio = double(haveWidth) / double(width);
        const double distance = ratio >= 1.0 ? ratio - 1.0 : 2.0 * (1.0 / ratio - 1.0);
        if (best == textures_.end() || distance < bestDistance) {
            best = it;
            bestDistance = distance;
        }
    }
    return best;
}

SDL_Texture* TextureCache::Get(const Picture& picture, int width, int height, const void* drawer) {
    width = std::clamp(width, 1, maxTextureSize_);
    height = std::clamp(height, 1, maxTextureSize_);
    std::string key = KeyOf(picture);
    DrawerState& state = drawers_[drawer];
    const bool steady = state.size.Observe(width, height, frame_);

    auto use = [&](std::map<Key, Entry>::iterator it) {
        it->second.lastUsedFrame = frame_;
        state.used = it->first;
        return it->second.texture;
    };
    Key exact{std::move(key), width, height};
    if (auto it = textures_.find(exact); it != textures_.end()) return use(it);
    const std::string& name = std::get<0>(exact);
    if (steady) {
        // Settled after an animation: the stand-in it was drawn with keeps serving while this
        // frame's exact rasterisations are used up.
        const bool hasStandIn = std::get<0>(state.used) == name && textures_.count(state.used) != 0;
        if (hasStandIn && settleInBackground_ && width * height >= kBackgroundPixels) {
            if (SDL_Texture* texture = SettleInBackground(picture, exact)) {
                state.used = exact;
                return texture;
            }
            return use(textures_.find(state.used));
        }
        if (hasStandIn && upgradesThisFrame_ >= render_size::kUpgradesPerFrame) {
            if (auto it = textures_.find(state.used); it != textures_.end()) return use(it);
        }
        if (hasStandIn) ++upgradesThisFrame_;
        SDL_Texture* texture = Insert(picture, exact);
        if (texture) state.used = exact;
        return texture;
    }
    if (auto it = StandIn(name, width, height); it != textures_.end()) return use(it);
    // Nothing close: one rasterisation at the ladder step above the wanted size, which the
    // sizes around it will share.
    const int longest = std::max(width, height);
    const double scale = double(render_size::StepAtLeast(longest)) / double(longest);
    Key step{name, std::clamp(int(std::lround(width * scale)), 1, maxTextureSize_),
             std::clamp(int(std::lround(height * scale)), 1, maxTextureSize_)};
    if (auto it = textures_.find(step); it != textures_.end()) return use(it);
    SDL_Texture* texture = Insert(picture, step);
    if (texture) state.used = step;
    return texture;
}

void TextureCache::Release(std::map<Key, Entry>::iterator it) {
    bytes_ -= BytesOf(std::get<1>(it->first), std::get<2>(it->first));
    opaque_.erase(it->second.texture);
    pixels_.erase(it->second.texture);
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void TextureCache::Evict(size_t incoming) {
    // Least recently drawn first until well under the budget; this frame's textures stay.
    std::vector<std::pair<int64_t, Key>> byAge;
    for (const auto& [key, entry] : textures_) {
        if (entry.lastUsedFrame < frame_) byAge.emplace_back(entry.lastUsedFrame, key);
    }
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (bytes_ + incoming <= kMaxBytes * 3 / 4) break;
        Release(textures_.find(key));
    }
}

void TextureCache::EndFrame() {
    // Pictures prepared for this frame that it did not ask for are not kept.
    PreparedPictures::Instance().ReleaseUnclaimed();
    ++frame_;
    upgradesThisFrame_ = 0;
    if (frame_ % 30 != 0) return;
    // Finished rasterisations nobody asked for again (the drawing went away meanwhile) are kept
    // like any texture, so their images do not wait here.
    for (auto it = settling_.begin(); it != settling_.end();) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        const Key key = it->first;
        PixelImage image = it->second.get();
        it = settling_.erase(it);
        if (textures_.count(key) != 0) continue;
        if (SDL_Texture* texture = Upload(std::get<0>(key), std::move(image), std::get<1>(key), std::get<2>(key))) {
            textures_[key] = {texture, frame_ - 1};
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > kUnusedFrames) {
            Release(it++);
        } else {
            ++it;
        }
    }
    for (auto it = drawers_.begin(); it != drawers_.end();) {
        it = (frame_ - it->second.size.LastFrame() > kUnusedFrames) ? drawers_.erase(it) : std::next(it);
    }
}

}  // namespace wordfill
