/*
 * Keeps computed masks in a list ordered by last use, with a multimap from recipe hash to list
 * position. Get looks a recipe up under the mutex, runs `make` without it on a miss, then locks
 * again to store the result and evict from the back. The hash only narrows the search; a bitwise
 * comparison of the recipes decides. List, index and byte total must change together. Masks are
 * shared pointers, so one that a caller holds outlives its eviction.
 */
#include "engine/raster/ShadowMaskCache.h"

#include <cstring>

namespace wordfill::raster {
namespace {

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    // FNV-1a over the bytes: float bit patterns, so equal inputs hash alike.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}

}  // namespace

ShadowMaskCache& ShadowMaskCache::Instance() {
    static ShadowMaskCache cache;
    return cache;
}

uint64_t ShadowMaskCache::HashOf(const Recipe& recipe) {
    // Fields are fed one by one, each result seeding the next. Hashing the struct whole would take
    // in padding bytes and the vector's pointers instead of its points.
    uint64_t hash = 0xcbf29ce484222325ull;
    hash = Mix(hash, &recipe.kind, sizeof recipe.kind);
    hash = Mix(hash, &recipe.sigma, sizeof recipe.sigma);
    hash = Mix(hash, &recipe.dx, sizeof recipe.dx);
    hash = Mix(hash, &recipe.dy, sizeof recipe.dy);
    hash = Mix(hash, &recipe.region, sizeof recipe.region);
    for (const Contour& contour : recipe.contours) {
        const size_t count = contour.size();
        // The count marks where a contour ends, so eight points split 3 + 5 and 4 + 4 feed
        // different bytes.
        hash = Mix(hash, &count, sizeof count);
        hash = Mix(hash, contour.data(), contour.size() * sizeof(Point));
    }
    return hash;
}

// By bits, 0.0 and -0.0 differ, which costs at most a second computation, never a wrong mask.
bool ShadowMaskCache::Same(const Recipe& a, const Recipe& b) {
    // Compared bit for bit, as the mask would be computed from them.
    if (a.kind != b.kind || std::memcmp(&a.sigma, &b.sigma, sizeof a.sigma) != 0 ||
        std::memcmp(&a.dx, &b.dx, sizeof a.dx) != 0 || std::memcmp(&a.dy, &b.dy, sizeof a.dy) != 0 ||
        std::memcmp(&a.region, &b.region, sizeof a.region) != 0 || a.contours.size() != b.contours.size()) {
        return false;
    }
    for (size_t i = 0; i < a.contours.size(); ++i) {
        const Contour &p = a.contours[i], &q = b.contours[i];
        // Sizes are compared first, so that memcmp does not read past the shorter contour.
        if (p.size() != q.size() || std::memcmp(p.data(), q.data(), p.size() * sizeof(Point)) != 0)
            return false;
    }
    return true;
}

// Counts one float per pixel plus the recipe's points: a 200 × 100 region takes 80,000 bytes
// before points. Eviction subtracts what this returns, so it must give the same value as at
// insertion; stored entries are therefore not altered.
size_t ShadowMaskCache::BytesOf(const Entry& entry) {
    size_t bytes =
        size_t(entry.mask->Region().Width()) * size_t(entry.mask->Region().Height()) * sizeof(float);
    for (const Contour& contour : entry.recipe.contours) bytes += contour.size() * sizeof(Point);
    return bytes;
}

ShadowMaskCache::MaskPtr ShadowMaskCache::Get(Recipe recipe,
                                              const std::function<CoverageMask(const Recipe&)>& make) {
    const uint64_t hash = HashOf(recipe);
    bool enabled = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        enabled = enabled_;
        if (enabled) {
            const auto [first, last] = byHash_.equal_range(hash);
            for (auto it = first; it != last; ++it) {
                if (!Same(it->second->recipe, recipe)) continue;
                // Splicing relinks the node without copying it, so the iterators held in the index
                // stay valid.
                entries_.splice(entries_.begin(), entries_, it->second);
                ++hits_;
                return it->second->mask;
            }
            ++misses_;
        }
    }
    // Computed outside the lock: other threads go on meanwhile (two may compute the same mask;
    // the second is then dropped).
    MaskPtr mask = std::make_shared<const CoverageMask>(make(recipe));
    if (!enabled) return mask;
    std::lock_guard<std::mutex> lock(mutex_);
    // Asked again, as the cache may have been switched off while the mask was being computed.
    if (!enabled_) return mask;
    const auto [first, last] = byHash_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (Same(it->second->recipe, recipe)) return mask;
    }
    entries_.push_front(Entry{std::move(recipe), hash, mask});
    const size_t bytes = BytesOf(entries_.front());
    // A mask over the whole budget would push out every other one. It is removed before the index
    // and the total know of it, so nothing else needs undoing.
    if (bytes > kMaxBytes) {
        entries_.pop_front();
        return mask;
    }
    byHash_.emplace(hash, entries_.begin());
    bytes_ += bytes;
    // With a budget of 8,388,608 bytes, a total of 8,500,000 falls to 8,300,000 once an oldest
    // entry of 200,000 goes, and the loop stops. The new entry fits by itself, so it is never
    // evicted here.
    while (bytes_ > kMaxBytes) {
        const Entry& oldest = entries_.back();
        bytes_ -= BytesOf(oldest);
        const auto [from, to] = byHash_.equal_range(oldest.hash);
        for (auto it = from; it != to; ++it) {
            // Entries with different recipes can share a hash, so the address picks out the right
            // one.
            if (&*it->second == &oldest) {
                byHash_.erase(it);
                break;
            }
        }
        // Last, because `oldest` refers into this node.
        entries_.pop_back();
    }
    return mask;
}

void ShadowMaskCache::SetEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Switching off keeps the stored masks, which can be hit again once it is back on.
    enabled_ = enabled;
}

void ShadowMaskCache::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    byHash_.clear();
    // The hit and miss counts run on across a Clear.
    bytes_ = 0;
}

int64_t ShadowMaskCache::Hits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hits_;
}

int64_t ShadowMaskCache::Misses() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return misses_;
}

size_t ShadowMaskCache::BytesUsed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

}  // namespace wordfill::raster
