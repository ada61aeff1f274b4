#include "engine/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/raster/PictureRasterising.h"
#include "engine/raster/PreparedPictures.h"
#include "engine/sdl/RasterWorkers.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
// Textures unused this many frames are freed (ten seconds at 60 fps).
constexpr int64_t kUnusedFrames = 600;

// Pictures with the same non-empty key share textures, so different content needs a different key.
// Without a key, a copy at another address counts as another picture.
std::string KeyOf(const Picture& picture) {
    if (!picture.key.empty()) return picture.key;
    // Pictures without a key are cached by identity.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "@%p", static_cast<const void*>(&picture));
    return buffer;
}

// Four bytes a pixel, so 256 x 256 takes 262144. Widened before multiplying, so the product is not
// formed in int.
size_t BytesOf(int width, int height) {
    return size_t(width) * size_t(height) * 4;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // A renderer may report 0 for no stated limit; the default maximum then stays. The smaller of
    // the two limits serves for both sides.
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
    for (auto& [key, job] : pending_) job.image.wait();
    pending_.clear();
    pictures_.clear();
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    opaque_.clear();
    pixels_.clear();
    uploadOf_.clear();
    drawers_.clear();
    bytes_ = 0;
    DropSpares(true);
}

SDL_Texture* TextureCache::TakeTexture(int width, int height) {
    if (auto it = spare_.find({width, height}); it != spare_.end()) {
        SDL_Texture* texture = it->second.first;
        spare_.erase(it);
        spareBytes_ -= BytesOf(width, height);
        ++reused_;
        return texture;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) ++created_;
    return texture;
}

void TextureCache::GiveBack(SDL_Texture* texture, int width, int height) {
    const size_t bytes = BytesOf(width, height);
    // A large one (a background) is seldom made again at the same size soon; and spares never
    // take the cache past its budget.
    if (bytes > kMaxSpareBytes / 4 || bytes_ + spareBytes_ + bytes > kMaxBytes) {
        SDL_DestroyTexture(texture);
        return;
    }
    spare_.emplace(std::pair{width, height}, std::pair{texture, frame_});
    spareBytes_ += bytes;
    // The ones let go longest ago go first.
    while (spareBytes_ > kMaxSpareBytes) {
        auto oldest = spare_.begin();
        for (auto it = spare_.begin(); it != spare_.end(); ++it) {
            if (it->second.second < oldest->second.second) oldest = it;
        }
        spareBytes_ -= BytesOf(oldest->first.first, oldest->first.second);
        SDL_DestroyTexture(oldest->second.first);
        spare_.erase(oldest);
    }
}

void TextureCache::DropSpares(bool all) {
    for (auto it = spare_.begin(); it != spare_.end();) {
        if (!all && frame_ - it->second.second <= kSpareFrames) {
            ++it;
            continue;
        }
        spareBytes_ -= BytesOf(it->first.first, it->first.second);
        SDL_DestroyTexture(it->second.first);
        it = spare_.erase(it);
    }
}

SDL_Texture* TextureCache::Upload(const std::string& name, PixelImage image, int width, int height) {
    if (image.width != width || image.height != height || image.pixels.size() != size_t(width) * size_t(height)) {
        Log("picture " + name + " changed its image size while drawing; drawn empty");
        image = PixelImage(width, height, 0);
    }
    // Room is made first, so the cache never holds more than its budget (unless this frame's
    // drawings alone need more).
    // With workers the room is made from textures that neither this frame nor the last drew (the
    // rest of this frame may still ask for those), and at the end of the frame.
    if (bytes_ + spareBytes_ + BytesOf(width, height) > kMaxBytes) DropSpares(true);
    if (!Async() && bytes_ + BytesOf(width, height) > kMaxBytes) Evict(BytesOf(width, height));
    if (Async() && bytes_ + BytesOf(width, height) > kMaxBytes)
        EvictAfterFrame(BytesOf(width, height), frame_ - 1);
    // Every pixel of a spare texture is replaced: it shows nothing of its previous picture.
    SDL_Texture* texture = TakeTexture(width, height);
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
    uploadOf_[texture] = ++uploads_;
    ++rasterised_;
    bytes_ += BytesOf(width, height);
    peakBytes_ = std::max(peakBytes_, bytes_ + spareBytes_);
    return texture;
}

SDL_Texture* TextureCache::Rasterise(const Picture& picture, int width, int height) {
    // Pixels prepared ahead (several pictures at once, see PreparedPictures) are taken as they are.
    std::optional<PixelImage> prepared = PreparedPictures::Instance().Take(picture, width, height);
    if (!prepared) {
        ++rasterisedHere_;
        if (rasterisedHereObserver_) rasterisedHereObserver_(picture.key, width, height);
    }
    PixelImage image = prepared ? std::move(*prepared) : RasterisePicture(picture, width, height);
    return Upload(picture.key, std::move(image), width, height);
}

// The first call starts the job and later calls poll it. The worker makes only pixels; the texture
// is created on the calling thread, where SDL's renderer has to be used.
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
    // A wait of zero only asks whether the job is done, so the frame never blocks here.
    if (job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    // A future gives its result once, so the job is removed with it. If the upload then fails, the
    // next request starts a new one.
    PixelImage image = job->second.get();
    settling_.erase(job);
    SDL_Texture* texture = Upload(picture.key, std::move(image), std::get<1>(exact), std::get<2>(exact));
    if (!texture) return nullptr;
    textures_[exact] = {texture, frame_};
    return texture;
}

// Rasterises on the calling thread and stores the result. A failure is not remembered, so the next
// request tries again.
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
    // The map sorts by name, then width, then height, so a picture's sizes lie side by side and
    // {key, 0, 0} comes before all of them.
    for (auto it = textures_.lower_bound({key, 0, 0}); it != textures_.end() && std::get<0>(it->first) == key;
         ++it) {
        const int haveWidth = std::get<1>(it->first), haveHeight = std::get<2>(it->first);
        if (!render_size::CanStandIn(haveWidth, width) || !render_size::CanStandIn(haveHeight, height)) continue;
        // Shrinking a larger texture looks better than stretching a smaller one.
        const double ratio = double(haveWidth) / double(width);
        // Judged by width alone. For a wanted 100, a texture of 120 scores 0.2 and one of 80
        // scores 2 * (1.25 - 1) = 0.5, so the larger wins although both are 20 off.
        const double distance = ratio >= 1.0 ? ratio - 1.0 : 2.0 * (1.0 / ratio - 1.0);
        if (best == textures_.end() || distance < bestDistance) {
            best = it;
            bestDistance = distance;
        }
    }
    return best;
}

SDL_Texture* TextureCache::Use(std::map<Key, Entry>::iterator it, DrawerState& state) {
    it->second.lastUsedFrame = frame_;
    state.used = it->first;
    return it->second.texture;
}

std::map<TextureCache::Key, TextureCache::Entry>::iterator TextureCache::Nearest(const std::string& key,
                                                                                 int width, int height,
                                                                                 bool largerOnly) {
    // The smallest at least as large (shrunk it looks right); else the largest below.
    auto larger = textures_.end(), smaller = textures_.end();
    for (auto it = textures_.lower_bound({key, 0, 0}); it != textures_.end() && std::get<0>(it->first) == key;
         ++it) {
        const int haveWidth = std::get<1>(it->first), haveHeight = std::get<2>(it->first);
        if (haveWidth >= width && haveHeight >= height) {
            if (larger == textures_.end() || haveWidth < std::get<1>(larger->first)) larger = it;
        } else if (smaller == textures_.end() || haveWidth > std::get<1>(smaller->first)) {
            smaller = it;
        }
    }
    return larger != textures_.end() || largerOnly ? larger : smaller;
}

SDL_Texture* TextureCache::Obtain(const Picture& picture, const Key& key, DrawerState& state,
                                  std::map<Key, Entry>::iterator meanwhile) {
    if (!Async()) {
        SDL_Texture* texture = Insert(picture, key);
        if (texture) state.used = key;
        return texture;
    }
    const int width = std::get<1>(key), height = std::get<2>(key);
    if (meanwhile == textures_.end()) meanwhile = Nearest(std::get<0>(key), width, height, false);
    auto job = pending_.find(key);
    if (job != pending_.end()) {
        // On its way: shown once ready, something else meanwhile, or waited for when there is
        // nothing else to show.
        if (meanwhile != textures_.end() &&
            job->second.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return Use(meanwhile, state);
        }
        PixelImage image = Finish(job->second);
        pending_.erase(job);
        SDL_Texture* texture = Upload(picture.key, std::move(image), width, height);
        if (!texture) return nullptr;
        textures_[key] = {texture, frame_};
        state.used = key;
        return texture;
    }
    if (meanwhile != textures_.end()) {
        pending_.emplace(key, Start(picture, width, height, false));
        return Use(meanwhile, state);
    }
    // Nothing of this picture to show: drawn here and now.
    SDL_Texture* texture = Insert(picture, key);
    if (texture) state.used = key;
    return texture;
}

TextureCache::Job TextureCache::Start(const Picture& picture, int width, int height, bool ahead) {
    RasterWorkers::Ticket<PixelImage> ticket = workers_->Rasterise(picture, width, height);
    return Job{std::move(ticket.result), std::move(ticket.job), ahead, frame_};
}

PixelImage TextureCache::Finish(Job& job) {
    if (workers_ && job.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) workers_->Hurry(job.ticket);
    return job.image.get();
}

void TextureCache::PrepareAhead(const Picture& picture, int width, int height) {
    // Also while the first frame is drawn: what it does not show is on its way for the next ones.
    if (!workers_ || !settleInBackground_ || picture.key.empty() || !picture.draw) return;
    Key key{picture.key, std::clamp(width, 1, maxTextureSize_), std::clamp(height, 1, maxTextureSize_)};
    // Only a picture with nothing to show for it: any size of it stands in for another while that
    // is drawn (and an animation caught halfway would be drawn ahead at a size it only passes).
    const auto texture = textures_.lower_bound({picture.key, 0, 0});
    if (texture != textures_.end() && std::get<0>(texture->first) == picture.key) return;
    const auto job = pending_.lower_bound({picture.key, 0, 0});
    if (job != pending_.end() && std::get<0>(job->first) == picture.key) return;
    // Being prepared for the first frame already (see PreparedPictures).
    if (PreparedPictures::Instance().Contains(picture.key, std::get<1>(key), std::get<2>(key))) return;
    pending_.emplace(key, Start(picture, std::get<1>(key), std::get<2>(key), true));
}

void TextureCache::ClaimAhead(const Key& exact) {
    const std::string& name = std::get<0>(exact);
    const auto ofPicture = [&](std::map<Key, Job>::iterator it) {
        return it != pending_.end() && std::get<0>(it->first) == name;
    };
    const auto take = [&](std::map<Key, Job>::iterator it) {
        const Key key = it->first;
        PixelImage image = Finish(it->second);
        pending_.erase(it);
        if (SDL_Texture* texture = Upload(name, std::move(image), std::get<1>(key), std::get<2>(key))) {
            textures_[key] = {texture, frame_};
        }
    };
    // The very size, drawn ahead: taken, once it is done.
    if (auto it = pending_.find(exact); it != pending_.end() && it->second.ahead) {
        take(it);
        return;
    }
    // Another size when there is nothing else of the picture to show: one that is done, or else
    // the first on its way.
    const auto first = textures_.lower_bound({name, 0, 0});
    if (first != textures_.end() && std::get<0>(first->first) == name) return;
    auto waitFor = pending_.end();
    for (auto it = pending_.lower_bound({name, 0, 0}); ofPicture(it); ++it) {
        if (!it->second.ahead) continue;
        if (it->second.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            take(it);
            return;
        }
        if (waitFor == pending_.end()) waitFor = it;
    }
    if (waitFor != pending_.end()) take(waitFor);
}

SDL_Texture* TextureCache::Get(const Picture& picture, int width, int height, const void* drawer) {
    width = std::clamp(width, 1, maxTextureSize_);
    height = std::clamp(height, 1, maxTextureSize_);
    std::string key = KeyOf(picture);
    DrawerState& state = drawers_[drawer];
    const bool steady = state.size.Observe(width, height, frame_);

    Key exact{std::move(key), width, height};
    if (auto it = textures_.find(exact); it != textures_.end()) return Use(it, state);
    if (Async() && !picture.key.empty()) pictures_.try_emplace(picture.key, picture);
    // Prepared for this very frame (the first, see PreparedPictures): taken as it is.
    if (PreparedPictures::Instance().Contains(std::get<0>(exact), width, height)) {
        if (SDL_Texture* texture = Insert(picture, exact)) {
            state.used = exact;
            return texture;
        }
    }
    // What was drawn ahead of this picture becomes a texture now that a frame shows it.
    if (Async() && !pending_.empty()) {
        ClaimAhead(exact);
        if (auto it = textures_.find(exact); it != textures_.end()) return Use(it, state);
    }
    const std::string& name = std::get<0>(exact);
    if (steady) {
        // Settled after an animation: the stand-in it was drawn with keeps serving while this
        // frame's exact rasterisations are used up (or, with workers, until its own is drawn).
        const bool hasStandIn = std::get<0>(state.used) == name && textures_.count(state.used) != 0;
        if (!workers_ && hasStandIn && settleInBackground_ && width * height >= kBackgroundPixels) {
            if (SDL_Texture* texture = SettleInBackground(picture, exact)) {
                state.used = exact;
                return texture;
            }
            return Use(textures_.find(state.used), state);
        }
        if (!Async() && hasStandIn && upgradesThisFrame_ >= render_size::kUpgradesPerFrame) {
            if (auto it = textures_.find(state.used); it != textures_.end()) return Use(it, state);
        }
        if (hasStandIn) ++upgradesThisFrame_;
        return Obtain(picture, exact, state, hasStandIn ? textures_.find(state.used) : textures_.end());
    }
    if (auto it = StandIn(name, width, height); it != textures_.end()) return Use(it, state);
    // An animation shows what there is as long as it can be shrunk to the size: a new size made
    // for a few frames costs more than it shows.
    if (Async()) {
        auto it = Nearest(name, width, height, true);
        // Far larger, it would shimmer shrunk without mipmaps.
        if (it != textures_.end() && std::get<1>(it->first) <= kMaxShrink * width) return Use(it, state);
    }
    // Nothing close: one rasterisation at the ladder step above the wanted size, which the
    // sizes around it will share.
    const int longest = std::max(width, height);
    const double scale = double(render_size::StepAtLeast(longest)) / double(longest);
    Key step{name, std::clamp(int(std::lround(width * scale)), 1, maxTextureSize_),
             std::clamp(int(std::lround(height * scale)), 1, maxTextureSize_)};
    if (auto it = textures_.find(step); it != textures_.end()) return Use(it, state);
    return Obtain(picture, step, state, textures_.end());
}

void TextureCache::DropStalePending() {
    // A size asked for during play and not asked again once drawn (the drawing went away or moved
    // on) is let go; pictures drawn ahead wait for their frame, the oldest going past a budget.
    size_t aheadBytes = 0;
    std::vector<std::pair<int64_t, Key>> ahead;
    for (auto it = pending_.begin(); it != pending_.end();) {
        const bool ready = it->second.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // Drawn ahead of a picture that got a texture meanwhile (the first frame drew it): no
        // frame will claim it.
        const auto texture = textures_.lower_bound({std::get<0>(it->first), 0, 0});
        const bool drawnSince = texture != textures_.end() && std::get<0>(texture->first) == std::get<0>(it->first);
        if (ready && (!it->second.ahead || drawnSince) && frame_ - it->second.frame > kStalePendingFrames) {
            it = pending_.erase(it);
            continue;
        }
        if (it->second.ahead) {
            aheadBytes += BytesOf(std::get<1>(it->first), std::get<2>(it->first));
            if (ready) ahead.emplace_back(it->second.frame, it->first);
        }
        ++it;
    }
    std::sort(ahead.begin(), ahead.end());
    for (const auto& [frame, key] : ahead) {
        if (aheadBytes <= kMaxAheadBytes) break;
        aheadBytes -= BytesOf(std::get<1>(key), std::get<2>(key));
        pending_.erase(key);
    }
}

void TextureCache::Release(std::map<Key, Entry>::iterator it) {
    bytes_ -= BytesOf(std::get<1>(it->first), std::get<2>(it->first));
    opaque_.erase(it->second.texture);
    pixels_.erase(it->second.texture);
    uploadOf_.erase(it->second.texture);
    GiveBack(it->second.texture, std::get<1>(it->first), std::get<2>(it->first));
    peakBytes_ = std::max(peakBytes_, bytes_ + spareBytes_);
    textures_.erase(it);
}

void TextureCache::Evict(size_t incoming) {
    // Least recently drawn first until well under the budget; this frame's textures stay.
    std::vector<std::pair<int64_t, Key>> byAge;
    for (const auto& [key, entry] : textures_) {
        if (entry.lastUsedFrame < frame_) byAge.emplace_back(entry.lastUsedFrame, key);
    }
    std::sort(byAge.begin(), byAge.end());
    // What was drawn a moment ago (the top bar behind a menu that is opening) goes only when the
    // budget cannot be kept otherwise: drawn again soon, it would be rasterised again.
    std::vector<Key> recent;
    for (const auto& [age, key] : byAge) {
        if (bytes_ + incoming <= kMaxBytes * 3 / 4) break;
        if (frame_ - age > kRecentFrames) {
            Release(textures_.find(key));
        } else {
            recent.push_back(key);
        }
    }
    // Then the largest first, and sizes that another size of the same picture can stand in for
    // before a picture's last texture.
    const auto onlyOne = [this](const Key& key) {
        auto it = textures_.lower_bound({std::get<0>(key), 0, 0});
        int count = 0;
        for (; it != textures_.end() && std::get<0>(it->first) == std::get<0>(key) && count < 2; ++it)
            ++count;
        return count < 2;
    };
    std::stable_sort(recent.begin(), recent.end(), [&](const Key& a, const Key& b) {
        const bool aOnly = onlyOne(a), bOnly = onlyOne(b);
        if (aOnly != bOnly) return bOnly;
        return BytesOf(std::get<1>(a), std::get<2>(a)) > BytesOf(std::get<1>(b), std::get<2>(b));
    });
    for (const Key& key : recent) {
        if (bytes_ + incoming <= kMaxBytes) break;
        if (auto it = textures_.find(key); it != textures_.end()) Release(it);
    }
}

void TextureCache::EvictAfterFrame(size_t incoming, int64_t keepSince) {
    // Sizes that another size of the same picture has replaced go first, then the least recently
    // drawn, what was drawn a moment ago (the top bar behind a menu) only when nothing else is left.
    std::unordered_map<std::string, int64_t> latest;
    for (const auto& [key, entry] : textures_) {
        int64_t& last = latest[std::get<0>(key)];
        last = std::max(last, entry.lastUsedFrame);
    }
    std::vector<std::tuple<int, int64_t, Key>> order;
    for (const auto& [key, entry] : textures_) {
        if (entry.lastUsedFrame >= keepSince) continue;
        const bool superseded = latest[std::get<0>(key)] > entry.lastUsedFrame;
        const bool recent = frame_ - entry.lastUsedFrame <= kRecentFrames;
        order.emplace_back(superseded ? 0 : recent ? 2 : 1, entry.lastUsedFrame, key);
    }
    std::sort(order.begin(), order.end());
    for (const auto& [rank, age, key] : order) {
        if (bytes_ + incoming <= kMaxBytes) break;
        auto it = textures_.find(key);
        const bool last = rank != 0;
        Release(it);
        // A picture drawn not long ago loses its last texture: it is drawn again ahead, so that
        // showing it again costs no frame.
        if (last && frame_ - age <= kUnusedFrames) {
            if (auto picture = pictures_.find(std::get<0>(key)); picture != pictures_.end()) {
                PrepareAhead(picture->second, std::get<1>(key), std::get<2>(key));
            }
        }
    }
}

void TextureCache::EndFrame() {
    // Pictures prepared for this frame that it did not ask for are not kept.
    PreparedPictures::Instance().ReleaseUnclaimed();
    if (Async() && bytes_ > kMaxBytes) EvictAfterFrame(0, frame_);
    ++frame_;
    upgradesThisFrame_ = 0;
    if (frame_ % 30 != 0) return;
    DropSpares(false);
    DropStalePending();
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
    // With workers, a size that a later drawing of the same picture has replaced goes after a
    // second: any size of a picture stands in while a new one is drawn, so one is enough to keep.
    std::unordered_map<std::string, int64_t> latest;
    if (Async()) {
        for (const auto& [key, entry] : textures_) {
            int64_t& last = latest[std::get<0>(key)];
            last = std::max(last, entry.lastUsedFrame);
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        const int64_t unused = frame_ - it->second.lastUsedFrame;
        const bool superseded = Async() && unused > kSupersededFrames &&
                                latest[std::get<0>(it->first)] > it->second.lastUsedFrame;
        if (unused > kUnusedFrames || superseded) {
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
