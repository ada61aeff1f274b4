#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/Picture.h"
#include "engine/RenderSizePolicy.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wordfill {

class RasterWorkers;

// Pictures rasterised to textures at the pixel size they are drawn at, kept by picture key and
// size. While a drawing's size changes from frame to frame (a tile growing in), a cached texture
// of a size close enough is stretched, or the picture is rasterised once at a step of a fixed
// size ladder; once the size holds still the picture is rasterised at exactly that size (a few
// drawings a frame, so that many settling at once do not stall one frame; a large one is
// rasterised on a worker thread while its stand-in is shown). The cache is bounded: above its
// budget the least recently drawn textures go (a previous level's background), and any texture
// unused for ten seconds.
//
// With workers (see UseWorkers) nothing is rasterised on the caller's thread that something can
// stand in for: an animation shows the closest texture there is (a larger one, shrunk, before a
// new ladder step), a settled size is drawn on a worker while the stand-in stays, and pictures
// drawn ahead (PrepareAhead) are waited for rather than drawn twice. Only a picture of which
// nothing is drawn or on its way is rasterised in the frame that asks for it.
class TextureCache {
  public:
    // What the cache may hold before the least recently drawn textures are released. A level's
    // end shows about 15 MB at once at 1080x1920 (the background's visible part, the menu panel,
    // the banner, the tiles): less, the panel would be let go and waited for when it shows again.
    static constexpr size_t kMaxBytes = size_t(15) << 20;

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
    // Keeps a copy of every texture's pixels from now on (an offscreen drawer blends some of them
    // itself); PixelsOf gives it, nullptr when not kept.
    void KeepPixels(bool keep) { keepPixels_ = keep; }
    // Whether large settled drawings are rasterised on a worker thread (on by default); off, they
    // settle in the frame they hold still, as small ones do (two drawers then see the same frames).
    void SettleInBackground(bool enabled) { settleInBackground_ = enabled; }
    // Rasterises on these workers from now on, as described above (nullptr: none). Off while
    // SettleInBackground is off, so that two drawers of the same frames stay alike.
    void UseWorkers(RasterWorkers* workers) { workers_ = workers; }
    // Starts drawing `picture` at that size on the workers unless some size of it is cached or
    // on its way; kept (within a budget) until a frame asks for it.
    void PrepareAhead(const Picture& picture, int width, int height);
    // Which upload made `texture` what it shows: a texture filled anew (a spare handed to another
    // picture) gets another number. 0 for none of this cache's.
    uint64_t UploadOf(SDL_Texture* texture) const {
        const auto it = uploadOf_.find(texture);
        return it == uploadOf_.end() ? 0 : it->second;
    }
    const PixelImage* PixelsOf(SDL_Texture* texture) const {
        const auto it = pixels_.find(texture);
        return it == pixels_.end() ? nullptr : &it->second;
    }
    // Ends a frame: textures and drawers unused for a while are let go.
    void EndFrame();

    // Textures made (uploads), and of those the pictures rasterised on the caller's thread, not
    // prepared ahead nor settled on a worker.
    int64_t RasterisedCount() const { return rasterised_; }
    int64_t RasterisedHereCount() const { return rasterisedHere_; }
    // Called with each picture rasterised on the caller's thread (key, size), to tell which.
    void OnRasterisedHere(std::function<void(const std::string&, int, int)> observer) {
        rasterisedHereObserver_ = std::move(observer);
    }
    size_t TextureCount() const { return textures_.size(); }
    size_t BytesUsed() const { return bytes_; }
    // The peak of the textures held, spare ones (see spare_) included.
    size_t PeakBytes() const { return peakBytes_; }
    // Textures made anew, and those taken from the spare ones instead.
    int64_t CreatedCount() const { return created_; }
    int64_t ReusedCount() const { return reused_; }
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

    // Pictures at least this many pixels large settle on a worker thread.
    static constexpr int kBackgroundPixels = 256 * 256;
    // A drawing on a worker that nobody asked for again this many frames after it was started.
    static constexpr int64_t kStalePendingFrames = 120;
    // What pictures drawn ahead and not yet shown may hold.
    static constexpr size_t kMaxAheadBytes = size_t(32) << 20;
    // How much larger a texture standing in for an animating size may be.
    static constexpr int kMaxShrink = 3;
    struct Job {
        std::future<PixelImage> image;
        std::shared_ptr<void> ticket;  // for RasterWorkers::Hurry
        bool ahead = false;            // asked for by PrepareAhead, not by a frame
        int64_t frame = 0;             // when it was started
    };
    Job Start(const Picture& picture, int width, int height, bool ahead);
    // The job's image, moving it up the workers' queue first when it has not started.
    PixelImage Finish(Job& job);

    // With workers, after the first frame: the first draws everything at its very size, as it
    // would alone (a screenshot), from the pictures prepared for it.
    bool Async() const { return workers_ != nullptr && settleInBackground_ && frame_ > 0; }
    SDL_Texture* Use(std::map<Key, Entry>::iterator it, DrawerState& state);
    // The texture of this picture nearest to the size: the smallest at least as large, else
    // (unless `largerOnly`) the largest below it.
    std::map<Key, Entry>::iterator Nearest(const std::string& key, int width, int height, bool largerOnly);
    // The texture for `key`, made where it costs the frame least (see the class comment);
    // `meanwhile` is what the drawer shows while it is drawn elsewhere (end(): the nearest).
    SDL_Texture* Obtain(const Picture& picture, const Key& key, DrawerState& state,
                        std::map<Key, Entry>::iterator meanwhile);
    void DropStalePending();
    // Brings the textures back within the budget (with workers) with room for `incoming` bytes,
    // keeping those drawn since frame `keepSince`: after a frame, and before an upload.
    void EvictAfterFrame(size_t incoming, int64_t keepSince);
    // Uploads what was drawn ahead of a picture: the `exact` size, or, when there is no texture
    // of the picture at all, another size (waited for when none is done).
    void ClaimAhead(const Key& exact);
    // Textures drawn within this many frames are evicted only when the budget cannot be kept otherwise.
    static constexpr int64_t kRecentFrames = 120;
    // Sizes of a picture not drawn for this long while another size of it was are let go.
    static constexpr int64_t kSupersededFrames = 60;

    SDL_Texture* Upload(const std::string& name, PixelImage image, int width, int height);
    // A texture of that size: a spare one when there is, else a new one.
    SDL_Texture* TakeTexture(int width, int height);
    // Keeps a texture no longer shown as a spare for the next picture of its size (within a budget).
    void GiveBack(SDL_Texture* texture, int width, int height);
    void DropSpares(bool all);
    // What spare textures may hold, and how long one waits before it is let go.
    static constexpr size_t kMaxSpareBytes = size_t(2) << 20;
    static constexpr int64_t kSpareFrames = 120;
    SDL_Texture* Rasterise(const Picture& picture, int width, int height);
    // The exact rasterisation of a large settled drawing, started on a worker thread; the texture
    // once it is done, nullptr meanwhile.
    SDL_Texture* SettleInBackground(const Picture& picture, const Key& exact);
    SDL_Texture* Insert(const Picture& picture, const Key& key);
    // The cached texture of this picture closest to the wanted size that may stand in for it.
    std::map<Key, Entry>::iterator StandIn(const std::string& key, int width, int height);
    void Release(std::map<Key, Entry>::iterator it);
    // Releases the least recently drawn textures (not this frame's) to make room for `incoming` bytes.
    void Evict(size_t incoming);

    SDL_Renderer* renderer_;
    int maxTextureSize_ = 8192;
    std::map<Key, Entry> textures_;
    std::unordered_set<SDL_Texture*> opaque_;
    std::unordered_map<SDL_Texture*, PixelImage> pixels_;
    std::unordered_map<SDL_Texture*, uint64_t> uploadOf_;
    uint64_t uploads_ = 0;
    bool keepPixels_ = false;
    bool settleInBackground_ = true;
    std::unordered_map<const void*, DrawerState> drawers_;
    std::map<Key, std::future<PixelImage>> settling_;
    RasterWorkers* workers_ = nullptr;
    std::map<Key, Job> pending_;
    // A copy of each picture drawn with workers, to draw it ahead again once evicted.
    std::unordered_map<std::string, Picture> pictures_;
    // Textures let go, by size: a tile's size changes back and forth, and an SDL texture made anew
    // is memory allocated, zeroed and freed again each time. Each with the frame it was let go.
    std::multimap<std::pair<int, int>, std::pair<SDL_Texture*, int64_t>> spare_;
    size_t spareBytes_ = 0;
    int64_t created_ = 0;
    int64_t reused_ = 0;
    int64_t frame_ = 0;
    int64_t rasterised_ = 0;
    int64_t rasterisedHere_ = 0;
    std::function<void(const std::string&, int, int)> rasterisedHereObserver_;
    int upgradesThisFrame_ = 0;
    size_t bytes_ = 0;
    size_t peakBytes_ = 0;
};

}  // namespace wordfill
