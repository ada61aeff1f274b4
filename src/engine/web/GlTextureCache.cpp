#include "engine/web/GlTextureCache.h"

#include <GLES3/gl3.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/raster/PictureRasterising.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
// Textures unused this many frames are freed (ten seconds at 60 fps).
constexpr int64_t kUnusedFrames = 600;
// Phones' browsers give a page far less memory than a desktop program has.
constexpr size_t kMaxBytes = size_t(160) << 20;
// A size in between stands in for the wanted one: a little smaller stretched, or larger shrunk
// (more either way while it animates, where the next frame shows another size anyway).
constexpr float kStandInSmaller = 0.8f;
constexpr float kStandInLarger = 1.5f;
constexpr float kStandInSmallerAnimating = 0.4f;
constexpr float kStandInLargerAnimating = 4.0f;
// The bytes handed to WebGL per idle slice: a full-screen picture goes up over a few frames.
constexpr size_t kUploadBytesPerSlice = size_t(1) << 20;
// A picture too large for any idle slice is rasterised anyway after waiting this many, unless it
// is expected to take longer than this.
constexpr int kMostSlicesWaited = 90;
constexpr double kLongestForcedMs = 12.0;
// The pictures the start's first frames could not do without are kept in the browser for the next
// visit; those drawn ahead in idle time and later ones (menus) are not: every entry is read before
// the next start, and only a frame's own drawing holds the page up.
constexpr int64_t kStartFrames = 120;
// A particle's picture is rasterised once, at least this large, and scaled for every particle.
constexpr int kParticlePixels = 32;

std::string KeyOf(const Picture& picture) {
    if (!picture.key.empty()) return picture.key;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "@%p", static_cast<const void*>(&picture));
    return buffer;
}

// The picture as the bytes WebGL takes; the image empty (logged) when the rasteriser gave another size.
std::vector<uint8_t> RasteriseRgba(const Picture& picture, int width, int height, bool& opaque) {
    // Soft pictures are drawn at their share of the size and enlarged (see RasterisePicture).
    PixelImage image = RasterisePicture(picture, width, height);
    if (image.width != width || image.height != height ||
        image.pixels.size() != size_t(width) * size_t(height)) {
        Log("picture " + picture.key + " changed its image size while drawing; drawn empty");
        image = PixelImage(width, height, 0);
    }
    std::vector<uint8_t> rgba(image.pixels.size() * 4);
    ArgbToRgba(image.pixels.data(), image.pixels.size(), rgba.data(), opaque);
    return rgba;
}
}  // namespace

GlTextureCache::GlTextureCache() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    // If the query gives nothing, the default limit in the header stays.
    if (size > 0) maxTextureSize_ = size;
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : textures_) DeleteTexture(entry.texture);
}

GlTextureCache::Entry* GlTextureCache::Nearby(const std::string& key, int width, int height, bool animating) {
    const float smaller = animating ? kStandInSmallerAnimating : kStandInSmaller;
    const float larger = animating ? kStandInLargerAnimating : kStandInLarger;
    Entry* best = nullptr;
    float bestDistance = 0.0f;
    for (auto it = textures_.lower_bound({key, 0, 0}); it != textures_.end() && std::get<0>(it->first) == key; ++it) {
        const float ratioX = float(std::get<1>(it->first)) / float(width);
        const float ratioY = float(std::get<2>(it->first)) / float(height);
        if (ratioX < smaller || ratioX > larger || ratioY < smaller || ratioY > larger) continue;
        const float distance = std::abs(std::log(ratioX)) + std::abs(std::log(ratioY));
        if (!best || distance < bestDistance) {
            best = &it->second;
            bestDistance = distance;
        }
    }
    return best;
}

void GlTextureCache::Keep(const Key& key, GlTexture texture) {
    bytes_ += size_t(texture.width) * size_t(texture.height) * 4;
    auto it = textures_.find(key);
    if (it != textures_.end()) Erase(it);
    textures_.emplace(key, Entry{texture, frame_});
    if (bytes_ > kMaxBytes) Evict();
}

void GlTextureCache::PrepareAhead(const PicturePtr& picture, int width, int height) {
    if (!picture) return;
    width = std::clamp(width, 1, maxTextureSize_);
    height = std::clamp(height, 1, maxTextureSize_);
    Key key{KeyOf(*picture), width, height};
    if (auto it = textures_.find(key); it != textures_.end()) {
        // Wanted at rest: kept while it is.
        it->second.lastUsedFrame = frame_;
        return;
    }
    if (queued_.count(key)) return;
    queued_.insert(key);
    jobs_.push_back(Job{picture, std::move(key), 0});
}

const GlTexture* GlTextureCache::Get(const PicturePtr& picture, int width, int height, const void* drawer,
                                     bool particle) {
    width = std::clamp(width, 1, maxTextureSize_);
    height = std::clamp(height, 1, maxTextureSize_);
    const std::string key = KeyOf(*picture);
    DrawerState& state = drawers_[drawer];
    const bool sizeChanging = state.lastFrame >= frame_ - 1 && (state.width != width || state.height != height);
    state = {width, height, frame_};
    const Key exact{key, width, height};
    if (auto it = textures_.find(exact); it != textures_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second.texture;
    }
    // A particle's soft picture looks the same at any size: the one there is serves every particle.
    if (particle) {
        if (auto it = textures_.lower_bound({key, 0, 0});
            it != textures_.end() && std::get<0>(it->first) == key) {
            it->second.lastUsedFrame = frame_;
            return &it->second.texture;
        }
        const float grow = std::max(1.0f, float(kParticlePixels) / float(std::max(width, height)));
        width = std::min(maxTextureSize_, int(std::lround(float(width) * grow)));
        height = std::min(maxTextureSize_, int(std::lround(float(height) * grow)));
    }
    Entry* standIn = particle ? nullptr : Nearby(key, width, height, sizeChanging);
    // A settled size too costly for any idle slice is drawn by the frame that shows it, once it has
    // waited: a stand-in is for a while, not for good.
    if (standIn && !sizeChanging && tooLongForIdle_.erase(exact)) standIn = nullptr;
    if (standIn) {
        standIn->lastUsedFrame = frame_;
        // The exact size once it holds still (first in line); an animating size is gone by the
        // next frame.
        if (!sizeChanging && !queued_.count(exact)) {
            queued_.insert(exact);
            jobs_.push_front(Job{picture, exact, 0});
        }
        return &standIn->texture;
    }
    // Nothing to show: drawn (or read from the browser's cache) here and now.
    Rgba pixels = PixelsOf(*picture, width, height);
    const bool drawn = !pixels.kept.entry;
    const GlTexture texture = pixels.kept.entry && pixels.kept.opaque
                                  ? UploadRgbTexture(pixels.kept.bytes(), width, height)
                                  : UploadRgbaTexture(pixels.data(), width, height, pixels.opaque);
    if (texture.id == 0) {
        Log("picture " + picture->key + ": no texture of " + std::to_string(width) + "x" +
            std::to_string(height));
        return nullptr;
    }
    if (drawn) ++(particle ? particlesInFrame_ : rasterisedInFrame_);
    if (drawn && !particle) KeepForNextVisit(*picture, width, height, pixels.opaque, std::move(pixels.drawn));
    tooLongForIdle_.erase(exact);
    const Key made{key, width, height};
    Keep(made, texture);
    return &textures_.find(made)->second.texture;
}

GlTextureCache::Rgba GlTextureCache::PixelsOf(const Picture& picture, int width, int height) {
    Rgba pixels;
    if (frame_ < kStartFrames) {
        if (std::optional<BrowserPictureCache::Pixels> kept = store_.Load(picture.key, width, height)) {
            pixels.opaque = kept->opaque;
            pixels.kept = std::move(*kept);
            return pixels;
        }
    }
    pixels.drawn = RasteriseRgba(picture, width, height, pixels.opaque);
    return pixels;
}

void GlTextureCache::KeepForNextVisit(const Picture& picture, int width, int height, bool opaque,
                                      std::vector<uint8_t> rgba) {
    if (frame_ >= kStartFrames || picture.key.empty()) return;
    pendingSaves_.push_back(PendingSave{picture.key, width, height, opaque, std::move(rgba)});
}

double GlTextureCache::EstimateMs(const Job& job) const {
    const auto& [key, width, height] = job.key;
    const auto known = costs_.find(key);
    // Pictures differ much (a shadow costs more than a flat fill): one drawn before at another
    // size is the best guess.
    const double perMegapixel = known != costs_.end() ? known->second : msPerMegapixel_;
    return perMegapixel * double(width) * double(height) / 1e6;
}

bool GlTextureCache::DoIdleWork(double milliseconds) {
    const double start = emscripten_get_now();
    const auto left = [&] { return milliseconds - (emscripten_get_now() - start); };
    if (!pendingSaves_.empty()) {
        // One a slice: checksummed and handed to the page, which writes it in the background.
        const PendingSave save = std::move(pendingSaves_.front());
        pendingSaves_.pop_front();
        store_.Save(save.key, save.width, save.height, save.opaque, save.rgba);
        if (left() <= 0.0) return HasIdleWork();
    }
    if (!uploads_.Empty()) {
        uploads_.Step(kUploadBytesPerSlice);
        // The upload of a slice is its work; a picture goes up before the next is rasterised.
        if (!uploads_.Empty() || left() <= 0.0) return HasIdleWork();
    }
    // During the start a picture may be kept in the browser: drawn before the page has read it,
    // it would be drawn and written again for nothing.
    if (frame_ < kStartFrames && !jobs_.empty() && !BrowserPictureCache::AllRead()) return HasIdleWork();
    for (auto it = jobs_.begin(); it != jobs_.end() && left() > 0.0;) {
        if (textures_.count(it->key)) {
            queued_.erase(it->key);
            it = jobs_.erase(it);
            continue;
        }
        const double estimate = EstimateMs(*it);
        // One that never fits waits a while for a longer pause, then goes, unless it would stall
        // the page for frames: that one is drawn when a frame needs it.
        const bool waitedLong = ++it->waited >= kMostSlicesWaited;
        if (waitedLong && estimate >= kLongestForcedMs) tooLongForIdle_.insert(it->key);
        if (estimate > left() && !(waitedLong && estimate < kLongestForcedMs)) {
            ++it;
            continue;
        }
        const Job job = std::move(*it);
        jobs_.erase(it);
        const auto& [key, width, height] = job.key;
        const double before = emscripten_get_now();
        Rgba pixels = PixelsOf(*job.picture, width, height);
        const bool drawn = !pixels.kept.entry;
        // The upload takes the pixels alone.
        if (!drawn) {
            const size_t count = size_t(width) * size_t(height);
            const uint8_t* kept = pixels.kept.bytes();
            if (pixels.kept.opaque) {
                pixels.drawn.resize(count * 4);
                RgbToRgba(kept, count, pixels.drawn.data());
            } else {
                pixels.drawn.assign(kept, kept + count * 4);
            }
        }
        if (drawn) {
            const double took = emscripten_get_now() - before;
            const double perMegapixel = took / std::max(0.001, double(width) * double(height) / 1e6);
            costs_[key] = perMegapixel;
            msPerMegapixel_ = std::clamp(0.8 * msPerMegapixel_ + 0.2 * perMegapixel, 5.0, 500.0);
            ++rasterisedAhead_;
        }
        uploads_.Add(std::move(pixels.drawn), width, height, pixels.opaque,
                     [this, done = job.key](GlTexture texture) {
                         queued_.erase(done);
                         if (texture.id != 0) Keep(done, texture);
                     });
        // Its upload waits for the next slice: this one has spent its time.
        break;
    }
    return HasIdleWork();
}

void GlTextureCache::Erase(std::map<Key, Entry>::iterator it) {
    bytes_ -= size_t(std::get<1>(it->first)) * size_t(std::get<2>(it->first)) * 4;
    DeleteTexture(it->second.texture);
    textures_.erase(it);
}

// Removes the longest unused first, down to three quarters of the limit (120 MiB), so that the
// next upload does not evict again at once. Entries used in this frame stay even if the total
// remains above the limit, because their pointers may still be in use.
void GlTextureCache::Evict() {
    std::vector<std::pair<int64_t, Key>> byAge;
    for (const auto& [key, entry] : textures_) {
        if (entry.lastUsedFrame < frame_) byAge.emplace_back(entry.lastUsedFrame, key);
    }
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (bytes_ <= kMaxBytes * 3 / 4) break;
        Erase(textures_.find(key));
    }
}

void GlTextureCache::EndFrame() {
    ++frame_;
    // Once what the start drew is handed over, the page lets go of the entries it did not need.
    if (frame_ >= kStartFrames && pendingSaves_.empty()) store_.StartOver();
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsedFrame > kUnusedFrames) Erase(it);
        it = next;
    }
    for (auto it = drawers_.begin(); it != drawers_.end();) {
        it = (frame_ - it->second.lastFrame > kUnusedFrames) ? drawers_.erase(it) : std::next(it);
    }
}

}  // namespace wordfill
