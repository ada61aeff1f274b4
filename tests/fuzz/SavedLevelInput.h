#pragma once

// The fuzz input of the saved-level targets: the nine "level_*" values and "completedlevel", one
// per line, in the order of kSavedLevelKeys. An empty line leaves the key out; an integer key takes
// a line that is a decimal 32-bit number as a number and anything else as a text.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/PreferenceStore.h"

namespace wordfill::fuzz {

inline constexpr std::array<const char*, 10> kSavedLevelKeys = {
    "level_number",     "level_boardsize",          "level_completed", "level_puzzlewords",    "level_unvisibles",
    "level_randomsequenceprep", "level_letters", "level_letters_counts", "level_placedtiles", "completedlevel",
};

inline bool IsIntegerKey(std::string_view key) {
    return key == "level_number" || key == "level_boardsize" || key == "level_completed" || key == "completedlevel";
}

inline void WriteSavedLevelInput(std::string_view input, PreferenceStore& store) {
    for (const char* key : kSavedLevelKeys) {
        const size_t end = input.find('\n');
        const std::string_view field = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (field.empty()) continue;
        int32_t number = 0;
        const auto parsed = std::from_chars(field.data(), field.data() + field.size(), number);
        if (IsIntegerKey(key) && parsed.ec == std::errc() && parsed.ptr == field.data() + field.size()) {
            store.writeInt(key, number);
        } else {
            store.writeText(key, std::string(field));
        }
    }
}

// The store's saved level in the input format (the seed corpora are made with it).
inline std::string SavedLevelInputOf(const PreferenceStore& store) {
    const StoreValues values = store.snapshot();
    std::string input;
    for (const char* key : kSavedLevelKeys) {
        if (const auto found = values.find(key); found != values.end()) {
            if (const auto* number = std::get_if<int32_t>(&found->second)) {
                input += std::to_string(*number);
            } else {
                input += std::get<std::string>(found->second);
            }
        }
        input += '\n';
    }
    return input;
}

}  // namespace wordfill::fuzz
