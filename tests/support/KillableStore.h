#pragma once

#include "platform/MemoryPreferenceStore.h"

namespace wordfill::testing {

// A store in memory that keeps what its last flush wrote out, so that a test can kill the app:
// whatever was written since that flush is lost, as it is when a phone kills the process.
class KillableStore : public MemoryPreferenceStore {
public:
    void flush() override {
        MemoryPreferenceStore::flush();
        flushed_ = values_;
    }
    // What permanent storage holds.
    const StoreValues& Flushed() const { return flushed_; }
    bool HasUnflushedWrites() const { return values_ != flushed_; }
    // The state a killed process leaves behind: the last flush.
    void ResetTo(const StoreValues& values) {
        values_ = values;
        flushed_ = values;
    }

private:
    StoreValues flushed_;
};

}  // namespace wordfill::testing
