/*
 * Supplies English words through a by-length lookup handed to the base class, and builds the
 * opening levels from rows that spell out their number, words and a list of small integers. The
 * rows sit in a function-local static, built on first use and shared by later calls.
 */
#include "levels/WordsEnglish.h"

#include "levels/FixedLevelTable.h"
#include "levels/words/WordTables.h"

namespace wordfill {
namespace {
const std::vector<FixedLevelRow>& FixedLevels() {
    static const std::vector<FixedLevelRow> rows = {
        {1001, {"sun", "game", "plant"}, {1, 9, 1, 3, 9, 0, 2}},
        {1002, {"lion", "music", "summer"}, {1, 9, 2, 4, 9, 0, 3, 5}},
        {1003, {"one", "warm", "twelve"}, {0, 1, 9, 0, 2, 9, 1, 4}},
        {1004, {"girl", "hotel", "candle"}, {1, 3, 9, 0, 4, 9, 0, 2, 4}},
        {1005, {"car", "four", "cloud", "tomato"}, {0, 9, 1, 3, 9, 0, 3, 9, 1, 4}},
        {1006, {"blue", "house", "nature", "window"}, {1, 3, 9, 0, 4, 9, 1, 4, 9, 0, 2, 5}},
        {1007, {"good", "horse", "tree", "villa"}, {0, 1, 9, 2, 3, 9, 1, 2, 9, 1, 3}},
        {1008, {"card", "love", "night", "carrot"}, {0, 1, 9, 1, 3, 9, 0, 4, 9, 1, 3}},
    };
    return rows;
}
}  // namespace

WordsEnglish::WordsEnglish() : BuiltInWords(EnglishWordsOfLength) {}

// Kept by hand: it has to equal the number of rows in the table above.
int32_t WordsEnglish::GetNumberOfFixedLevels() const { return 8; }

// Level 1's row doubles as the fallback for any other number, without the first-level order.
std::shared_ptr<Level> WordsEnglish::GetFixedLevel(int32_t levelNumber) const {
    return BuildFixedLevel(FixedLevels(), levelNumber, 0);
}

}  // namespace wordfill
