#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace wordfill {

// One stored value: a 32-bit integer or a UTF-8 text. The type is kept: an integer read as text
// (and the reverse) behaves as a missing key of that type.
using StoreValue = std::variant<int32_t, std::string>;
using StoreValues = std::map<std::string, StoreValue>;

// The persistent key-value store every subsystem shares.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool contains(const std::string& key) const = 0;
    // 0 for a missing key or a key that holds a text.
    virtual int32_t readInt(const std::string& key) const = 0;
    virtual void writeInt(const std::string& key, int32_t value) = 0;
    // The empty text for a missing key or a key that holds an integer.
    virtual std::string readText(const std::string& key) const = 0;
    virtual void writeText(const std::string& key, const std::string& text) = 0;
    virtual void remove(const std::string& key) = 0;
    // Writes the store out to permanent storage.
    virtual void flush() = 0;

    // Every key with its value, for tools and tests.
    virtual StoreValues snapshot() const = 0;
};

}  // namespace wordfill
