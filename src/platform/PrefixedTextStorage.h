#pragma once

#include <string>

#include "platform/TextStorage.h"

namespace wordfill {

// Another storage seen through a key prefix: every key is stored as prefix + key, so two users of
// one storage with different prefixes (two editions of the game on one web address) never read
// or overwrite each other's keys. An empty prefix passes keys through unchanged.
class PrefixedTextStorage final : public TextStorage {
  public:
    PrefixedTextStorage(TextStorage& storage, std::string prefix)
        : storage_(storage), prefix_(std::move(prefix)) {}

    bool Available() const override { return storage_.Available(); }
    std::optional<std::string> Get(const std::string& key) const override {
        return storage_.Get(prefix_ + key);
    }
    bool Set(const std::string& key, const std::string& bytes) override {
        return storage_.Set(prefix_ + key, bytes);
    }
    void Remove(const std::string& key) override { storage_.Remove(prefix_ + key); }

  private:
    TextStorage& storage_;
    std::string prefix_;
};

}  // namespace wordfill
