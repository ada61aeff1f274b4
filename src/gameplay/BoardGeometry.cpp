/*
 * Computes tile positions in world units for the rows of the board and for the one or two rows of
 * the prepare area. Both share XPositionOfTile, which centres a row on x = 0; only the heights
 * depend on the board size, row count and screen type.
 */
#include <cmath>

#include "levels/LevelHelper.h"

namespace wordfill {
namespace {
constexpr float kColumnSpacing = 0.7072f;
constexpr float kRowSpacing = 0.91f;
}  // namespace

float LevelHelper::XPositionOfTile(int32_t totalNumberOfColums, int32_t index) {
    // A count outside 2 to 6, or an index outside the row, gives the centre.
    if (totalNumberOfColums < 2 || totalNumberOfColums > 6 || index < 0 || index >= totalNumberOfColums) return 0.0f;
    // Three tiles stand at -0.7072, 0 and 0.7072; the first of four stands at -1.5 * 0.7072 =
    // -1.0608.
    return (static_cast<float>(index) - static_cast<float>(totalNumberOfColums - 1) / 2.0f) * kColumnSpacing;
}

float LevelHelper::RowY(int32_t totalNumberOfRows, int32_t row) {
    const float firstRowY = totalNumberOfRows == 3 ? 2.25f : 2.64f;
    // Three rows lie at 2.25, 1.34 and 0.43; any other row count starts at 2.64.
    return firstRowY - kRowSpacing * static_cast<float>(row);
}

Vec3 LevelHelper::PositionForTileOnBoard(int32_t totalNumberOfRows, int32_t row, int32_t column,
                                         int32_t lengthOfThisWord, int32_t /*boardSize*/) {
    return {XPositionOfTile(lengthOfThisWord, column), RowY(totalNumberOfRows, row), 0.0f};
}

Vec3 LevelHelper::PositionForTileInPrepare(int32_t totalNumberOfColumns, int32_t index, int32_t boardSize) const {
    const auto size = static_cast<BoardSize>(boardSize);
    if (totalNumberOfColumns <= 6) {
        float y = -2.72f;
        if (size == BoardSize::ThreeWordsOnePrepare) y = -2.2f;
        if (size == BoardSize::FourWordsOnePrepare) y = std::nextafter(-2.3f, -10.0f);
        return {XPositionOfTile(totalNumberOfColumns, index), y, 0.0f};
    }
    const bool threeWords = size == BoardSize::ThreeWordsTwoPrepare;
    float lowerY = threeWords ? -2.55f : std::nextafter(-2.82f, -10.0f);
    float upperY = threeWords ? -1.63f : -1.9f;
    if (screenType == ScreenType::ShortPhone) {
        lowerY += 0.2f;
        upperY += 0.2f;
    }
    // Twelve tiles fill two rows of six; fewer put five below and the rest above.
    const int32_t lowerCount = totalNumberOfColumns == 12 ? 6 : 5;
    // Of eight tiles, 0 to 4 go below and 5 to 7 become 0 to 2 of an upper row of three. Counts
    // from 7 to 12 keep both rows within the range XPositionOfTile spreads.
    if (index < lowerCount) return {XPositionOfTile(lowerCount, index), lowerY, 0.0f};
    const int32_t upperCount = totalNumberOfColumns - lowerCount;
    return {XPositionOfTile(upperCount, index - lowerCount), upperY, 0.0f};
}

}  // namespace wordfill
