#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wordfill {

// Pictures rasterised to textures at the pixel size they are drawn at, kept by picture key and
// size. While a drawing's size changes from frame to frame (a tile growing in), a cached size
// close enough is stretched instead of rasterising every frame; once the size holds still the
// picture is rasterised at exactly that size.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `picture` drawn `width` × `height` pixels by `drawer` (the component that
    // draws it, to tell a steady size from a changing one). nullptr when it cannot be made.
    SDL_Texture* Get(const Picture& picture, int width, int height, const void* drawer);
    // Ends a frame: textures and drawers unused for a while are let go.
    void EndFrame();

    int64_t RasterisedCount() const { return rasterised_; }
    size_t TextureCount() const { return textures_.size(); }
    size_t BytesUsed() const { return bytes_; }
    void Clear();

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsedFrame = 0;
    };
    using Key = std::tuple<std::string, int, int>;
    struct DrawerState {
        int width = 0;
        int height = 0;
        int64_t lastFrame = -1;
    };

    SDL_Texture* Rasterise(const Picture& picture, int width, int height);
    // A cached texture of this picture whose size is within a few per cent of the wanted one.
    Entry* Nearby(const std::string& key, int width, int height);
    void Evict();

    SDL_Renderer* renderer_;
    int maxTextureSize_ = 8192;
    std::map<Key, Entry> textures_;
    std::unordered_map<const void*, DrawerState> drawers_;
    int64_t frame_ = 0;
    int64_t rasterised_ = 0;
    size_t bytes_ = 0;
};

}  // namespace wordfill
