#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gameplay/MultiplierMode.h"
#include "levels/BoardSize.h"
#include "levels/TileStateInfo.h"
#include "platform/Random.h"

namespace wordfill {

// One puzzle: three or four words in rows, the hidden-letter pattern, the order of the loose tiles,
// and the bookkeeping of a level being played. The static operations keep the level in progress in
// the preference store so that it resumes tile for tile after the app was closed.
class Level {
public:
    // Only on a level restored from the store: the placed tiles read back.
    std::optional<std::vector<TileStateInfo>> savedPlacedTileStates;
    std::vector<std::string> puzzleWords;
    // Hidden-letter pattern: 0..8 hide that letter of the current word, 9 moves to the next word.
    std::vector<int32_t> unvisibles;
    // One letter per loose tile, in prepare-area order; the index is the tile's identifier.
    std::vector<std::string> randomSequenceOfLettersInPrepare;
    int32_t Number = 0;
    int32_t LevelId = 0;
    ::wordfill::BoardSize BoardSize = ::wordfill::BoardSize::Unknown;
    bool IsLevel1AndAlreadyPlayed = false;
    // Per word, its letters with every hidden letter replaced by "_".
    std::vector<std::vector<std::string>> letters;
    ::wordfill::MultiplierMode MultiplierMode = ::wordfill::MultiplierMode::None;
    int32_t LineMultiplier = 0;

    Level() = default;
    Level(std::vector<std::string> puzzleWords, std::vector<int32_t> unvisibles, int32_t levelId, bool isLevel1);
    // The same level (not the first one) with its loose tiles shuffled by draws taken before with
    // DrawPrepareShuffle; it takes nothing from Generator() itself.
    Level(std::vector<std::string> puzzleWords, std::vector<int32_t> unvisibles, int32_t levelId,
          std::span<const int32_t> prepareShuffleDraws);
    virtual ~Level() = default;
    Level(const Level&) = default;
    Level& operator=(const Level&) = default;

    int32_t NumberOfWords() const { return static_cast<int32_t>(puzzleWords.size()); }
    int32_t NumberOfLettersForWord(int32_t index) const;
    int32_t NumberOfTilesInPrepare() const;
    const std::string& LetterForWordInPrepare(int32_t index) const;
    const std::string& LetterForPlayTile(int32_t row, int32_t columnIndex) const;
    virtual std::string ToString() const;
    std::string GetLevelPerformanceText(const std::string& seconds) const;

    // A uniform shuffle from the back with the class's own clock-seeded generator.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        auto n = static_cast<int32_t>(list.size());
        while (n > 1) {
            const int32_t k = Generator().Next(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    static RandomGenerator& Generator();
    // The next Generator() call makes a new one from the seed sequence, as at a process's start:
    // a seeded session run after another in the same process shuffles as a fresh one does.
    static void RestartGenerator();
    // How many loose tiles a level of these words and pattern has.
    static int32_t PrepareTileCount(std::span<const std::string> words, const std::vector<int32_t>& pattern);
    // Appends the draws that Shuffle takes from Generator() for a list of `tileCount` items, taken
    // now, so that a level can be built later in the order it would have had if built now.
    static void DrawPrepareShuffle(int32_t tileCount, std::vector<int32_t>& draws);

    // The saved game.
    static void SaveCurrentLevel(const Level& level);
    static std::shared_ptr<Level> LoadCurrentLevel();
    // The number of the level to draw when there is none to resume: the one after the last
    // completed level, or, when that is damaged, the one the stored level points to.
    static int32_t NumberOfNextNewLevel();
    static void SetCurrentLevelAsCompleted(int32_t levelNumber);
    static std::vector<TileStateInfo> GetAllSavedPlacedTileStates();
    static void SavePlacedTileStates(const std::vector<TileStateInfo>& list, bool flush);
    static void SaveAsPlaced(const PlacedTileRef& tileState, bool isPlaced);
    static void SetAsCorrect(const PlacedTileRef& state, bool isCorrect);
    // Any tile component with placedRow, placedColumn and identifierNumber.
    template <typename Tile>
    static void SaveAsPlaced(const Tile& tile, bool isPlaced) {
        SaveAsPlaced(PlacedTileRef{tile.placedRow, tile.placedColumn, tile.identifierNumber}, isPlaced);
    }
    template <typename Tile>
    static void SetAsCorrect(const Tile& tile, bool isCorrect) {
        SetAsCorrect(PlacedTileRef{tile.placedRow, tile.placedColumn, tile.identifierNumber}, isCorrect);
    }
    // The first record of the list (read from the store when absent) with that identifier.
    static std::optional<TileStateInfo> GetSavedPlacedTileState(int32_t identifierN,
                                                                const std::vector<TileStateInfo>* tileStateInfoList);

    // The "&"-joined text lists of the saved game.
    static std::string ConvertStringListToSavableString(const std::vector<std::string>& list);
    static std::string ConvertIntListToSavableString(const std::vector<int32_t>& list);
    static std::vector<std::string> ConvertSavableStringToStringList(const std::string& text);
    static std::vector<int32_t> ConvertSavableStringToIntList(const std::string& text);

private:
    // Splits the words into letters, hides the pattern's letters and gives them in word order.
    std::vector<std::string> HideLetters();
    void SetPrepare(std::vector<std::string> prepare);
};

// The board class for a word count and a loose-tile count.
::wordfill::BoardSize BoardSizeFor(size_t numberOfWords, size_t numberOfTiles);

}  // namespace wordfill
