#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "levels/IWords.h"
#include "levels/Level.h"
#include "levels/LevelCatalogue.h"
#include "platform/Random.h"
#include "ui/ScreenType.h"

namespace wordfill {

// Decides which puzzle the player gets for a level number: the fixed opening levels first, then
// patterns of the medium and hard catalogues filled with random words, harder as the number grows.
class LevelHelper {
public:
    static constexpr int32_t kCatalogueSize = static_cast<int32_t>(LevelCatalogue::kSize);

    static LevelHelper& Instance();
    // Drops the single object so that the next Instance() builds fresh catalogues (tests, tools).
    static void ResetInstance();

    std::shared_ptr<Level> GetNextLevel(int32_t levelNumber);
    std::shared_ptr<Level> GetFixedLevel(int32_t levelNumber) const;
    std::string GetRandomWord(const std::string& pattern);
    void SetupWordArrays();
    void CreateLevelsMedium();
    void CreateLevelsHard();
    int32_t SmallestLevelsArray() const { return kCatalogueSize; }
    void ShuffleLevels();
    int32_t NextLevelHasMultiplier(int32_t numberOfLines);

    // Board geometry in world units, the board centred on x = 0.
    static float XPositionOfTile(int32_t totalNumberOfColums, int32_t index);
    Vec3 PositionForTileInPrepare(int32_t totalNumberOfColumns, int32_t index, int32_t boardSize) const;
    static Vec3 PositionForTileOnBoard(int32_t totalNumberOfRows, int32_t row, int32_t column, int32_t lengthOfThisWord,
                                       int32_t boardSize);
    static float RowY(int32_t totalNumberOfRows, int32_t row);

    // Screen classes of the device.
    static bool DeviceIsAnTablet();
    static ScreenType GetScreenType();

    // A shuffle from the back whose draw spans the whole list at every step, with the engine's
    // global random source.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        const auto count = static_cast<int32_t>(list.size());
        auto n = count;
        while (n > 1) {
            const int32_t k = GlobalRandom::Range(0, count);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    std::unique_ptr<IWords> currentWords;
    std::vector<std::string> letters3, letters4, letters5, letters6;
    std::vector<int32_t> letters3Indexes, letters4Indexes, letters5Indexes, letters6Indexes;
    int32_t letters3Counter = 0, letters4Counter = 0, letters5Counter = 0, letters6Counter = 0;
    std::vector<std::string> mostRecentWords;
    // Each level is built when first looked at (see LevelCatalogue).
    LevelCatalogue mediumLevels;
    LevelCatalogue hardLevels;
    std::vector<int32_t> ShuffledLevelsIndexes;
    ScreenType screenType = ScreenType::RegularPhone;

private:
    LevelHelper();

    // The word list's words of each length, read once from `wordsReadFrom_` (a word list gives the
    // same lists every time; see SetupWordArrays).
    std::array<std::vector<std::string>, 4> wordsOfLength_;
    const IWords* wordsReadFrom_ = nullptr;
};

const std::array<CatalogueEntry, LevelHelper::kCatalogueSize>& MediumCatalogue();
const std::array<CatalogueEntry, LevelHelper::kCatalogueSize>& HardCatalogue();

}  // namespace wordfill
