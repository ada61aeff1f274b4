/*
 * Keeps routines and timers in one list and runs each when both its earliest frame and its due
 * time have come. Start appends a routine and runs it at once through Resume, which turns the wait
 * left in the promise into the next due time. StartRepeating only appends. RunDue walks the list
 * by index, marks ended entries and removes them after the walk, so routines and callbacks may add
 * entries meanwhile.
 */
#include "engine/CoroutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace wordfill {

namespace {
// Float frame times summed in double can fall short of a round wait by a hair.
constexpr double kTimeEpsilon = 1e-6;
// RunDue fires a timer once per elapsed interval, so this floor bounds the calls in one step:
// about 16 for a step of 1/60 s.
constexpr float kShortestIntervalSeconds = 0.001f;
}  // namespace

CoroutineScheduler::~CoroutineScheduler() {
    DestroyAll();
}

void CoroutineScheduler::DestroyAll() {
    // Destroying a frame runs the destructors of its locals; the list is emptied first, so code
    // they call finds no half-destroyed entries.
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    for (Entry& e : entries) {
        if (e.routine) e.routine.destroy();
    }
}

bool CoroutineScheduler::OwnerGone(const Entry& entry) {
    return entry.hasOwner && entry.owner.expired();
}

void CoroutineScheduler::Resume(size_t index, int64_t frame, double nowSeconds) {
    // The routine may start others, which moves the entries; look the entry up again afterwards.
    Coroutine::Handle handle = entries_[index].routine;
    // Cleared so that a kind still None after resuming shows that neither WaitForSeconds nor
    // NextFrame caused the suspension.
    handle.promise().wait = {};
    handle.resume();
    Entry& entry = entries_[index];
    // True after a normal return and after an exception alike, as both reach the final suspend.
    // The frame stays allocated until RunDue destroys it.
    if (handle.done()) {
        entry.finished = true;
        return;
    }
    const Coroutine::Wait wait = handle.promise().wait;
    if (wait.kind == Coroutine::Wait::Kind::None) {
        Log("a timed sequence awaited something other than a wait; it resumes next frame");
    }
    // Even a wait of zero or negative seconds skips the current frame. A 0.5 s wait begun at 2.0
    // is due at 2.5.
    entry.earliestFrame = frame + 1;
    entry.dueSeconds =
        wait.kind == Coroutine::Wait::Kind::Seconds ? nowSeconds + double(wait.seconds) : nowSeconds;
}

void CoroutineScheduler::Start(Coroutine routine, int64_t frame, double nowSeconds, ObjectRef owner,
                               bool hasOwner) {
    if (!routine.IsValid()) {
        Log("StartCoroutine: an empty timed sequence was ignored");
        return;
    }
    Entry entry;
    entry.routine = routine.Release();
    entry.owner = std::move(owner);
    entry.hasOwner = hasOwner;
    if (OwnerGone(entry)) {
        entry.routine.destroy();
        return;
    }
    // Stored before its first run, so it precedes the routines it starts and Resume can find it by
    // index.
    entries_.push_back(std::move(entry));
    Resume(entries_.size() - 1, frame, nowSeconds);
}

TimerId CoroutineScheduler::StartRepeating(float firstDelaySeconds, float intervalSeconds,
                                           std::function<void()> callback, int64_t frame, double nowSeconds,
                                           ObjectRef owner, bool hasOwner) {
    if (!callback) {
        Log("InvokeRepeating: an empty call was ignored");
        return 0;
    }
    if (intervalSeconds > 0.0f && intervalSeconds < kShortestIntervalSeconds) {
        Log("InvokeRepeating: an interval of " + std::to_string(intervalSeconds) + " s was raised to 1 ms");
        intervalSeconds = kShortestIntervalSeconds;
    }
    Entry entry;
    entry.timerCallback = std::move(callback);
    entry.timerId = nextTimerId_++;
    entry.intervalSeconds = intervalSeconds;
    entry.dueSeconds = nowSeconds + double(std::max(0.0f, firstDelaySeconds));
    entry.earliestFrame = frame + 1;
    entry.owner = std::move(owner);
    entry.hasOwner = hasOwner;
    entries_.push_back(std::move(entry));
    return entries_.back().timerId;
}

void CoroutineScheduler::CancelRepeating(TimerId id) {
    for (Entry& e : entries_) {
        // Only marks the entry, so a callback can cancel its own timer while RunDue is still
        // looping over it.
        if (!e.routine && e.timerId == id) e.finished = true;
    }
}

void CoroutineScheduler::RunDue(int64_t frame, double nowSeconds) {
    // Only entries present when the step began can be due; later ones wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].finished) continue;
        if (OwnerGone(entries_[i])) {
            entries_[i].finished = true;
            continue;
        }
        if (frame < entries_[i].earliestFrame || nowSeconds + kTimeEpsilon < entries_[i].dueSeconds) continue;
        if (entries_[i].routine) {
            Resume(i, frame, nowSeconds);
            continue;
        }
        // A timer fires once for every interval that has passed.
        while (!entries_[i].finished && nowSeconds + kTimeEpsilon >= entries_[i].dueSeconds) {
            std::function<void()> callback = entries_[i].timerCallback;  // the callback may add entries
            if (entries_[i].intervalSeconds <= 0.0f) {
                entries_[i].finished = true;
            } else {
                // Counts from the old due time, so lateness does not add up: due at 1.0 with
                // interval 0.5, a step at 2.0 fires three times and leaves 2.5.
                entries_[i].dueSeconds += double(entries_[i].intervalSeconds);
            }
            callback();
            if (OwnerGone(entries_[i])) entries_[i].finished = true;
        }
        entries_[i].earliestFrame = frame + 1;
    }
    // Finished entries leave; the rest keep their order.
    for (Entry& e : entries_) {
        // Entry holds a bare handle, so erasing it would not free the frame.
        if (e.finished && e.routine) {
            e.routine.destroy();
            e.routine = {};
        }
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.finished; }),
        entries_.end());
}

size_t CoroutineScheduler::RunningCount() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.finished; }));
}

}  // namespace wordfill
