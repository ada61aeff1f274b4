#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "levels/Level.h"

namespace wordfill {

// One fixed opening level of a word list.
struct FixedLevelRow {
    int32_t levelId;
    std::vector<std::string> words;
    std::vector<int32_t> pattern;
};

// Builds fixed level `levelNumber` (1-based) from a table, or the fallback row for any number
// without a row of its own. Only level 1 gets the first-level tile order, and only from its own row.
std::shared_ptr<Level> BuildFixedLevel(std::span<const FixedLevelRow> rows, int32_t levelNumber,
                                       size_t fallbackRowIndex);

}  // namespace wordfill

namespace wordfill {

// The twelve opening patterns that the Russian and the Dutch lists share, row by row, with the
// level ids 1001 to 1012.
std::vector<FixedLevelRow> TwelveOpeningLevels(const std::vector<std::vector<std::string>>& wordsPerLevel);

}  // namespace wordfill
