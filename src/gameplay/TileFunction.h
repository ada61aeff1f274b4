#pragma once

#include <cstdint>

namespace wordfill {

// The role of a board object.
enum class TileFunction : int32_t {
    Unset = 0,
    EmptyTileInPrepare = 1,  // an empty slot of the prepare area (not built in this game)
    PlayableTile = 2,        // a loose letter tile the player drags
    EmptyTileOnBoard = 3,    // an empty board square of a hidden letter
    LetterTileOnBoard = 4,   // a letter square showing a visible letter
};

}  // namespace wordfill
