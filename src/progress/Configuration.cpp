/*
 * Looks up medals in a fixed table, either by the level that earns one or by the position in the
 * table.
 */
#include "progress/Configuration.h"

#include <array>

namespace wordfill {
namespace {
struct MedalRow {
    int32_t level;
    const char* name;
    int32_t coins;
};

// In table order; the position is the medal index of the medal pictures.
constexpr std::array<MedalRow, 15> kMedals = {{
    {5, "bronze1", 10},    {10, "bronze2", 10},   {20, "bronze3", 10},   {30, "silver1", 30},
    {50, "silver2", 30},   {75, "silver3", 30},   {100, "gold1", 50},    {125, "gold2", 50},
    {150, "gold3", 50},    {200, "master1", 100}, {250, "master2", 100}, {300, "master3", 100},
    {500, "king1", 200},   {1000, "king2", 200},  {2000, "king3", 200},
}};
}  // namespace

std::optional<MedalInfo> Configuration::ShowMedal(int32_t completedLevel) {
    for (const auto& row : kMedals) {
        // Only an exact match counts: level 10 gives bronze2 and 10 coins, level 11 gives nothing.
        if (row.level == completedLevel) return MedalInfo(row.name, row.coins);
    }
    return std::nullopt;
}

int32_t Configuration::LevelOfMedal(int32_t medalIndex) {
    if (medalIndex < 0 || static_cast<size_t>(medalIndex) >= kMedals.size()) return 0;
    // Index 3 gives 30, the level of silver1; a row inserted in the middle would shift the indices
    // after it.
    return kMedals[static_cast<size_t>(medalIndex)].level;
}

}  // namespace wordfill
