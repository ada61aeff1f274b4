/*
 * Supplies Russian words through a by-length lookup handed to the base class, and builds the
 * opening levels from a fixed table built on first use. In UTF-8 a Cyrillic letter takes two
 * bytes, so the byte size of "САД" is 6, not 3.
 */
#include "levels/WordsRussian.h"

#include "levels/FixedLevelTable.h"
#include "levels/words/WordTables.h"

namespace wordfill {
namespace {
const std::vector<FixedLevelRow>& FixedLevels() {
    static const std::vector<FixedLevelRow> rows = TwelveOpeningLevels({
        {"САД", "ЯХТА", "БЕРЕГ"},
        {"БУРЯ", "ЗАТЕМ", "ЧЕТЫРЕ"},
        {"ГОД", "КРАЙ", "ОСТРОВ"},
        {"ДВА", "ДЯДЯ", "ВИШНЯ", "ТРАВА"},
        {"ЗАЛ", "ИКРА", "ФИЛЬМ", "ПУСТОЙ"},
        {"ЕДА", "КОФЕ", "ИГРАТЬ", "БРОНЗА"},
        {"ЗВУК", "СЛОН", "АКУЛА", "ПТИЦА"},
        {"УТКА", "ВОЛНА", "БЕЛЫЙ", "ВОЗДУХ"},
        {"ЧУДО", "ОГОНЬ", "ТЕПЛЫЙ", "КОРОВА"},
        {"ВОДА", "ЯРКИЙ", "ПЕЙЗАЖ", "ГОЛУБЬ"},
        {"ЛЕС", "ПАЛЕЦ", "ЛУЧШИЙ", "НОЯБРЬ"},
        {"КОВЕР", "ДОМОЙ", "ОБЛАКО", "СЕСТРА"},
    });
    return rows;
}
}  // namespace

WordsRussian::WordsRussian() : BuiltInWords(RussianWordsOfLength) {}

int32_t WordsRussian::GetNumberOfFixedLevels() const { return 12; }

// Level 12 doubles as the fallback for any other number.
std::shared_ptr<Level> WordsRussian::GetFixedLevel(int32_t levelNumber) const {
    // Index 11 is the last of the twelve rows and must follow the table's size.
    return BuildFixedLevel(FixedLevels(), levelNumber, 11);
}

}  // namespace wordfill
