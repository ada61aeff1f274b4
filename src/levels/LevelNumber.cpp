#include "levels/LevelNumber.h"

#include "platform/Log.h"

namespace wordfill {
namespace {

// How the stored value reads in a log line: the number, or the text in quotes.
std::string Shown(const PreferenceStore& store, const std::string& key) {
    const int32_t number = store.readInt(key);
    if (number != 0) return std::to_string(number);
    const std::string text = store.readText(key);
    return text.empty() ? "0" : "'" + text + "'";
}

}  // namespace

std::optional<int32_t> StoredLevelNumber(const PreferenceStore& store, const std::string& key) {
    const int32_t number = store.readInt(key);
    if (!IsLevelNumber(number)) return std::nullopt;
    return number;
}

void LogNotALevelNumber(const PreferenceStore& store, const std::string& key, const std::string& consequence) {
    Log(key + " " + Shown(store, key) + " is not a level number from " + std::to_string(kFirstLevelNumber) + " to " +
        std::to_string(kLastLevelNumber) + ": " + consequence);
}

}  // namespace wordfill
