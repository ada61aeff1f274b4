#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Picture.h"

namespace wordfill {

// Pictures rasterised ahead of the frame that first shows them, many at once on worker threads,
// and handed over when the backend asks to rasterise the same picture at the same pixel size; so
// a start that shows many pictures takes as long as its largest one, not as all of them together.
// Process-wide, like the pictures themselves.
class PreparedPictures {
  public:
    struct Request {
        PicturePtr picture;
        int width = 0;
        int height = 0;
    };

    static PreparedPictures& Instance();

    // Rasterises every request that is neither prepared already nor asked twice, on up to `threads`
    // threads (the caller's among them), largest first, and returns when all are done. Pictures
    // without a key or a drawing routine are left to the backend.
    void Prepare(const std::vector<Request>& requests, unsigned threads = 0);
    // The prepared pixels of `picture` at that size, moved out (each is handed over once);
    // nothing when none were prepared.
    std::optional<PixelImage> Take(const Picture& picture, int width, int height);

    // Prepared pictures not yet taken.
    size_t Count() const;
    void Clear();

  private:
    using Key = std::tuple<std::string, int, int>;
    mutable std::mutex mutex_;
    std::map<Key, PixelImage> images_;
};

}  // namespace wordfill
