#include <algorithm>

#include "levels/Level.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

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
    if (entry.size() < 4 || entry.size() > 12) return std::nullopt;
    if (!std::all_of(entry.begin(), entry.end(), IsDigit)) return std::nullopt;
    if (entry[2] != '0' && entry[2] != '1') return std::nullopt;
    const int32_t identifier = std::stoi(entry.substr(3));
    return TileStateInfo(entry[0] - '0', entry[1] - '0', entry[2] == '1', identifier);
}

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

// Placed tiles must name a square of the level and one of its loose tiles.
std::vector<TileStateInfo> KeepPlacedTilesOnBoard(const Level& level, std::vector<TileStateInfo> states) {
    std::vector<TileStateInfo> kept;
    for (const auto& state : states) {
        const bool rowOk = state.PlacedRow >= 0 && state.PlacedRow < level.NumberOfWords();
        const bool columnOk = rowOk && state.PlacedColumn >= 0 &&
                              static_cast<size_t>(state.PlacedColumn) < level.letters[state.PlacedRow].size();
        const bool tileOk = state.IdentifierNumber >= 0 &&
                            static_cast<size_t>(state.IdentifierNumber) < level.randomSequenceOfLettersInPrepare.size();
        if (rowOk && columnOk && tileOk) {
            kept.push_back(state);
        } else {
            Log("saved placed tile dropped: " + EncodePlacedTile(state) + " is outside the level's board");
        }
    }
    return kept;
}

}  // namespace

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
        flat.insert(flat.end(), word.begin(), word.end());
        counts += std::to_string(word.size());
    }
    store.writeText(kLevelLetters, ConvertStringListToSavableString(flat));
    store.writeText(kLevelLettersCounts, counts);
    store.flush();
}

std::shared_ptr<Level> Level::LoadCurrentLevel() {
    auto& store = Platform::Store();
    if (!store.contains(kLevelNumber)) return nullptr;
    if (store.readInt(kLevelCompleted) == 1) {
        // A finished level is discarded together with its placed tiles.
        store.remove(kLevelPlacedTiles);
        return nullptr;
    }
    auto level = std::make_shared<Level>();
    level->Number = store.readInt(kLevelNumber);
    if (level->Number == 1) level->IsLevel1AndAlreadyPlayed = true;
    const int32_t boardSize = store.readInt(kLevelBoardSize);
    level->BoardSize = (boardSize >= 1 && boardSize <= 4) ? static_cast<::wordfill::BoardSize>(boardSize)
                                                           : ::wordfill::BoardSize::Unknown;
    const std::string words = store.readText(kLevelPuzzleWords);
    if (words.empty()) return nullptr;
    level->puzzleWords = ConvertSavableStringToStringList(words);
    level->unvisibles = ConvertSavableStringToIntList(store.readText(kLevelUnvisibles));
    level->randomSequenceOfLettersInPrepare = ConvertSavableStringToStringList(store.readText(kLevelPrepare));

    const std::string flatLetters = store.readText(kLevelLetters);
    const std::string counts = store.readText(kLevelLettersCounts);
    if (flatLetters.empty() || counts.empty()) return nullptr;
    auto letters = SplitLetters(ConvertSavableStringToStringList(flatLetters), counts);
    if (!letters) return nullptr;
    level->letters = std::move(*letters);
    if (!IsLayable(*level)) return nullptr;

    level->MultiplierMode = ::wordfill::MultiplierMode::None;
    level->LineMultiplier = 0;
    level->savedPlacedTileStates = KeepPlacedTilesOnBoard(*level, GetAllSavedPlacedTileStates());
    return level;
}

void Level::SetCurrentLevelAsCompleted(int32_t levelNumber) {
    auto& store = Platform::Store();
    store.writeInt(kLevelCompleted, 1);
    store.flush();
    SettingsHelper::Instance().SaveCompletedLevelForOneLanguageApp(levelNumber);
}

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

void Level::SetAsCorrect(const PlacedTileRef& state, bool isCorrect) {
    auto list = GetAllSavedPlacedTileStates();
    for (auto& info : list) {
        if (info.IdentifierNumber == state.identifierNumber) info.IsCorrect = isCorrect;
    }
    SavePlacedTileStates(list, false);
}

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
