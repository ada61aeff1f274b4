// Any "level_*" values and "completedlevel" through the saved-level loader: it never crashes, the
// next level number is always a level number, and a level it resumes can always be finished:
// every free empty square has a loose tile of its letter, no square holds two tiles, and tiles
// are locked only where their letter belongs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SavedLevelInput.h"
#include "levels/Level.h"
#include "levels/LevelNumber.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "progress/SettingsHelper.h"

namespace {

using namespace wordfill;

void Check(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "saved level accepted although %s\n", what.c_str());
    // Aborting is what makes the fuzzer report the input as a failure and keep it; a return value
    // would not.
    std::abort();
}

// The order of the checks matters: each size or range is established before a later line indexes
// with it. Moving a check down can turn a clear message into an out-of-bounds read.
void CheckFinishable(const Level& level) {
    Check(IsLevelNumber(level.Number), "its number is " + std::to_string(level.Number));
    Check(level.letters.size() == level.puzzleWords.size(), "its letter rows are not its words");
    std::vector<std::vector<std::string>> wordLetters;
    size_t emptySquares = 0;
    for (size_t row = 0; row < level.puzzleWords.size(); ++row) {
        // Words are compared by character, not by byte: "дом" has three squares but six bytes in
        // UTF-8.
        wordLetters.push_back(Utf8Characters(level.puzzleWords[row]));
        Check(wordLetters[row].size() == level.letters[row].size(), "row " + std::to_string(row) + " has other letters");
        for (size_t column = 0; column < wordLetters[row].size(); ++column) {
            const std::string& shown = level.letters[row][column];
            // An underscore marks an empty square, and it stays one in letters even when a tile
            // lies on it. Placed tiles are known only from the saved records.
            if (shown == "_") {
                ++emptySquares;
            } else {
                Check(shown == wordLetters[row][column], "a letter square shows a letter of another word");
            }
        }
    }
    const auto& prepare = level.randomSequenceOfLettersInPrepare;
    Check(static_cast<size_t>(level.NumberOfTilesInPrepare()) == prepare.size(),
          "the pattern lays out another number of tiles than there are letters");
    // Locked tiles are included on both sides, as their squares still count as empty here.
    Check(prepare.size() == emptySquares, "the loose tiles do not match the empty squares");
    Check(level.savedPlacedTileStates.has_value(), "a resumed level has no placed-tile list");

    std::set<std::pair<int32_t, int32_t>> squares;
    std::set<int32_t> tiles;
    std::set<std::pair<int32_t, int32_t>> lockedSquares;
    std::vector<std::string> freeLetters;
    std::vector<std::string> unlockedTiles;
    for (const auto& record : *level.savedPlacedTileStates) {
        // The sign is tested before the cast, because a negative row would become a huge index.
        Check(record.PlacedRow >= 0 && record.PlacedRow < level.NumberOfWords(), "a record names no row");
        const auto row = static_cast<size_t>(record.PlacedRow);
        Check(record.PlacedColumn >= 0 && static_cast<size_t>(record.PlacedColumn) < wordLetters[row].size(),
              "a record names no column");
        Check(record.IdentifierNumber >= 0 && static_cast<size_t>(record.IdentifierNumber) < prepare.size(),
              "a record names no tile");
        Check(level.letters[row][static_cast<size_t>(record.PlacedColumn)] == "_", "a record lies on a letter square");
        // insert reports false in second when the value was already there, which exposes
        // duplicates without a separate lookup.
        Check(squares.insert({record.PlacedRow, record.PlacedColumn}).second, "two records lie on one square");
        Check(tiles.insert(record.IdentifierNumber).second, "one tile has two records");
        // A tile that is placed but not correct is held to no letter and stays among the free ones
        // below, as does its square.
        if (record.IsCorrect) {
            Check(prepare[static_cast<size_t>(record.IdentifierNumber)] ==
                      wordLetters[row][static_cast<size_t>(record.PlacedColumn)],
                  "a tile is locked where its letter does not belong");
            lockedSquares.insert({record.PlacedRow, record.PlacedColumn});
        }
    }
    // A tile's identifier is its index in prepare, so tiles without any record are counted as
    // unlocked too.
    for (size_t id = 0; id < prepare.size(); ++id) {
        const bool locked = std::any_of(level.savedPlacedTileStates->begin(), level.savedPlacedTileStates->end(),
                                        [&](const TileStateInfo& r) { return r.IsCorrect && r.IdentifierNumber == static_cast<int32_t>(id); });
        if (!locked) unlockedTiles.push_back(prepare[id]);
    }
    for (size_t row = 0; row < level.letters.size(); ++row) {
        for (size_t column = 0; column < level.letters[row].size(); ++column) {
            if (level.letters[row][column] != "_") continue;
            if (lockedSquares.count({static_cast<int32_t>(row), static_cast<int32_t>(column)}) == 0) {
                freeLetters.push_back(wordLetters[row][column]);
            }
        }
    }
    // Squares were collected by row and tiles by identifier, so both are sorted to compare letters
    // with their multiplicity. With "дом" all empty and its д locked, both lists must hold exactly
    // м and о.
    std::sort(freeLetters.begin(), freeLetters.end());
    std::sort(unlockedTiles.begin(), unlockedTiles.end());
    Check(freeLetters == unlockedTiles, "the free squares do not want exactly the letters of the free tiles");
    // This reads the records back through the installed platform, so it has to run before the
    // store is uninstalled.
    Check(Level::GetAllSavedPlacedTileStates() == *level.savedPlacedTileStates,
          "the store keeps other records than the board shows");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wordfill::SetLogSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryPreferenceStore store;
    FixedDeviceInfo device;
    Platform::Install({&store, &device});
    // The settings singleton outlives a single input, so it is reset once the new store is
    // installed; otherwise state from the previous input could leak into this one.
    SettingsHelper::ResetInstance();
    fuzz::WriteSavedLevelInput(std::string_view(reinterpret_cast<const char*>(data), size), store);
    // Taken before the level is loaded, so that the later comparisons use the number the input
    // stored, not one changed by loading.
    const auto completedBefore = StoredLevelNumber(store, "completedlevel");

    // No level means the input was refused, which is allowed; the checks on the next number still
    // apply.
    const auto level = Level::LoadCurrentLevel();
    if (level) {
        CheckFinishable(*level);
        if (completedBefore) {
            // The last level is exempt because no higher number exists to move on to.
            Check(level->Number > *completedBefore || level->Number == kLastLevelNumber,
                  "it is not after the last completed level");
        }
    }
    const int32_t next = Level::NumberOfNextNewLevel();
    Check(IsLevelNumber(next), "the next level would be " + std::to_string(next));
    // Equality is allowed here, unlike for most resumed levels above.
    if (completedBefore) Check(next >= *completedBefore, "the next level goes back behind the last completed one");

    SettingsHelper::ResetInstance();
    // The platform holds pointers to the local store and device, so they are withdrawn before both
    // go out of scope.
    Platform::Install({});
    return 0;
}
