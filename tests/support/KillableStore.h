#pragma once

#include <optional>

#include "platform/MemoryPreferenceStore.h"

namespace wordfill::testing {

// A store in memory that keeps what its last flush wrote out, so that a test can kill the app:
// whatever was written since that flush is lost, as it is when a phone kills the process.
class KillableStore : public MemoryPreferenceStore {
public:
    void flush() override {
        MemoryPreferenceStore::flush();
        if (flushesBeforeDeath) {
            // The process is dead from here on: nothing more reaches permanent storage.
            if (*flushesBeforeDeath == 0) return;
            --*flushesBeforeDeath;
        }
        flushed_ = values_;
    }
    // Set to let only that many more flushes reach permanent storage, as if the app died right
    // after the last of them; KillAndRestart then finds what they left.
    std::optional<int> flushesBeforeDeath;
    // What permanent storage holds.
    const StoreValues& Flushed() const { return flushed_; }
    bool HasUnflushedWrites() const { return values_ != flushed_; }
    // The state a killed process leaves behind: the last flush.
    void ResetTo(const StoreValues& values) {
        values_ = values;
        flushed_ = values;
        flushesBeforeDeath.reset();
    }

private:
    StoreValues flushed_;
};

}  // namespace wordfill::testing
