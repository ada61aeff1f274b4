/*
 * Fills in the settings of a particle system that the caller owns; nothing here creates or starts
 * one. StarBurst and CompletedSparkle emit once and stop, while the other effects loop at a steady
 * rate. Fields an effect doesn't mention keep the values the system already had, so pass a fresh
 * system and don't apply two effects to the same one.
 */
#include "scene/ParticleEffects.h"

#include "engine/ParticleSystem.h"

namespace wordfill::effects {

void StarBurst(ParticleSystem& p, PicturePtr sparkle) {
    p.durationSeconds = 1.0f;
    p.looping = false;
    // All 22 sparks leave at time 0 and live 0.8 seconds at most, so they are gone before the
    // duration of 1 second ends.
    p.bursts = {{0.0f, 22}};
    p.lifetimeMinSeconds = 0.45f;
    p.lifetimeMaxSeconds = 0.8f;
    p.speedMin = 0.8f;
    p.speedMax = 2.2f;
    p.sizeMin = 0.07f;
    p.sizeMax = 0.15f;
    p.gravity = {0.0f, -2.5f};
    p.drag = 1.2f;
    p.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    p.colorOverLifeStart = Color::White();
    p.colorOverLifeEnd = {1.0f, 0.7f, 0.3f, 0.0f};
    p.sizeOverLifeEnd = 0.35f;
    p.picture = std::move(sparkle);
    p.sortingOrder = 12;
    p.seed = 11;
}

// Lifetime and duration both end at 0.6 seconds. The strong drag keeps the sparkles near the ring
// they start from.
void CompletedSparkle(ParticleSystem& p, PicturePtr sparkle) {
    p.durationSeconds = 0.6f;
    p.looping = false;
    p.bursts = {{0.0f, 7}};
    p.lifetimeMinSeconds = 0.35f;
    p.lifetimeMaxSeconds = 0.6f;
    p.speedMin = 0.4f;
    p.speedMax = 1.0f;
    p.sizeMin = 0.06f;
    p.sizeMax = 0.12f;
    p.shapeRadius = 0.22f;
    p.drag = 2.0f;
    p.startColor = {1.0f, 1.0f, 0.85f, 1.0f};
    p.colorOverLifeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    p.sizeOverLifeEnd = 0.4f;
    p.picture = std::move(sparkle);
    p.sortingOrder = 13;
    p.seed = 5;
}

// Sets no picture, so the system's own one stays in use.
void FireFlies(ParticleSystem& p, float areaRadius) {
    p.durationSeconds = 4.0f;
    p.looping = true;
    p.ratePerSecond = 7.0f;
    // Well above need: 7 per second living up to 5.5 seconds gives about 39 at once.
    p.maxParticles = 80;
    p.lifetimeMinSeconds = 3.0f;
    p.lifetimeMaxSeconds = 5.5f;
    p.speedMin = 0.08f;
    p.speedMax = 0.3f;
    p.sizeMin = 0.09f;
    p.sizeMax = 0.2f;
    p.directionDegrees = 90.0f;
    p.spreadDegrees = 140.0f;
    p.shapeRadius = areaRadius;
    p.startColor = {1.0f, 0.78f, 0.3f, 0.95f};
    p.colorOverLifeStart = Color::White();
    p.colorOverLifeEnd = {1.0f, 0.8f, 0.5f, 0.0f};
    p.sizeOverLifeStart = 0.8f;
    p.sizeOverLifeEnd = 1.3f;
    p.sortingOrder = 5;
    p.seed = 23;
}

void Confetti(ParticleSystem& p, PicturePtr piece, Color color, float width, uint32_t seed) {
    p.durationSeconds = 2.0f;
    p.looping = true;
    // The caller must start this one; it stays still when its object wakes.
    p.playOnAwake = false;
    p.ratePerSecond = 14.0f;
    p.maxParticles = 120;
    p.lifetimeMinSeconds = 3.0f;
    p.lifetimeMaxSeconds = 4.5f;
    p.speedMin = 0.6f;
    p.speedMax = 1.6f;
    p.sizeMin = 0.1f;
    p.sizeMax = 0.18f;
    p.directionDegrees = -90.0f;
    p.spreadDegrees = 70.0f;
    // A radius of half the width spreads the start points across the full width.
    p.shapeRadius = width * 0.5f;
    p.gravity = {0.0f, -0.8f};
    p.drag = 0.3f;
    p.startColor = color;
    // Pieces keep 0.6 of their opacity to the end, so they should have left the screen by then.
    p.colorOverLifeEnd = {1.0f, 1.0f, 1.0f, 0.6f};
    p.picture = std::move(piece);
    p.sortingOrder = 30;
    // Several emitters with different colours need different seeds, or their pieces would move
    // alike.
    p.seed = seed;
}

void CoinGlints(ParticleSystem& p, PicturePtr sparkle) {
    p.durationSeconds = 1.0f;
    p.looping = true;
    p.ratePerSecond = 14.0f;
    // At 14 per second and 0.9 seconds at most, about 13 glints live at once, far below this cap.
    p.maxParticles = 60;
    p.lifetimeMinSeconds = 0.5f;
    p.lifetimeMaxSeconds = 0.9f;
    p.speedMin = 0.3f;
    p.speedMax = 0.9f;
    p.sizeMin = 0.08f;
    p.sizeMax = 0.16f;
    p.shapeRadius = 0.25f;
    p.drag = 1.5f;
    p.startColor = {1.0f, 0.86f, 0.35f, 1.0f};
    p.colorOverLifeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    p.sizeOverLifeEnd = 0.3f;
    p.picture = std::move(sparkle);
    p.sortingOrder = 31;
    p.seed = 31;
}

}  // namespace wordfill::effects
