#pragma once

#include <functional>

#include "platform/PreferenceStore.h"

namespace wordfill {

// A store that passes everything to another one and calls `beforeFlush` right before each flush,
// so that a watcher (the simulation's log) can tell what is about to reach permanent storage
// before it does: a process killed at any instant has then announced everything it stored.
class FlushObservedStore final : public PreferenceStore {
public:
    explicit FlushObservedStore(PreferenceStore& inner) : inner_(inner) {}

    bool contains(const std::string& key) const override { return inner_.contains(key); }
    int32_t readInt(const std::string& key) const override { return inner_.readInt(key); }
    void writeInt(const std::string& key, int32_t value) override { inner_.writeInt(key, value); }
    std::string readText(const std::string& key) const override { return inner_.readText(key); }
    void writeText(const std::string& key, const std::string& text) override { inner_.writeText(key, text); }
    void remove(const std::string& key) override { inner_.remove(key); }
    void flush() override;
    StoreValues snapshot() const override { return inner_.snapshot(); }

    std::function<void()> beforeFlush;

private:
    PreferenceStore& inner_;
    bool announcing_ = false;
};

}  // namespace wordfill
