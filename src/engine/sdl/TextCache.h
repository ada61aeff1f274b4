#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace wordfill {

class FontLibrary;

// How a piece of text is set; a change of any of these renders it anew.
struct TextStyle {
    int fontPixels = 0;  // line height, whole pixels
    bool bold = false;
    int wrapWidth = 0;        // 0: no wrapping
    int horizontalPlace = 0;  // -1 left, 0 centre, +1 right: how the lines of a block line up
    int lineSpacingPercent = 100;

    bool operator==(const TextStyle&) const = default;
};

// A rendered block of text: white glyphs on transparent, tinted by the colour when drawn (so a
// colour change costs nothing).
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Text rendered to textures, one per text component or label: a label is rendered again only
// when its text or style changed, not every frame. Hits and misses are counted for the frame-rate
// budget.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `owner`'s text; nullptr for empty text or when no font is available.
    const TextTexture* Get(const void* owner, const std::string& text, const TextStyle& style);
    // Ends a frame: entries of owners not drawn for a while are let go.
    void EndFrame();

    int64_t Hits() const { return hits_; }
    int64_t Misses() const { return misses_; }
    double HitRate() const { return hits_ + misses_ == 0 ? 0.0 : double(hits_) / double(hits_ + misses_); }
    void ResetCounters() { hits_ = misses_ = 0; }
    size_t EntryCount() const { return entries_.size(); }

  private:
    struct Entry {
        std::string text;
        TextStyle style;
        TextTexture rendered;
        int64_t lastUsedFrame = 0;
    };
    TextTexture Render(const std::string& text, const TextStyle& style);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<const void*, Entry> entries_;
    int64_t frame_ = 0;
    int64_t hits_ = 0;
    int64_t misses_ = 0;
};

}  // namespace wordfill
