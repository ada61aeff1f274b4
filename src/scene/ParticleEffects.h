#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/Picture.h"

namespace wordfill {

class ParticleSystem;

// The authored particle effects; each sets up a particle system (world units, seconds).
namespace effects {

// The burst of a star that ran out: golden sparks flying apart and falling.
void StarBurst(ParticleSystem& particles, PicturePtr sparkle);
// A few sparkles around a tile as its word completes.
void CompletedSparkle(ParticleSystem& particles, PicturePtr sparkle);
// Slow warm motes drifting over the start screen, for as long as it shows.
void FireFlies(ParticleSystem& particles, float areaRadius);
// Confetti raining from above the screen while the level-completed menu shows.
void Confetti(ParticleSystem& particles, PicturePtr piece, Color color, float width, uint32_t seed);
// Golden glints around the medal's coin.
void CoinGlints(ParticleSystem& particles, PicturePtr sparkle);

}  // namespace effects
}  // namespace wordfill
