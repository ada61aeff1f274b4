/*
 * Runs picture and text jobs on background threads that share one locked queue. Rasterise and
 * SetText wrap the work in a packaged task, queue it and hand back its future with the job
 * pointer, which Hurry later uses to find the job. Destruction drains the queue before joining the
 * threads.
 */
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
    // With 8 cores this gives 4 - 1 = 3 threads; an unknown count, reported as 0, still gives 2 -
    // 1 = 1.
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1;
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

RasterWorkers::~RasterWorkers() {
    {
        // Set under the lock, so no worker can miss it between testing the condition and going to
        // sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void RasterWorkers::Run() {
    FontLibrary fonts(*fontFiles_, true);
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            // Jobs left at the end are still done: someone may be waiting for them.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Empty here means stopping, since the wait ends only for a job or for the stop.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run outside the lock, so other threads can queue and take jobs meanwhile.
        job->run(fonts);
    }
}

void RasterWorkers::Queue(std::shared_ptr<Job> job, bool first) {
    {
        std::lock_guard lock(mutex_);
        if (first) {
            jobs_.push_front(std::move(job));
        } else {
            jobs_.push_back(std::move(job));
        }
    }
    wake_.notify_one();
}

void RasterWorkers::Hurry(const std::shared_ptr<void>& job) {
    std::lock_guard lock(mutex_);
    const auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const auto& queued) { return queued == job; });
    // A job no longer queued has been taken by a worker, so there is nothing to move.
    if (it == jobs_.end() || it == jobs_.begin()) return;
    std::shared_ptr<Job> moved = std::move(*it);
    jobs_.erase(it);
    jobs_.push_front(std::move(moved));
}

RasterWorkers::Ticket<PixelImage> RasterWorkers::Rasterise(const Picture& picture, int width, int height) {
    auto task = std::make_shared<std::packaged_task<PixelImage()>>(
        [copy = picture, width, height] { return RasterisePicture(copy, width, height); });
    // The task is shared because std::function needs a copyable callable and a packaged_task can
    // only be moved.
    auto job = std::make_shared<Job>(Job{[task](FontLibrary&) { (*task)(); }});
    Ticket<PixelImage> ticket{task->get_future(), job};
    Queue(std::move(job), false);
    return ticket;
}

RasterWorkers::Ticket<TextBlock> RasterWorkers::SetText(const std::string& text, const TextStyle& style) {
    auto task = std::make_shared<std::packaged_task<TextBlock(FontLibrary&)>>(
        [text, style](FontLibrary& fonts) { return SetTextBlock(fonts, text, style); });
    auto job = std::make_shared<Job>(Job{[task](FontLibrary& fonts) { (*task)(fonts); }});
    Ticket<TextBlock> ticket{task->get_future(), job};
    // Goes to the front, so of two waiting texts the later one runs first.
    Queue(std::move(job), true);
    return ticket;
}

}  // namespace wordfill
