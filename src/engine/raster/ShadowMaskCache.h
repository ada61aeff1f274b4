#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/raster/CoverageMask.h"
#include "engine/raster/Path.h"

namespace wordfill::raster {

// Blurred shadow masks kept by the exact shape, place and blur they were made from: many pictures
// share a shape (every letter tile has the same rounded body and the same shadows), and blurring
// is the dearest part of drawing them. A mask is looked up by what it is computed from, so a
// cached mask is the very mask that computing it again would give. Shared by every thread that
// rasterises; the least recently used masks go past a budget.
class ShadowMaskCache {
  public:
    enum class Kind : uint8_t { Drop, Inner };
    // What a shadow mask is computed from, in pixels.
    struct Recipe {
        Kind kind = Kind::Drop;
        float sigma = 0.0f;
        float dx = 0.0f, dy = 0.0f;  // the inner shadow's shift (the drop shadow's is in the contours)
        PixelRect region;
        std::vector<Contour> contours;
    };
    using MaskPtr = std::shared_ptr<const CoverageMask>;

    static constexpr size_t kMaxBytes = size_t(8) << 20;

    static ShadowMaskCache& Instance();

    // The mask for `recipe`, computed by `make` when it is not kept (or the cache is off).
    MaskPtr Get(Recipe recipe, const std::function<CoverageMask(const Recipe&)>& make);

    // Off, every mask is computed anew (to compare with and without the cache); Clear drops every mask.
    void SetEnabled(bool enabled);
    void Clear();
    int64_t Hits() const;
    int64_t Misses() const;
    size_t BytesUsed() const;

  private:
    struct Entry {
        Recipe recipe;
        uint64_t hash = 0;
        MaskPtr mask;
    };
    static uint64_t HashOf(const Recipe& recipe);
    static bool Same(const Recipe& a, const Recipe& b);
    static size_t BytesOf(const Entry& entry);

    mutable std::mutex mutex_;
    bool enabled_ = true;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_multimap<uint64_t, std::list<Entry>::iterator> byHash_;
    size_t bytes_ = 0;
    int64_t hits_ = 0;
    int64_t misses_ = 0;
};

}  // namespace wordfill::raster
