#include <algorithm>
#include <set>
#include <utility>

#include "levels/Level.h"
#include "levels/LevelNumber.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

// These names are the format of a saved game on the device: a renamed key reads as missing, so
// levels saved under the old name are lost.
constexpr const char* kLevelNumber = "level_number";
constexpr const char* kLevelBoardSize = "level_boardsize";
constexpr const char* kLevelCompleted = "level_completed";
constexpr const char* kLevelPuzzleWords = "level_puzzlewords";
constexpr const char* kLevelUnvisibles = "level_unvisibles";
constexpr const char* kLevelPrepare = "level_randomsequenceprep";
constexpr const char* kLevelLetters = "level_letters";
constexpr const char* kLevelLettersCounts = "level_letters_counts";
constexpr const char* kLevelPlacedTiles = "level_placedtiles";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One "level_placedtiles" entry: row digit, column digit, correct digit, identifier digits.
std::optional<TileStateInfo> DecodePlacedTile(const std::string& entry) {
    // Three fixed digits plus one to nine identifier digits give 4 to 12 characters. The upper
    // bound keeps std::stoi below from throwing: nine digits reach at most 999999999, which fits
    // int32_t.
    if (entry.size() < 4 || entry.size() > 12) return std::nullopt;
    if (!std::all_of(entry.begin(), entry.end(), IsDigit)) return std::nullopt;
    if (entry[2] != '0' && entry[2] != '1') return std::nullopt;
    // Example: "12014" reads as row 1, column 2, not correct, tile 14.
    const int32_t identifier = std::stoi(entry.substr(3));
    return TileStateInfo(entry[0] - '0', entry[1] - '0', entry[2] == '1', identifier);
}

// The inverse of DecodePlacedTile. The fields have no separators, so the text reads back as
// written only while row and column are single digits; a row of 10 would push its second digit
// into the column's place.
std::string EncodePlacedTile(const TileStateInfo& info) {
    return std::to_string(info.PlacedRow) + std::to_string(info.PlacedColumn) + (info.IsCorrect ? "1" : "0") +
           std::to_string(info.IdentifierNumber);
}

// Cuts the flat letter list into one list per word. Counts must be digits that add up to the
// number of stored letters; anything else means the saved level cannot be laid out.
std::optional<std::vector<std::vector<std::string>>> SplitLetters(const std::vector<std::string>& flat,
                                                                  const std::string& counts) {
    std::vector<std::vector<std::string>> letters;
    size_t next = 0;
    // Each count is one character, so "343" over ten letters cuts them into positions 0 to 2, 3 to
    // 6 and 7 to 9. A word of ten or more letters could not be described this way.
    for (char count : counts) {
        if (!IsDigit(count)) {
            Log("saved level unreadable: letter count '" + std::string(1, count) + "' is not a digit");
            return std::nullopt;
        }
        const size_t d = static_cast<size_t>(count - '0');
        if (next + d > flat.size()) {
            Log("saved level unreadable: letter counts " + counts + " exceed the " + std::to_string(flat.size()) +
                " stored letters");
            return std::nullopt;
        }
        letters.emplace_back(flat.begin() + static_cast<ptrdiff_t>(next),
                             flat.begin() + static_cast<ptrdiff_t>(next + d));
        next += d;
    }
    if (next != flat.size()) {
        Log("saved level unreadable: letter counts " + counts + " do not add up to the " +
            std::to_string(flat.size()) + " stored letters");
        return std::nullopt;
    }
    return letters;
}

// The board lays out one row per word from the letter lists, and one loose tile per hidden
// square; a saved level whose parts disagree cannot be shown.
bool IsLayable(const Level& level) {
    // Must come first: the loop below uses a row number of letters as an index into puzzleWords.
    if (level.letters.size() != level.puzzleWords.size()) {
        Log("saved level unreadable: " + std::to_string(level.letters.size()) + " letter rows for " +
            std::to_string(level.puzzleWords.size()) + " words");
        return false;
    }
    size_t hidden = 0;
    for (size_t row = 0; row < level.letters.size(); ++row) {
        const auto wordLetters = Utf8Characters(level.puzzleWords[row]);
        if (wordLetters.size() != level.letters[row].size()) {
            Log("saved level unreadable: row " + std::to_string(row) + " has " +
                std::to_string(level.letters[row].size()) + " letters for the word " + level.puzzleWords[row]);
            return false;
        }
        for (size_t column = 0; column < wordLetters.size(); ++column) {
            const auto& letter = level.letters[row][column];
            // An underscore marks a square the player has to fill, so it matches whatever letter
            // the word has there.
            if (letter == "_") {
                ++hidden;
            } else if (letter != wordLetters[column]) {
                Log("saved level unreadable: letter " + letter + " in row " + std::to_string(row) +
                    " does not match the word " + level.puzzleWords[row]);
                return false;
            }
        }
    }
    if (hidden != level.randomSequenceOfLettersInPrepare.size()) {
        Log("saved level unreadable: " + std::to_string(hidden) + " empty squares for " +
            std::to_string(level.randomSequenceOfLettersInPrepare.size()) + " loose tiles");
        return false;
    }
    return true;
}

// The game builds only levels of three or four words of three to six letters with at most twelve
// loose tiles; the board and the prepare area have no place for anything else.
bool HasTheGamesShape(const Level& level) {
    // The lower bound also guarantees PatternAgreesWithLetters a first row to index.
    if (level.puzzleWords.size() < 3 || level.puzzleWords.size() > 4) {
        Log("saved level unreadable: " + std::to_string(level.puzzleWords.size()) + " words");
        return false;
    }
    for (const auto& word : level.puzzleWords) {
        const size_t length = Utf8Length(word);
        if (length < 3 || length > 6) {
            Log("saved level unreadable: the word " + word + " has " + std::to_string(length) + " letters");
            return false;
        }
    }
    if (level.randomSequenceOfLettersInPrepare.size() > 12) {
        Log("saved level unreadable: " + std::to_string(level.randomSequenceOfLettersInPrepare.size()) +
            " loose tiles");
        return false;
    }
    return true;
}

// The pattern decides how many loose tiles are laid out; it must hide exactly the empty squares.
bool PatternAgreesWithLetters(const Level& level) {
    // The pattern is a flat list: 0 to 8 hides the letter at that position in the current word,
    // and 9 moves on to the next word. For example 0, 2, 9, 1 gives the pairs (0,0), (0,2) and
    // (1,1).
    std::set<std::pair<size_t, size_t>> hiddenByPattern;
    size_t word = 0;
    for (int32_t value : level.unvisibles) {
        if (value == 9) {
            // A 9 separates words rather than closing each one, so three words take at most two of
            // them; a third would move word to 3, out of range for letters[word].
            if (++word >= level.letters.size()) {
                Log("saved level unreadable: the pattern " + Level::ConvertIntListToSavableString(level.unvisibles) +
                    " has more word ends than the level has words");
                return false;
            }
            continue;
        }
        // The range tests come before the insertion, and emplace reports false for a pair that is
        // already there, so hiding the same letter twice is refused.
        if (value < 0 || value > 8 || static_cast<size_t>(value) >= level.letters[word].size() ||
            !hiddenByPattern.emplace(word, static_cast<size_t>(value)).second) {
            Log("saved level unreadable: the pattern " + Level::ConvertIntListToSavableString(level.unvisibles) +
                " does not hide letter " + std::to_string(value) + " of word " + std::to_string(word) + " once");
            return false;
        }
    }
    std::set<std::pair<size_t, size_t>> emptySquares;
    for (size_t row = 0; row < level.letters.size(); ++row) {
        for (size_t column = 0; column < level.letters[row].size(); ++column) {
            if (level.letters[row][column] == "_") emptySquares.emplace(row, column);
        }
    }
    if (hiddenByPattern != emptySquares) {
        Log("saved level unreadable: the pattern " + Level::ConvertIntListToSavableString(level.unvisibles) +
            " does not hide the empty squares of the letters");
        return false;
    }
    return true;
}

// Every empty square must find a loose tile of its letter, and no tile may be left over.
bool LooseTilesAreTheHiddenLetters(const Level& level) {
    std::vector<std::string> hidden;
    for (size_t row = 0; row < level.letters.size(); ++row) {
        const auto wordLetters = Utf8Characters(level.puzzleWords[row]);
        for (size_t column = 0; column < level.letters[row].size(); ++column) {
            if (level.letters[row][column] == "_") hidden.push_back(wordLetters[column]);
        }
    }
    // Sorted copies compare the letters with their repeats but without their order: A, A, B
    // differs from A, B, B. The level's own list must stay unsorted, because a tile's identifier
    // is its position in it.
    std::vector<std::string> loose = level.randomSequenceOfLettersInPrepare;
    std::sort(hidden.begin(), hidden.end());
    std::sort(loose.begin(), loose.end());
    if (hidden != loose) {
        Log("saved level unreadable: the loose tiles " +
            Level::ConvertStringListToSavableString(level.randomSequenceOfLettersInPrepare) +
            " are not the hidden letters " + Level::ConvertStringListToSavableString(hidden));
        return false;
    }
    return true;
}

// A placed tile is restored only where the player could have put it: on an empty square of the
// level, one tile per square and one square per tile, locked only where its letter fits and only
// in a row that is complete. Anything else would leave the level impossible to finish.
std::vector<TileStateInfo> SoundPlacedTiles(const Level& level, const std::vector<TileStateInfo>& states) {
    std::vector<std::vector<std::string>> wordLetters;
    for (const auto& word : level.puzzleWords) wordLetters.push_back(Utf8Characters(word));
    std::vector<TileStateInfo> kept;
    std::set<std::pair<int32_t, int32_t>> takenSquares;
    std::set<int32_t> placedTiles;
    for (const auto& state : states) {
        const bool rowOk = state.PlacedRow >= 0 && state.PlacedRow < level.NumberOfWords();
        const bool columnOk = rowOk && state.PlacedColumn >= 0 &&
                              static_cast<size_t>(state.PlacedColumn) < level.letters[state.PlacedRow].size();
        const bool tileOk = state.IdentifierNumber >= 0 &&
                            static_cast<size_t>(state.IdentifierNumber) < level.randomSequenceOfLettersInPrepare.size();
        const std::string record = EncodePlacedTile(state);
        // Appended piece by piece: GCC 12 sees a false overlap in "(" + text (-Wrestrict).
        std::string square = "(";
        square.append(std::to_string(state.PlacedRow)).append(",");
        square.append(std::to_string(state.PlacedColumn)).append(")");
        if (!rowOk || !columnOk || !tileOk) {
            Log("saved placed tile dropped: " + record + " is outside the level's board");
        } else if (level.letters[state.PlacedRow][state.PlacedColumn] != "_") {
            Log("saved placed tile dropped: " + record + " lies on the letter square " + square);
        } else if (placedTiles.count(state.IdentifierNumber) > 0) {
            Log("saved placed tile dropped: " + record + ": tile " + std::to_string(state.IdentifierNumber) +
                " is already placed");
        } else if (takenSquares.count({state.PlacedRow, state.PlacedColumn}) > 0) {
            Log("saved placed tile dropped: " + record + ": square " + square + " already holds a tile");
        } else if (state.IsCorrect && level.randomSequenceOfLettersInPrepare[state.IdentifierNumber] !=
                                          wordLetters[state.PlacedRow][state.PlacedColumn]) {
            Log("saved placed tile dropped: " + record + ": its letter does not fit the square it is locked on");
        } else {
            kept.push_back(state);
            placedTiles.insert(state.IdentifierNumber);
            takenSquares.insert({state.PlacedRow, state.PlacedColumn});
        }
    }
    // A row's tiles are locked only when every empty square of the row holds its locked letter.
    for (int32_t row = 0; row < level.NumberOfWords(); ++row) {
        size_t emptySquares = 0;
        for (const auto& letter : level.letters[row]) emptySquares += letter == "_" ? 1 : 0;
        size_t locked = 0;
        for (const auto& state : kept) locked += (state.PlacedRow == row && state.IsCorrect) ? 1 : 0;
        if (locked == 0 || locked == emptySquares) continue;
        Log("saved placed tiles unlocked: row " + std::to_string(row) + " is not complete");
        for (auto& state : kept) {
            if (state.PlacedRow == row) state.IsCorrect = false;
        }
    }
    return kept;
}

// Reads the stored level in progress; none (logged) when it cannot be played as stored.
std::shared_ptr<Level> ReadStoredLevel(PreferenceStore& store) {
    const auto number = StoredLevelNumber(store, kLevelNumber);
    if (!number) {
        LogNotALevelNumber(store, kLevelNumber, "saved level unreadable");
        return nullptr;
    }
    // Playing a level the player has already passed would set the progress back (the last level,
    // which repeats once reached, is the one exception).
    if (const auto completed = SettingsHelper::Instance().ReadLastCompletedLevel();
        completed && *completed >= *number && *number != kLastLevelNumber) {
        // With level 12 completed, a stored 12 ends here while a stored 13 goes on. Without a
        // readable completed level the test is skipped.
        Log("saved level unreadable: level " + std::to_string(*number) + " is not after the last completed level " +
            std::to_string(*completed));
        return nullptr;
    }
    auto level = std::make_shared<Level>();
    level->Number = *number;
    if (level->Number == 1) level->IsLevel1AndAlreadyPlayed = true;
    const int32_t boardSize = store.readInt(kLevelBoardSize);
    // A board size outside 1 to 4 does not reject the level; it becomes Unknown and loading goes
    // on.
    level->BoardSize = (boardSize >= 1 && boardSize <= 4) ? static_cast<::wordfill::BoardSize>(boardSize)
                                                           : ::wordfill::BoardSize::Unknown;
    const std::string words = store.readText(kLevelPuzzleWords);
    if (words.empty()) {
        Log("saved level unreadable: no words");
        return nullptr;
    }
    level->puzzleWords = Level::ConvertSavableStringToStringList(words);
    level->unvisibles = Level::ConvertSavableStringToIntList(store.readText(kLevelUnvisibles));
    level->randomSequenceOfLettersInPrepare = Level::ConvertSavableStringToStringList(store.readText(kLevelPrepare));

    const std::string flatLetters = store.readText(kLevelLetters);
    const std::string counts = store.readText(kLevelLettersCounts);
    if (flatLetters.empty() || counts.empty()) {
        Log("saved level unreadable: no letters");
        return nullptr;
    }
    auto letters = SplitLetters(Level::ConvertSavableStringToStringList(flatLetters), counts);
    if (!letters) return nullptr;
    level->letters = std::move(*letters);
    // The order matters: IsLayable proves that rows match words in number and length,
    // HasTheGamesShape that there is at least one row, and the last two checks index on the
    // strength of that.
    if (!IsLayable(*level) || !HasTheGamesShape(*level) || !PatternAgreesWithLetters(*level) ||
        !LooseTilesAreTheHiddenLetters(*level)) {
        return nullptr;
    }
    // SaveCurrentLevel stores no multiplier, so a restored level starts without one.
    level->MultiplierMode = ::wordfill::MultiplierMode::None;
    level->LineMultiplier = 0;
    return level;
}

}  // namespace

// Stores the level as just begun: the completed flag goes back to 0 and the tile records are
// removed, so a call in the middle of a level forgets its placements.
void Level::SaveCurrentLevel(const Level& level) {
    auto& store = Platform::Store();
    store.writeInt(kLevelNumber, level.Number);
    store.writeInt(kLevelBoardSize, static_cast<int32_t>(level.BoardSize));
    store.writeInt(kLevelCompleted, 0);
    store.writeText(kLevelPuzzleWords, ConvertStringListToSavableString(level.puzzleWords));
    store.writeText(kLevelUnvisibles, ConvertIntListToSavableString(level.unvisibles));
    store.writeText(kLevelPrepare, ConvertStringListToSavableString(level.randomSequenceOfLettersInPrepare));
    std::vector<std::string> flat;
    std::string counts;
    for (const auto& word : level.letters) {
        // Flattening loses the word boundaries; counts keeps them as one digit per word, for
        // instance 3, 4 and 3 letters as "343", which SplitLetters reads back.
        flat.insert(flat.end(), word.begin(), word.end());
        counts += std::to_string(word.size());
    }
    store.writeText(kLevelLetters, ConvertStringListToSavableString(flat));
    store.writeText(kLevelLettersCounts, counts);
    // A new level starts with nothing placed; records of an earlier level must not carry over.
    store.remove(kLevelPlacedTiles);
    store.flush();
}

// Null means there is no level to resume: none stored, one already finished, or one that fails the
// checks. On success, savedPlacedTileStates holds the same filtered records as the store.
std::shared_ptr<Level> Level::LoadCurrentLevel() {
    auto& store = Platform::Store();
    if (!store.contains(kLevelNumber)) return nullptr;
    if (store.readInt(kLevelCompleted) == 1) {
        // A finished level is discarded together with its placed tiles.
        store.remove(kLevelPlacedTiles);
        return nullptr;
    }
    auto level = ReadStoredLevel(store);
    if (!level) {
        // The placed tiles belong to the dropped level; left in the store they would be laid onto
        // the next one.
        store.remove(kLevelPlacedTiles);
        return nullptr;
    }
    const auto kept = SoundPlacedTiles(*level, GetAllSavedPlacedTileStates());
    // The store keeps what the board shows, so that later moves edit the records actually laid out.
    std::vector<std::string> entries;
    for (const auto& state : kept) entries.push_back(EncodePlacedTile(state));
    // Rewritten only if filtering, unlocking or encoding again changed the text; an identifier
    // stored as "014" becomes "14", for example. An unchanged list costs no write or flush.
    if (ConvertStringListToSavableString(entries) != store.readText(kLevelPlacedTiles)) SavePlacedTileStates(kept, true);
    level->savedPlacedTileStates = kept;
    return level;
}

// Takes the number from the first source that yields one: the last completed level, then the
// stored level, then the first level. After level 12 comes 13, and after 1000000 comes 1000000
// again.
int32_t Level::NumberOfNextNewLevel() {
    const auto& store = Platform::Store();
    if (const auto completed = SettingsHelper::Instance().ReadLastCompletedLevel()) {
        // After the last level there is no other: it is played again.
        return std::min(*completed + 1, kLastLevelNumber);
    }
    // The last completed level is damaged: the stored level tells how far the player got.
    if (store.contains(kLevelNumber)) {
        if (const auto stored = StoredLevelNumber(store, kLevelNumber)) {
            const bool finished = store.readInt(kLevelCompleted) == 1;
            // A finished level 7 leads to 8, an unfinished one to 7 again.
            const int32_t next = finished ? std::min(*stored + 1, kLastLevelNumber) : *stored;
            Log("next level " + std::to_string(next) + " follows the stored level " + std::to_string(*stored));
            return next;
        }
        LogNotALevelNumber(store, kLevelNumber, "starting from the first level");
        return kFirstLevelNumber;
    }
    Log("no level number stored: starting from the first level");
    return kFirstLevelNumber;
}

// Sets the flag that makes LoadCurrentLevel discard the stored level, then records the progress.
// levelNumber goes to the progress alone; it is not compared with the number in the store.
void Level::SetCurrentLevelAsCompleted(int32_t levelNumber) {
    auto& store = Platform::Store();
    store.writeInt(kLevelCompleted, 1);
    store.flush();
    SettingsHelper::Instance().SaveCompletedLevelForOneLanguageApp(levelNumber);
}

// Drops records of the wrong form but does not check whether the others fit the level;
// SoundPlacedTiles does that while loading. Dropped entries remain in the store until the list is
// next written.
std::vector<TileStateInfo> Level::GetAllSavedPlacedTileStates() {
    std::vector<TileStateInfo> states;
    const std::string text = Platform::Store().readText(kLevelPlacedTiles);
    for (const auto& entry : ConvertSavableStringToStringList(text)) {
        if (auto state = DecodePlacedTile(entry)) {
            states.push_back(*state);
        } else {
            Log("saved placed tile dropped: entry '" + entry + "' is not row, column, correct flag and tile digits");
        }
    }
    return states;
}

// Replaces the whole stored list, so the caller must pass the unchanged records too. Two tiles
// become "12014&0013", and an empty list becomes an empty text. With flush false, the change is
// written to the store but not flushed here.
void Level::SavePlacedTileStates(const std::vector<TileStateInfo>& list, bool flush) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += '&';
        text += EncodePlacedTile(list[i]);
    }
    auto& store = Platform::Store();
    store.writeText(kLevelPlacedTiles, text);
    if (flush) store.flush();
}

// A placement does not look for an earlier record of the tile, so a moved tile must first be saved
// as not placed; of two records, loading would keep the older one.
void Level::SaveAsPlaced(const PlacedTileRef& tileState, bool isPlaced) {
    auto list = GetAllSavedPlacedTileStates();
    if (isPlaced) {
        list.emplace_back(tileState.placedRow, tileState.placedColumn, false, tileState.identifierNumber);
        SavePlacedTileStates(list, true);
        return;
    }
    const auto found = std::find_if(list.begin(), list.end(), [&](const TileStateInfo& info) {
        return info.IdentifierNumber == tileState.identifierNumber;
    });
    if (found == list.end()) return;
    list.erase(found);
    SavePlacedTileStates(list, false);
}

// Finds the tile by its identifier alone; row and column in state are ignored. The tiles of a
// completed row have to be set one by one, and SoundPlacedTiles unlocks a row that was saved
// locked in part.
void Level::SetAsCorrect(const PlacedTileRef& state, bool isCorrect) {
    auto list = GetAllSavedPlacedTileStates();
    for (auto& info : list) {
        if (info.IdentifierNumber == state.identifierNumber) info.IsCorrect = isCorrect;
    }
    SavePlacedTileStates(list, false);
}

// Searches the given list, or the store when the pointer is null. Passing a list spares decoding
// the stored text again for each tile looked up.
std::optional<TileStateInfo> Level::GetSavedPlacedTileState(int32_t identifierN,
                                                             const std::vector<TileStateInfo>* tileStateInfoList) {
    std::vector<TileStateInfo> fromStore;
    if (!tileStateInfoList) {
        fromStore = GetAllSavedPlacedTileStates();
        tileStateInfoList = &fromStore;
    }
    for (const auto& info : *tileStateInfoList) {
        if (info.IdentifierNumber == identifierN) return info;
    }
    return std::nullopt;
}

}  // namespace wordfill
