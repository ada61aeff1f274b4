#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/Picture.h"
#include "engine/RenderSizePolicy.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wordfill {

// Pictures rasterised to textures at the pixel size they are drawn at, kept by picture key and
// size. While a drawing's size changes from frame to frame (a tile growing in), a cached texture
// of a size close enough is stretched, or the picture is rasterised once at a step of a fixed
// size ladder; once the size holds still the picture is rasterised at exactly that size (a few
// drawings a frame, so that many settling at once do not stall one frame). The cache is bounded:
// above its budget the least recently drawn textures go, and large ones unused for a short while
// (a previous level's background) are let go early.
class TextureCache {
  public:
    // What the cache may hold before the least recently drawn textures are released.
    static constexpr size_t kMaxBytes = size_t(24) << 20;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `picture` drawn `width` × `height` pixels by `drawer` (the component that
    // draws it, to tell a steady size from a changing one). nullptr when it cannot be made.
    SDL_Texture* Get(const Picture& picture, int width, int height, const void* drawer);
    // Whether every pixel of `texture` (one of this cache's) is opaque: drawn at full alpha it
    // needs no blending.
    bool IsOpaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }
    // Ends a frame: textures and drawers unused for a while are let go.
    void EndFrame();

    int64_t RasterisedCount() const { return rasterised_; }
    size_t TextureCount() const { return textures_.size(); }
    size_t BytesUsed() const { return bytes_; }
    size_t PeakBytes() const { return peakBytes_; }
    void Clear();

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsedFrame = 0;
    };
    using Key = std::tuple<std::string, int, int>;
    struct DrawerState {
        SizeHistory size;
        Key used;  // what it was drawn with last
    };

    SDL_Texture* Rasterise(const Picture& picture, int width, int height);
    SDL_Texture* Insert(const Picture& picture, const Key& key);
    // The cached texture of this picture closest to the wanted size that may stand in for it.
    std::map<Key, Entry>::iterator StandIn(const std::string& key, int width, int height);
    void Release(std::map<Key, Entry>::iterator it);
    void Evict();

    SDL_Renderer* renderer_;
    int maxTextureSize_ = 8192;
    std::map<Key, Entry> textures_;
    std::unordered_set<SDL_Texture*> opaque_;
    std::unordered_map<const void*, DrawerState> drawers_;
    int64_t frame_ = 0;
    int64_t rasterised_ = 0;
    int upgradesThisFrame_ = 0;
    size_t bytes_ = 0;
    size_t peakBytes_ = 0;
};

}  // namespace wordfill
