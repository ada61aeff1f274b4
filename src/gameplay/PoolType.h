#pragma once

#include <cstdint>

namespace wordfill {

// The kinds of pooled objects.
enum class PoolType : int32_t {
    None = 0,
    PlayableTile = 1,
    EmptyTilePrepare = 2,
    EmptyTileGame = 3,
    PlacedTile = 4,
    HintTile = 5,
    Star = 6,
    Coin = 7,
    ParticlesMultiplierEnd = 8,
    LanguageCell = 9,
};

}  // namespace wordfill
