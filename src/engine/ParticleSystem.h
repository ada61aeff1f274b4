#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Picture.h"

namespace wordfill {

// One live particle, in world space.
struct Particle {
    Vec3 position;
    Vec2 velocity;  // world units per second
    float ageSeconds = 0.0f;
    float lifetimeSeconds = 1.0f;
    float startSize = 0.1f;
    float size = 0.1f;  // current diameter in world units
    Color startColor;
    Color color;  // current colour
};

// Emits `count` particles at `timeSeconds` of each cycle.
struct ParticleBurst {
    float timeSeconds = 0.0f;
    int count = 10;
};

// A particle effect: emitted from its object's world position (within `shapeRadius`; on a UI
// element with a RectTransform, from the world point under its pivot), simulated
// in world space with its own seeded random source, so runs are the same every time. Play()
// starts a cycle of durationSeconds (repeating when looping): the bursts fire at their times and
// `ratePerSecond` emits continuously. Stop() ends the emission; live particles fade out their
// lives unless cleared. Hiding the object clears it and stops it; showing it again replays it
// when playOnAwake. Colour over life: startColor times the blend of colorOverLifeStart to
// colorOverLifeEnd; size likewise with sizeOverLifeStart/End.
class ParticleSystem : public Cloneable<ParticleSystem> {
  public:
    ParticleSystem() = default;

    // --- authored ---
    float durationSeconds = 1.0f;
    bool looping = false;
    bool playOnAwake = false;
    float ratePerSecond = 0.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    float lifetimeMinSeconds = 1.0f;
    float lifetimeMaxSeconds = 1.0f;
    float speedMin = 1.0f;  // world units per second
    float speedMax = 1.0f;
    float sizeMin = 0.1f;  // world units, times the object's world scale x
    float sizeMax = 0.1f;
    float directionDegrees = 90.0f;  // 0 = +x, 90 = +y
    float spreadDegrees = 360.0f;    // the emission cone's full width around the direction
    float shapeRadius = 0.0f;
    Vec2 gravity;       // world units per second squared
    float drag = 0.0f;  // fraction of velocity lost per second
    Color startColor = Color::White();
    Color colorOverLifeStart = Color::White();
    Color colorOverLifeEnd = Color::White();
    float sizeOverLifeStart = 1.0f;
    float sizeOverLifeEnd = 1.0f;
    PicturePtr picture;  // none: the backend draws soft round dots
    int sortingOrder = 0;
    uint32_t seed = 1;

    // --- control ---
    void Play();
    // Stops emitting; with clear also removes the live particles.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    // Emitting or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Emits `count` particles now.
    void Emit(int count);
    const std::vector<Particle>& Particles() const { return particles_; }
    // Re-seeds the random source.
    void Reseed(uint32_t newSeed);

    ComponentPhase Phase() const override { return ComponentPhase::Particles; }
    void Tick(float deltaSeconds) override;
    void OnActivated() override;
    void OnDeactivated() override;

  private:
    float RandomRange(float lo, float hi);
    void EmitOne(Vec3 origin, float worldScale);
    void EmitStartBursts();

    std::vector<Particle> particles_;
    std::mt19937 random_{1};
    bool seeded_ = false;
    bool playing_ = false;
    bool autoPlayPending_ = true;      // playOnAwake is looked at in the next step
    bool startBurstsPending_ = false;  // asked to play while hidden
    float cycleSeconds_ = 0.0f;
    double rateCarry_ = 0.0;
};

}  // namespace wordfill
