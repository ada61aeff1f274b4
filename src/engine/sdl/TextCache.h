#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/RenderSizePolicy.h"
#include "engine/sdl/RasterWorkers.h"
#include "engine/sdl/TextBlock.h"
#include "engine/sdl/TextStyle.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wordfill {

class FontLibrary;

// A rendered block of text: glyphs in `colour` on transparent, set at `fontPixels`.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int fontPixels = 0;  // the size it was set at: drawn at another, it is scaled
    uint32_t colour = 0xFFFFFF;  // white while the owner's colour changes: tinted when drawn
    std::vector<uint32_t> pixels;  // a copy, 0xAARRGGBB rows, when the cache keeps them
};

// Text rendered to textures: a label is rendered again only when its text or style changed, not
// every frame, and labels showing the same text in the same style share one rendering (the same
// letter on many tiles). While a label's size changes from frame to frame (a banner growing in)
// it is drawn scaled from a rendering at a step of a fixed size ladder, each step rendered once;
// while its colour changes it is drawn tinted from a white rendering. Hits and misses are
// counted for the frame-rate budget.
//
// With workers (see UseWorkers), text is set on their threads: a label that shows something
// already (its previous text, or its text at another size) keeps showing that until the new
// rendering is ready, texts set ahead (PrepareAhead) are waited for rather than set twice, and
// only text that nothing can stand in for is set on the caller's thread.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `owner`'s text; nullptr for empty text or when no font is available. The
    // texture may be set at another size or in white (see TextTexture): the caller scales and
    // tints it to what was asked.
    const TextTexture* Get(const void* owner, const std::string& text, const TextStyle& style);
    // Ends a frame: entries of owners not drawn for a while are let go.
    void EndFrame();
    // Keeps a copy of every rendering's pixels from now on (see TextTexture::pixels).
    void KeepPixels(bool keep) { keepPixels_ = keep; }
    // Sets text on these workers from now on (nullptr: on the caller's thread, as by default).
    void UseWorkers(RasterWorkers* workers) { workers_ = workers; }
    // Starts setting `text` in `style` on the workers unless it is rendered or on its way.
    void PrepareAhead(const std::string& text, const TextStyle& style);
    // Waits for every text being set, then lets the unclaimed ones go.
    void DropPending();

    int64_t Hits() const { return hits_; }
    // Renderings made (misses), and of those the ones set on the caller's thread.
    int64_t Misses() const { return misses_; }
    int64_t RenderedHereCount() const { return renderedHere_; }
    double HitRate() const { return hits_ + misses_ == 0 ? 0.0 : double(hits_) / double(hits_ + misses_); }
    void ResetCounters() { hits_ = misses_ = 0; }
    size_t EntryCount() const { return entries_.size(); }

  private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        TextTexture rendered;
        int64_t lastUsedFrame = 0;
        int users = 0;      // owners drawing it now
        bool step = false;  // made for an animation: kept for the next one while unused
    };
    using Entries = std::unordered_map<Key, Entry, KeyHash>;
    using Node = Entries::value_type;  // stays where it is while the map grows
    struct Owner {
        Node* entry = nullptr;
        SizeHistory size;
        uint32_t colour = 0;
        int64_t lastColourFrame = -2;
    };

    TextTexture Upload(TextBlock block, const TextStyle& style);
    // The entry for `key`: cached, taken from the workers, or rendered now when nothing can stand
    // in for it. nullptr while it is being set and `owner` shows something meanwhile (its current
    // entry, or the same text at another size, which it is attached to).
    Node* Find(const Key& key, bool step, Owner& owner);
    Node* Insert(const Key& key, TextTexture rendered, bool step);
    void Attach(Owner& owner, Node* entry);
    void Detach(Owner& owner);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    Entries entries_;
    std::unordered_map<const void*, Owner> owners_;
    int64_t frame_ = 0;
    int64_t hits_ = 0;
    int64_t misses_ = 0;
    int upgradesThisFrame_ = 0;
    bool keepPixels_ = false;
    RasterWorkers* workers_ = nullptr;
    std::unordered_map<Key, RasterWorkers::Ticket<TextBlock>, KeyHash> pending_;
    // With workers, after the first frame (which sets every text at its very size, as alone).
    bool Async() const { return workers_ != nullptr && frame_ > 0; }
    // The job's text block, moving it up the workers' queue first when it has not started.
    TextBlock Finish(RasterWorkers::Ticket<TextBlock>& job);
    int64_t renderedHere_ = 0;
};

}  // namespace wordfill
