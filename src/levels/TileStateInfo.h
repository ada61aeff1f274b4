#pragma once

#include <cstdint>

namespace wordfill {

// The saved state of one tile the player placed on the board.
class TileStateInfo {
public:
    TileStateInfo() = default;
    TileStateInfo(int32_t placedRow, int32_t placedColumn, bool isCorrect, int32_t identifierNumber)
        : PlacedRow(placedRow), PlacedColumn(placedColumn), IsCorrect(isCorrect), IdentifierNumber(identifierNumber) {}

    int32_t PlacedRow = 0;     // board row = word index
    int32_t PlacedColumn = 0;  // letter position in that word
    bool IsCorrect = false;    // the tile belongs to a completed word
    int32_t IdentifierNumber = 0;  // the tile's index in the level's prepare order

    bool operator==(const TileStateInfo&) const = default;
};

// What the saved-game operations need to know of a live tile on the board.
struct PlacedTileRef {
    int32_t placedRow = 0;
    int32_t placedColumn = 0;
    int32_t identifierNumber = 0;
};

}  // namespace wordfill
