#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Picture.h"
#include "engine/sdl/TextBlock.h"
#include "engine/sdl/TextStyle.h"

namespace wordfill {

class FontLibrary;

// A few threads that rasterise pictures and set text for the renderer's caches, so that the frame
// that shows them does not draw them itself. Jobs run in the order they came; each thread sets
// text with fonts of its own (over the same files as `fonts`). Whoever holds a job's future must
// let it finish before the workers go: the caches wait for theirs when they are cleared.
class RasterWorkers {
  public:
    explicit RasterWorkers(const FontLibrary& fonts, unsigned threads = 0);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // A job on its way: its result, and what Hurry takes to move it up the queue.
    template <class T>
    struct Ticket {
        std::future<T> result;
        std::shared_ptr<void> job;
    };

    // The picture is copied: the job needs nothing of the caller's afterwards. Texts are small and
    // go before the pictures waiting.
    Ticket<PixelImage> Rasterise(const Picture& picture, int width, int height);
    Ticket<TextBlock> SetText(const std::string& text, const TextStyle& style);
    // A frame is about to wait for this job: if it has not started, it goes first.
    void Hurry(const std::shared_ptr<void>& job);

  private:
    struct Job {
        std::function<void(FontLibrary&)> run;
    };
    void Run();
    void Queue(std::shared_ptr<Job> job, bool first);

    const std::unique_ptr<FontLibrary> fontFiles_;  // the files each thread opens its sizes from
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace wordfill
