#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/web/GlTexture.h"

namespace wordfill {

// Textures prepared ahead of the frames that show them are handed to WebGL a strip of rows at a
// time, within a byte budget per call, so that a large picture is not uploaded in one frame. A
// texture is handed on only once all its rows are in.
class TextureUploads {
  public:
    using Done = std::function<void(GlTexture)>;

    TextureUploads() = default;
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // `rgba` (straight alpha, rows top to bottom) becomes a texture; `done` gets it (an id of 0
    // when the context refused it).
    void Add(std::vector<uint8_t> rgba, int width, int height, bool opaque, Done done);
    // Uploads rows, whole strips only, until about `byteBudget` bytes went up (at least one strip).
    void Step(size_t byteBudget);
    bool Empty() const { return pending_.empty(); }
    size_t PendingBytes() const { return pendingBytes_; }

  private:
    struct Pending {
        std::vector<uint8_t> rgba;
        GlTexture texture;
        int rowsDone = 0;
        Done done;
    };
    std::deque<Pending> pending_;
    size_t pendingBytes_ = 0;
};

}  // namespace wordfill
