#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Picture.h"
#include "engine/raster/PictureStore.h"

namespace wordfill {

// Pictures rasterised ahead of the frame that first shows them, many at once on worker threads,
// and handed over when the backend asks to rasterise the same picture at the same pixel size; so
// a start that shows many pictures takes as long as its largest one, not as all of them together.
// A preparation may run on a thread of its own while the frame is on its way: the backend then
// waits for a picture still being drawn instead of drawing it a second time. Process-wide, like
// the pictures themselves.
class PreparedPictures {
  public:
    struct Request {
        PicturePtr picture;
        int width = 0;
        int height = 0;
    };
    struct Counts {
        int64_t prepared = 0;  // drawn ahead
        int64_t taken = 0;     // handed to the backend
        int64_t released = 0;  // drawn ahead for nothing: no frame asked for them
    };

    static PreparedPictures& Instance();

    // Rasterises every request that is neither prepared already nor asked twice, on up to `threads`
    // threads (the caller's among them; 0: as many as the machine has, at most eight), largest
    // first, and returns when all are done. Pictures without a key or a drawing routine are left
    // to the backend. With a `store`, a picture found there is read instead of drawn, and one
    // drawn is kept there for the next start.
    void Prepare(const std::vector<Request>& requests, unsigned threads = 0, PictureStore* store = nullptr);
    // The prepared pixels of `picture` at that size, moved out (each is handed over once), after
    // waiting for them if they are being drawn; nothing when none were asked for.
    std::optional<PixelImage> Take(const Picture& picture, int width, int height);
    // Lets go of every finished picture no one took (the backend calls it after each frame);
    // those still being drawn are let go after a later frame.
    void ReleaseUnclaimed();

    // Whether `key` at that size is prepared or being prepared, not yet taken.
    bool Contains(const std::string& key, int width, int height) const;
    // Prepared pictures not yet taken, finished or not.
    size_t Count() const;
    Counts Totals() const;
    // Waits for every picture being drawn, then lets all go.
    void Clear();

  private:
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        bool ready = false;
        PixelImage image;
    };
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::map<Key, Entry> images_;
    Counts counts_;
};

}  // namespace wordfill
