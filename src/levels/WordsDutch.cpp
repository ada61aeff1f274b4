/*
 * Supplies Dutch words through a by-length lookup handed to the base class, and builds the opening
 * levels from a fixed table of word rows. The table is a function-local static: it is built on
 * first use and shared by later calls.
 */
#include "levels/WordsDutch.h"

#include "levels/FixedLevelTable.h"
#include "levels/words/WordTables.h"

namespace wordfill {
namespace {
const std::vector<FixedLevelRow>& FixedLevels() {
    static const std::vector<FixedLevelRow> rows = TwelveOpeningLevels({
        {"zon", "spel", "plant"},
        {"vork", "zomer", "strand"},
        {"vis", "bord", "twaalf"},
        {"kop", "vrij", "regen", "clown"},
        {"uur", "dame", "album", "rivier"},
        {"lip", "jurk", "dromen", "balkon"},
        {"werf", "duim", "atlas", "forel"},
        {"blad", "feest", "kaart", "gitaar"},
        {"tulp", "route", "suiker", "rugzak"},
        {"vlot", "angel", "agenda", "metaal"},
        {"ham", "molen", "liefde", "koffie"},
        {"pasta", "vlees", "gezond", "limoen"},
    });
    return rows;
}
}  // namespace

WordsDutch::WordsDutch() : BuiltInWords(DutchWordsOfLength) {}

int32_t WordsDutch::GetNumberOfFixedLevels() const { return 12; }

// Level 12 doubles as the fallback for any other number.
std::shared_ptr<Level> WordsDutch::GetFixedLevel(int32_t levelNumber) const {
    // 11 is the zero-based index of the last of the twelve rows, so it must change along with the
    // table and the count.
    return BuildFixedLevel(FixedLevels(), levelNumber, 11);
}

}  // namespace wordfill
