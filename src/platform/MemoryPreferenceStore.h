#pragma once

#include "platform/PreferenceStore.h"

namespace wordfill {

// A store that lives only in memory; tests use it, and the durable store keeps its working copy
// in one.
class MemoryPreferenceStore : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(StoreValues values) : values_(std::move(values)) {}

    bool contains(const std::string& key) const override;
    int32_t readInt(const std::string& key) const override;
    void writeInt(const std::string& key, int32_t value) override;
    std::string readText(const std::string& key) const override;
    void writeText(const std::string& key, const std::string& text) override;
    void remove(const std::string& key) override;
    void flush() override { ++flushCount; }
    StoreValues snapshot() const override { return values_; }

    // How often flush() was called; tests check that writes are flushed where they must be.
    int flushCount = 0;

protected:
    StoreValues values_;
};

}  // namespace wordfill
