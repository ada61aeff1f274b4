#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Picture.h"

namespace wordfill {

// A WebGL texture and its pixel size.
struct GlTexture {
    unsigned int id = 0;
    int width = 0;
    int height = 0;
};

// Uploads RGBA pixels (straight alpha, rows top to bottom) as a linear-filtered texture; an id of
// 0 when the context refuses.
GlTexture UploadRgbaTexture(const uint8_t* rgba, int width, int height);
void DeleteTexture(GlTexture& texture);

// Pictures rasterised by our rasteriser and uploaded once as WebGL textures, kept by picture key
// and pixel size. While a drawing's size changes from frame to frame (a tile growing in), a cached
// size close enough is stretched instead of rasterising every frame; once the size holds still the
// picture is rasterised at exactly that size.
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture for `picture` drawn `width` × `height` pixels by `drawer`; nullptr when it
    // cannot be made.
    const GlTexture* Get(const Picture& picture, int width, int height, const void* drawer);
    void EndFrame();

    int64_t RasterisedCount() const { return rasterised_; }
    size_t BytesUsed() const { return bytes_; }

  private:
    struct Entry {
        GlTexture texture;
        int64_t lastUsedFrame = 0;
    };
    using Key = std::tuple<std::string, int, int>;
    struct DrawerState {
        int width = 0;
        int height = 0;
        int64_t lastFrame = -1;
    };

    GlTexture Rasterise(const Picture& picture, int width, int height);
    Entry* Nearby(const std::string& key, int width, int height);
    void Evict();
    void Erase(std::map<Key, Entry>::iterator it);

    int maxTextureSize_ = 4096;
    std::map<Key, Entry> textures_;
    std::unordered_map<const void*, DrawerState> drawers_;
    int64_t frame_ = 0;
    int64_t rasterised_ = 0;
    size_t bytes_ = 0;
};

}  // namespace wordfill
