#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "engine/AudioClip.h"

namespace wordfill {

// Synthesises clips on a thread of its own, in the order given, so that each is ready before the
// game first plays it and the main thread never waits at start-up. A clip played before its turn
// is made by the main thread on the spot (the background thread then finds it done), never twice.
// Destroying this stops after the clip in hand.
class BackgroundSynthesis {
  public:
    explicit BackgroundSynthesis(std::vector<AudioClipPtr> clips);
    ~BackgroundSynthesis();
    BackgroundSynthesis(const BackgroundSynthesis&) = delete;
    BackgroundSynthesis& operator=(const BackgroundSynthesis&) = delete;

    // Waits until every clip is made (tests and tools).
    void Wait();

  private:
    std::vector<AudioClipPtr> clips_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace wordfill
