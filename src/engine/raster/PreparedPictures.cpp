/*
 * Rasterises a batch of pictures on several threads and holds the pixels in a map until they are
 * fetched. An entry starts as a claim that is not ready, then either becomes ready or is erased
 * because the drawing failed. Prepare claims under the mutex, draws without it and locks again to
 * publish. Take and Clear sleep on the condition variable signalled by each publication. Unready
 * entries belong to the Prepare call that claimed them, so the other methods leave them in place.
 */
#include "engine/raster/PreparedPictures.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/raster/PictureRasterising.h"

namespace wordfill {
namespace {
// Past this many threads the start gains nothing: its pictures are few and one is much larger.
constexpr unsigned kMaxThreads = 8;
}  // namespace

PreparedPictures& PreparedPictures::Instance() {
    static PreparedPictures instance;
    return instance;
}

void PreparedPictures::Prepare(const std::vector<Request>& requests, unsigned threads, PictureStore* store) {
    std::vector<const Request*> work;
    {
        // Claimed at once, so that a frame asking meanwhile waits instead of drawing it too.
        std::lock_guard lock(mutex_);
        for (const Request& request : requests) {
            // Refused requests leave no entry behind, so a later Take for them returns nothing at
            // once instead of waiting.
            if (!request.picture || request.picture->key.empty() || !request.picture->draw) continue;
            if (request.width <= 0 || request.height <= 0) continue;
            if (!images_.try_emplace(Key{request.picture->key, request.width, request.height}).second) continue;
            // Points into the caller's vector, which stays valid because Prepare joins its threads
            // before returning.
            work.push_back(&request);
        }
    }
    if (work.empty()) return;
    // Largest first, so that the big picture does not start last and hold up the rest.
    std::stable_sort(work.begin(), work.end(), [](const Request* a, const Request* b) {
        // Widened before multiplying: 50000 × 50000 is 2,500,000,000, too large for a 32-bit int.
        return int64_t(a->width) * a->height > int64_t(b->width) * b->height;
    });
    std::atomic<size_t> next = 0;
    const auto drawSome = [&] {
        // The atomic increment gives each index to one thread, so no picture is drawn twice and a
        // thread that finishes early simply takes the next.
        for (size_t i = next++; i < work.size(); i = next++) {
            const Request& request = *work[i];
            PixelImage image;
            std::optional<PixelImage> stored;
            if (store) stored = store->Load(request.picture->key, request.width, request.height);
            if (stored) {
                image = std::move(*stored);
            } else {
                try {
                    image = RasterisePicture(*request.picture, request.width, request.height);
                } catch (...) {
                    // Left to the backend, which draws it on its own thread, where a failure belongs.
                    image = PixelImage();
                }
                if (store && image.width == request.width && image.height == request.height &&
                    image.pixels.size() == size_t(request.width) * size_t(request.height)) {
                    store->Save(request.picture->key, image);
                }
            }
            std::lock_guard lock(mutex_);
            // The entry must still be there, as nothing else erases one that is not ready; hence
            // no check against end().
            const auto it = images_.find(Key{request.picture->key, request.width, request.height});
            // A routine that changed the image's size is left to the backend, which tells of it.
            if (image.width != request.width || image.height != request.height ||
                image.pixels.size() != size_t(request.width) * size_t(request.height)) {
                images_.erase(it);
            } else {
                it->second = {true, std::move(image)};
                ++counts_.prepared;
            }
            // Signalled after an erase too, or a Take waiting for a failed picture would sleep on.
            // All waiters are woken because they may be waiting for different keys.
            finished_.notify_all();
        }
    };
    // hardware_concurrency may return 0 when the number is unknown.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // With 16 hardware threads and 3 pictures this gives min(16, 8, 3) = 3: two helpers and the
    // caller.
    threads = std::min({threads, kMaxThreads, unsigned(work.size())});
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(drawSome);
    drawSome();
    // The helpers use this call's locals by reference, so they must end before it returns.
    for (std::thread& helper : helpers) helper.join();
}

std::optional<PixelImage> PreparedPictures::Take(const Picture& picture, int width, int height) {
    std::unique_lock lock(mutex_);
    if (images_.empty() || picture.key.empty()) return std::nullopt;
    const Key key{picture.key, width, height};
    auto it = images_.find(key);
    while (it != images_.end() && !it->second.ready) {
        finished_.wait(lock);
        // Looked up afresh, since the wait gives up the mutex and the entry may have been taken or
        // erased meanwhile.
        it = images_.find(key);
    }
    if (it == images_.end()) return std::nullopt;
    std::optional<PixelImage> image = std::move(it->second.image);
    images_.erase(it);
    ++counts_.taken;
    return image;
}

void PreparedPictures::ReleaseUnclaimed() {
    std::lock_guard lock(mutex_);
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.ready) {
            ++counts_.released;
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

bool PreparedPictures::Contains(const std::string& key, int width, int height) const {
    std::lock_guard lock(mutex_);
    return images_.count(Key{key, width, height}) != 0;
}

size_t PreparedPictures::Count() const {
    std::lock_guard lock(mutex_);
    return images_.size();
}

PreparedPictures::Counts PreparedPictures::Totals() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

void PreparedPictures::Clear() {
    std::unique_lock lock(mutex_);
    // An empty map passes at once. Pictures dropped here are not counted as released.
    finished_.wait(lock, [this] {
        return std::all_of(images_.begin(), images_.end(), [](const auto& entry) { return entry.second.ready; });
    });
    images_.clear();
}

}  // namespace wordfill
