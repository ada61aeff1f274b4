/*
 * One worker thread asks each clip in turn for its samples, and the destructor raises a flag that
 * is read between clips, then joins.
 */
#include "engine/audio/BackgroundSynthesis.h"

#include <utility>

namespace wordfill {

BackgroundSynthesis::BackgroundSynthesis(std::vector<AudioClipPtr> clips) : clips_(std::move(clips)) {
    // Started in the body, after `clips_` and `stop_` are constructed.
    thread_ = std::thread([this] {
        for (const AudioClipPtr& clip : clips_) {
            if (stop_.load(std::memory_order_relaxed)) return;
            if (clip) clip->Samples();
        }
    });
}

BackgroundSynthesis::~BackgroundSynthesis() {
    stop_.store(true, std::memory_order_relaxed);
    Wait();
}

void BackgroundSynthesis::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace wordfill
