#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/PreferenceStore.h"

namespace wordfill {

// Level numbers count from 1. No player gets near a million levels; the bound keeps every
// "number + 1" of the level flow far from overflowing.
constexpr int32_t kFirstLevelNumber = 1;
constexpr int32_t kLastLevelNumber = 1000000;

constexpr bool IsLevelNumber(int64_t number) { return number >= kFirstLevelNumber && number <= kLastLevelNumber; }

// The level number stored under `key`, or none when the key holds anything else (a text, 0, a
// negative or too large number). Silent; LogNotALevelNumber says what was found.
std::optional<int32_t> StoredLevelNumber(const PreferenceStore& store, const std::string& key);
void LogNotALevelNumber(const PreferenceStore& store, const std::string& key, const std::string& consequence);

}  // namespace wordfill
