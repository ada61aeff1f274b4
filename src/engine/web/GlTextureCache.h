#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Picture.h"
#include "engine/web/BrowserPictureCache.h"
#include "engine/web/GlTexture.h"
#include "engine/web/TextureUploads.h"

namespace wordfill {

// Pictures rasterised by our rasteriser and uploaded as WebGL textures, kept by picture key and
// pixel size. Sizes that will be drawn are prepared ahead, in the page's idle time between frames
// (rasterised one picture at a time, uploaded in strips); a frame then finds them ready. A frame
// that asks for a size not ready yet draws the closest texture of the picture there is (stretched
// or shrunk) and has the exact size prepared; only a picture with nothing at all to show is
// rasterised and uploaded inside the frame.
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture to draw `picture` at `width` × `height` pixels for `drawer` (a `particle`'s
    // picture: at any size); nullptr when none can be made.
    const GlTexture* Get(const PicturePtr& picture, int width, int height, const void* drawer,
                         bool particle = false);
    // Has `picture` at that size prepared in idle time unless it is there or on its way.
    void PrepareAhead(const PicturePtr& picture, int width, int height);
    // Prepares what is waiting, within about `milliseconds`; true while work is left.
    bool DoIdleWork(double milliseconds);
    bool HasIdleWork() const { return !jobs_.empty() || !uploads_.Empty() || !pendingSaves_.empty(); }
    void EndFrame();

    // Pictures rasterised inside a frame (nothing could stand in) and in idle time.
    int64_t RasterisedInFrame() const { return rasterisedInFrame_; }
    // Particles' pictures, each rasterised once when it is first shown.
    int64_t ParticlesInFrame() const { return particlesInFrame_; }
    int64_t RasterisedAhead() const { return rasterisedAhead_; }
    int64_t RasterisedCount() const { return rasterisedInFrame_ + particlesInFrame_ + rasterisedAhead_; }
    size_t BytesUsed() const { return bytes_; }
    const BrowserPictureCache::Counts& PictureCacheCounts() const { return store_.Totals(); }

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
    struct Job {
        PicturePtr picture;  // held while it waits: a picture of the draw list may go meanwhile
        Key key;
        int waited = 0;  // idle slices it did not fit into
    };

    Entry* Nearby(const std::string& key, int width, int height, bool animating);
    void Keep(const Key& key, GlTexture texture);
    void Evict();
    void Erase(std::map<Key, Entry>::iterator it);
    double EstimateMs(const Job& job) const;
    // A picture's pixels: read from the browser's cache (RGB when opaque), or rasterised here (RGBA).
    struct Rgba {
        BrowserPictureCache::Pixels kept;
        std::vector<uint8_t> drawn;
        bool opaque = false;
        // The pixels as held: RGBA, except a kept opaque picture's (RGB).
        const uint8_t* data() const { return kept.entry ? kept.bytes() : drawn.data(); }
    };
    // The picture's RGBA pixels: from the browser's cache during the start, else rasterised.
    Rgba PixelsOf(const Picture& picture, int width, int height);
    // Pictures drawn during the start, kept in the browser's cache for the next visit.
    void KeepForNextVisit(const Picture& picture, int width, int height, bool opaque, std::vector<uint8_t> rgba);
    struct PendingSave {
        std::string key;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::vector<uint8_t> rgba;
    };

    int maxTextureSize_ = 4096;
    std::map<Key, Entry> textures_;
    std::unordered_map<const void*, DrawerState> drawers_;
    std::deque<Job> jobs_;
    std::set<Key> queued_;          // waiting to be rasterised or uploaded
    std::set<Key> tooLongForIdle_;  // waited long, too costly for an idle slice
    TextureUploads uploads_;
    BrowserPictureCache store_;
    std::deque<PendingSave> pendingSaves_;  // written in idle time, not in the frame
    double msPerMegapixel_ = 60.0;  // measured as pictures are rasterised
    // Per picture key, its ms per megapixel when it was last rasterised.
    std::unordered_map<std::string, double> costs_;
    int64_t frame_ = 0;
    int64_t rasterisedInFrame_ = 0;
    int64_t particlesInFrame_ = 0;
    int64_t rasterisedAhead_ = 0;
    size_t bytes_ = 0;
};

}  // namespace wordfill
