/*
 * Turns pictures into GL textures and keeps them for reuse under a key of picture, width and
 * height. Get looks for the exact size first, then, while the drawer's size is changing, for a
 * near size to stretch, and otherwise rasterises and uploads. The frame counter drives everything
 * about age: Get stamps what it hands out, EndFrame advances the counter and sweeps out old
 * entries, and Evict spares what the current frame has used. EndFrame therefore has to be called
 * once per drawn frame. A GL context must be current from construction to destruction.
 */
#include "engine/web/GlTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/raster/PictureRasterising.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
// Textures unused this many frames are freed (ten seconds at 60 fps).
constexpr int64_t kUnusedFrames = 600;
// Phones' browsers give a page far less memory than a desktop program has.
constexpr size_t kMaxBytes = size_t(160) << 20;
// Limits for cached size divided by wanted size, on each axis: for a wanted width of 100, cached
// widths from 80 to 150 will do.
constexpr float kBorrowSmaller = 0.8f;
constexpr float kBorrowLarger = 1.5f;

// A picture without a key goes by its address, so two equal copies of it are cached separately.
std::string KeyOf(const Picture& picture) {
    if (!picture.key.empty()) return picture.key;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "@%p", static_cast<const void*>(&picture));
    return buffer;
}
}  // namespace

// Leaves the new texture bound to GL_TEXTURE_2D, so a caller that relies on another binding has to
// restore it.
GlTexture UploadRgbaTexture(const uint8_t* rgba, int width, int height) {
    GlTexture texture;
    glGenTextures(1, &texture.id);
    if (texture.id == 0) return texture;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // There are no mipmaps, and GL's default minifying filter needs them; without this line the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture.width = width;
    texture.height = height;
    return texture;
}

void DeleteTexture(GlTexture& texture) {
    if (texture.id != 0) glDeleteTextures(1, &texture.id);
    // Clearing the id makes a second call harmless.
    texture = {};
}

GlTextureCache::GlTextureCache() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    // If the query gives nothing, the default limit in the header stays.
    if (size > 0) maxTextureSize_ = size;
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : textures_) DeleteTexture(entry.texture);
}

GlTexture GlTextureCache::Rasterise(const Picture& picture, int width, int height) {
    // Soft pictures are drawn at their share of the size and enlarged (see RasterisePicture).
    PixelImage image = RasterisePicture(picture, width, height);
    // The upload reads exactly width × height pixels, so an image of another size would be read
    // past its end or come out skewed.
    if (image.width != width || image.height != height ||
        image.pixels.size() != size_t(width) * size_t(height)) {
        Log("picture " + picture.key + " changed its image size while drawing; drawn empty");
        image = PixelImage(width, height, 0);
    }
    // 0xAARRGGBB words to the R, G, B, A bytes WebGL takes.
    std::vector<uint8_t> rgba(image.pixels.size() * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // Shifts work on the value, whatever the byte order of the machine: 0xFF102030 becomes the
        // bytes 10 20 30 FF.
        const uint32_t p = image.pixels[i];
        rgba[i * 4 + 0] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = uint8_t(p >> 24);
    }
    GlTexture texture = UploadRgbaTexture(rgba.data(), width, height);
    if (texture.id == 0) {
        Log("picture " + picture.key + ": no texture of " + std::to_string(width) + "x" + std::to_string(height));
        return texture;
    }
    ++rasterised_;
    // Erase subtracts the same product, computed from the map key, so the size counted here must
    // be the size in the key.
    bytes_ += size_t(width) * size_t(height) * 4;
    return texture;
}

GlTextureCache::Entry* GlTextureCache::Nearby(const std::string& key, int width, int height) {
    Entry* best = nullptr;
    float bestDistance = 0.0f;
    // Keys sort by name, then width, then height, and sizes are at least 1, so this starts at the
    // picture's smallest entry and stops at the next name.
    for (auto it = textures_.lower_bound({key, 0, 0}); it != textures_.end() && std::get<0>(it->first) == key; ++it) {
        const float ratioX = float(std::get<1>(it->first)) / float(width);
        const float ratioY = float(std::get<2>(it->first)) / float(height);
        if (ratioX < kBorrowSmaller || ratioX > kBorrowLarger || ratioY < kBorrowSmaller || ratioY > kBorrowLarger) {
            continue;
        }
        // For a wanted 100x100, a cached 90x90 scores 0.2 and a 120x120 scores 0.4, so the first
        // is taken.
        const float distance = std::abs(ratioX - 1.0f) + std::abs(ratioY - 1.0f);
        if (!best || distance < bestDistance) {
            best = &it->second;
            bestDistance = distance;
        }
    }
    return best;
}

const GlTexture* GlTextureCache::Get(const Picture& picture, int width, int height, const void* drawer) {
    // The lower limit of 1 also keeps the divisions in Nearby from dividing by zero.
    width = std::clamp(width, 1, maxTextureSize_);
    height = std::clamp(height, 1, maxTextureSize_);
    const std::string key = KeyOf(picture);
    DrawerState& state = drawers_[drawer];
    // Read before the state is overwritten below. A drawer asking for 40 pixels in frame 9 and 44
    // in frame 10 is changing; asking for 44 again in frame 11 it is not, and gets its exact size.
    const bool sizeChanging = state.lastFrame >= frame_ - 1 && (state.width != width || state.height != height);
    state = {width, height, frame_};
    if (auto it = textures_.find({key, width, height}); it != textures_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second.texture;
    }
    if (sizeChanging) {
        if (Entry* borrowed = Nearby(key, width, height)) {
            borrowed->lastUsedFrame = frame_;
            // The texture returned has its own width and height, not those asked for, so the
            // drawer has to stretch it.
            return &borrowed->texture;
        }
    }
    GlTexture texture = Rasterise(picture, width, height);
    // A failure is not cached, so the next call tries again.
    if (texture.id == 0) return nullptr;
    auto [it, inserted] = textures_.insert_or_assign(Key{key, width, height}, Entry{texture, frame_});
    // The new entry carries the current frame, so Evict passes over it, and erasing other map
    // entries leaves `it` valid.
    if (bytes_ > kMaxBytes) Evict();
    return &it->second.texture;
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
    // The sweep runs every 60th frame. An entry last used in frame 10 survives the sweep at 600
    // (590 unused) and goes at 660 (650 unused).
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsedFrame > kUnusedFrames) Erase(it);
        it = next;
    }
    // Drawer addresses serve as map keys and are not dereferenced, so a drawer may be destroyed
    // before its state is dropped here.
    for (auto it = drawers_.begin(); it != drawers_.end();) {
        it = (frame_ - it->second.lastFrame > kUnusedFrames) ? drawers_.erase(it) : std::next(it);
    }
}

}  // namespace wordfill
