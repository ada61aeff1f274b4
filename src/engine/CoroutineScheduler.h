#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"

namespace wordfill {

using TimerId = uint64_t;

// Runs the timed sequences and repeating timers of one scene. Entries are kept in the order they
// were started; when several are due in one frame they run in that order. Nothing is cancelled
// once started, except that an entry bound to an owner object ends silently when that object is
// gone (its frame is destroyed without resuming). Frames still waiting when the scheduler is
// destroyed are destroyed with it.
class CoroutineScheduler {
  public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Runs `routine` at once up to its first wait. `frame` and `nowSeconds` are the scene's current
    // frame number and game time.
    void Start(Coroutine routine, int64_t frame, double nowSeconds, ObjectRef owner = {},
               bool hasOwner = false);

    // Calls `callback` every `intervalSeconds` of game time, first after `firstDelaySeconds` (never in
    // the frame it was set up in). An interval of 0 or less fires once only.
    TimerId StartRepeating(float firstDelaySeconds, float intervalSeconds, std::function<void()> callback,
                           int64_t frame, double nowSeconds, ObjectRef owner = {}, bool hasOwner = false);
    // The only stop there is: for a repeating timer.
    void CancelRepeating(TimerId id);

    // The timed-sequence step of a frame: resumes every routine and fires every timer whose wait is
    // over, in start order. Entries started during this step wait at least for the next frame.
    void RunDue(int64_t frame, double nowSeconds);

    size_t RunningCount() const;
    // Destroys every waiting frame and timer without running them (the scene's teardown).
    void DestroyAll();

  private:
    struct Entry {
        Coroutine::Handle routine;            // empty for a timer
        std::function<void()> timerCallback;  // empty for a routine
        TimerId timerId = 0;
        float intervalSeconds = 0.0f;
        double dueSeconds = 0.0;
        int64_t earliestFrame = 0;
        ObjectRef owner;
        bool hasOwner = false;
        bool finished = false;
    };

    void Resume(size_t index, int64_t frame, double nowSeconds);
    static bool OwnerGone(const Entry& entry);

    std::vector<Entry> entries_;
    TimerId nextTimerId_ = 1;
};

}  // namespace wordfill
