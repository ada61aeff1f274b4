#include "engine/raster/PreparedPictures.h"

#include <algorithm>
#include <atomic>
#include <set>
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

void PreparedPictures::Prepare(const std::vector<Request>& requests, unsigned threads) {
    std::vector<const Request*> work;
    {
        std::set<Key> seen;
        std::lock_guard lock(mutex_);
        for (const Request& request : requests) {
            if (!request.picture || request.picture->key.empty() || !request.picture->draw) continue;
            if (request.width <= 0 || request.height <= 0) continue;
            Key key{request.picture->key, request.width, request.height};
            if (images_.count(key) != 0 || !seen.insert(key).second) continue;
            work.push_back(&request);
        }
    }
    if (work.empty()) return;
    // Largest first, so that the big picture does not start last and hold up the rest.
    std::stable_sort(work.begin(), work.end(), [](const Request* a, const Request* b) {
        return int64_t(a->width) * a->height > int64_t(b->width) * b->height;
    });
    std::vector<PixelImage> images(work.size());
    std::atomic<size_t> next = 0;
    const auto drawSome = [&] {
        for (size_t i = next++; i < work.size(); i = next++) {
            images[i] = RasterisePicture(*work[i]->picture, work[i]->width, work[i]->height);
        }
    };
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min({threads, kMaxThreads, unsigned(work.size())});
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(drawSome);
    drawSome();
    for (std::thread& helper : helpers) helper.join();

    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < work.size(); ++i) {
        const Request& request = *work[i];
        PixelImage& image = images[i];
        // A routine that changed the image's size is left to the backend, which tells of it.
        if (image.width != request.width || image.height != request.height ||
            image.pixels.size() != size_t(request.width) * size_t(request.height)) {
            continue;
        }
        images_.emplace(Key{request.picture->key, request.width, request.height}, std::move(image));
    }
}

std::optional<PixelImage> PreparedPictures::Take(const Picture& picture, int width, int height) {
    std::lock_guard lock(mutex_);
    if (images_.empty() || picture.key.empty()) return std::nullopt;
    const auto it = images_.find(Key{picture.key, width, height});
    if (it == images_.end()) return std::nullopt;
    std::optional<PixelImage> image = std::move(it->second);
    images_.erase(it);
    return image;
}

size_t PreparedPictures::Count() const {
    std::lock_guard lock(mutex_);
    return images_.size();
}

void PreparedPictures::Clear() {
    std::lock_guard lock(mutex_);
    images_.clear();
}

}  // namespace wordfill
