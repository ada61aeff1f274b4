/*
 * Looks up and changes values in one in-memory map. A key holds a single value, so writing the
 * other type replaces both the old value and its type.
 */
#include "platform/MemoryPreferenceStore.h"

namespace wordfill {

// True for either type, so a key holding a text counts here although readInt gives 0 for it.
bool MemoryPreferenceStore::contains(const std::string& key) const { return values_.count(key) != 0; }

int32_t MemoryPreferenceStore::readInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (const auto* value = std::get_if<int32_t>(&it->second)) return *value;
    return 0;
}

void MemoryPreferenceStore::writeInt(const std::string& key, int32_t value) { values_[key] = value; }

std::string MemoryPreferenceStore::readText(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return {};
}

void MemoryPreferenceStore::writeText(const std::string& key, const std::string& text) { values_[key] = text; }

void MemoryPreferenceStore::remove(const std::string& key) { values_.erase(key); }

}  // namespace wordfill
