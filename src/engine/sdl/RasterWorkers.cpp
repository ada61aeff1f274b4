#include "engine/sdl/RasterWorkers.h"

#include <algorithm>

#include "engine/raster/PictureRasterising.h"
#include "engine/sdl/FontLibrary.h"

namespace wordfill {
namespace {
// A level's pictures are many and mostly small; a few threads keep ahead of the frames without
// taking the machine from the game.
constexpr unsigned kMaxThreads = 3;
}  // namespace

RasterWorkers::RasterWorkers(const FontLibrary& fonts, unsigned threads)
    : fontFiles_(std::make_unique<FontLibrary>(fonts, true)) {
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1;
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void RasterWorkers::Run() {
    FontLibrary fonts(*fontFiles_, true);
    for (;;) {
        std::function<void(FontLibrary&)> job;
        {
            std::unique_lock lock(mutex_);
            // Jobs left at the end are still done: someone may be waiting for them.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job(fonts);
    }
}

std::future<PixelImage> RasterWorkers::Rasterise(const Picture& picture, int width, int height) {
    auto task = std::make_shared<std::packaged_task<PixelImage()>>(
        [copy = picture, width, height] { return RasterisePicture(copy, width, height); });
    std::future<PixelImage> result = task->get_future();
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back([task](FontLibrary&) { (*task)(); });
    }
    wake_.notify_one();
    return result;
}

std::future<TextBlock> RasterWorkers::SetText(const std::string& text, const TextStyle& style) {
    auto task = std::make_shared<std::packaged_task<TextBlock(FontLibrary&)>>(
        [text, style](FontLibrary& fonts) { return SetTextBlock(fonts, text, style); });
    std::future<TextBlock> result = task->get_future();
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back([task](FontLibrary& fonts) { (*task)(fonts); });
    }
    wake_.notify_one();
    return result;
}

}  // namespace wordfill
