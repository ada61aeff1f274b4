/*
 * Turns rows of ready-made words and hiding patterns into playable levels. TwelveOpeningLevels
 * pairs a list's words with the shared patterns, and BuildFixedLevel picks a row by level number
 * and hands copies of its data to Level, which hides the letters and orders the tiles.
 */
#include "levels/FixedLevelTable.h"

namespace wordfill {

std::shared_ptr<Level> BuildFixedLevel(std::span<const FixedLevelRow> rows, int32_t levelNumber,
                                       size_t fallbackRowIndex) {
    const bool ownRow = levelNumber >= 1 && static_cast<size_t>(levelNumber) <= rows.size();
    // With twelve rows, level 12 takes rows[11] and level 13 the fallback. The fallback index is
    // used unchecked, so it must lie inside a non-empty table.
    const FixedLevelRow& row = ownRow ? rows[static_cast<size_t>(levelNumber - 1)] : rows[fallbackRowIndex];
    return std::make_shared<Level>(row.words, row.pattern, row.levelId, ownRow && levelNumber == 1);
}

}  // namespace wordfill

namespace wordfill {

std::vector<FixedLevelRow> TwelveOpeningLevels(const std::vector<std::vector<std::string>>& wordsPerLevel) {
    static const std::vector<std::vector<int32_t>> patterns = {
        {1, 9, 0, 9, 2},
        {2, 9, 1, 9, 0, 5},
        {2, 9, 3, 9, 1, 4},
        {0, 9, 3, 9, 2, 3, 9, 3},
        {1, 9, 2, 9, 0, 1, 9, 2},
        {0, 9, 2, 9, 0, 3, 5, 9, 1, 4},
        {2, 9, 0, 3, 9, 1, 2, 9, 2, 4},
        {1, 3, 9, 1, 4, 9, 0, 4, 9, 2, 4},
        {2, 9, 0, 3, 9, 0, 2, 4, 9, 2, 3},
        {0, 2, 9, 1, 4, 9, 1, 3, 9, 0, 3, 5},
        {0, 2, 9, 1, 3, 9, 1, 3, 9, 0, 2, 5},
        {1, 3, 9, 0, 3, 9, 2, 5, 9, 0, 2, 3},
    };
    std::vector<FixedLevelRow> rows;
    // Stops at the shorter of the two lists, so missing words yield fewer levels.
    for (size_t i = 0; i < patterns.size() && i < wordsPerLevel.size(); ++i) {
        rows.push_back({static_cast<int32_t>(1001 + i), wordsPerLevel[i], patterns[i]});
    }
    return rows;
}

}  // namespace wordfill
