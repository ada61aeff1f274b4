#pragma once

#include <optional>
#include <string>

namespace wordfill {

// A small key-value storage of byte strings outside the program, written synchronously: the
// browser's localStorage in the web edition, a map in tests.
class TextStorage {
  public:
    virtual ~TextStorage() = default;
    // False when there is no storage at all (private browsing, storage turned off).
    virtual bool Available() const = 0;
    // The bytes under `key`; none when missing or unreadable.
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // False when the bytes were not kept (the storage is full or refuses writes); what was
    // under `key` before stays then.
    virtual bool Set(const std::string& key, const std::string& bytes) = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace wordfill
