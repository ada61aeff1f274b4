/*
 * Runs a particle effect in two halves per Tick: live particles age, move, recolour and expire
 * first, then this frame's span of the cycle emits new ones. Bursts, the continuous rate and
 * direct calls meet in Emit, which fixes the origin once and has EmitOne draw each particle's
 * values. Play resets the cycle that Tick then advances, while the activation hooks only set flags
 * or clear state. One generator serves the draws in sequence, so adding, removing or reordering a
 * draw changes what the same seed produces afterwards.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace wordfill {

void ParticleSystem::Reseed(uint32_t newSeed) {
    seed = newSeed;
    random_.seed(newSeed);
    seeded_ = true;
}

float ParticleSystem::RandomRange(float lo, float hi) {
    // Seeding waits for the first draw, so a seed assigned to the field before then takes effect;
    // a later change needs Reseed.
    if (!seeded_) Reseed(seed);
    // An empty or reversed range yields lo without consuming a random number.
    if (hi <= lo) return lo;
    // 24 bits of the generator, the same on every platform (distributions are not).
    const float unit = float(random_() >> 8) / float(1u << 24);
    return lo + (hi - lo) * unit;
}

void ParticleSystem::Play() {
    playing_ = true;
    autoPlayPending_ = false;
    cycleSeconds_ = 0.0f;
    rateCarry_ = 0.0;
    // Bursts at time 0 leave at once, so a burst is visible in the frame it was asked for.
    startBurstsPending_ = true;
    // If the object is hidden now, the flag stays set and a later Tick fires these bursts.
    if (gameObject().IsActiveInHierarchy()) EmitStartBursts();
}

void ParticleSystem::EmitStartBursts() {
    startBurstsPending_ = false;
    for (const ParticleBurst& burst : bursts) {
        if (burst.timeSeconds <= 0.0f) Emit(burst.count);
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::EmitOne(Vec3 origin, float worldScale) {
    // At the cap new particles are dropped, without random draws, instead of replacing older ones.
    if (int(particles_.size()) >= maxParticles) return;
    Particle p;
    const float degreesToRadians = std::numbers::pi_v<float> / 180.0f;
    // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
    const float angle = (directionDegrees + RandomRange(-0.5f, 0.5f) * spreadDegrees) * degreesToRadians;
    const float speed = RandomRange(speedMin, speedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.position = origin;
    if (shapeRadius > 0.0f) {
        const float a = RandomRange(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The square root spreads births evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        const float r = shapeRadius * std::sqrt(RandomRange(0.0f, 1.0f)) * worldScale;
        p.position.x += std::cos(a) * r;
        p.position.y += std::sin(a) * r;
    }
    // The floor keeps the age / lifetime division in Tick away from zero.
    p.lifetimeSeconds = std::max(0.001f, RandomRange(lifetimeMinSeconds, lifetimeMaxSeconds));
    p.startSize = RandomRange(sizeMin, sizeMax) * worldScale;
    p.size = p.startSize * sizeOverLifeStart;
    p.startColor = startColor;
    p.color = startColor * colorOverLifeStart;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    // Under a canvas the effect starts from the element, as the main camera sees it.
    const RectTransform* element = gameObject().GetComponent<RectTransform>();
    const bool onCanvas = element != nullptr && element->RootCanvas() != nullptr && scene().MainCamera() != nullptr;
    const Vec3 origin = onCanvas ? element->WorldPosition() : gameObject().WorldPosition();
    // A mirrored object has a negative x scale; sizes and radii must stay positive.
    const float worldScale = onCanvas ? 1.0f : std::fabs(gameObject().WorldScale().x);
    for (int i = 0; i < count; ++i) EmitOne(origin, worldScale);
}

void ParticleSystem::Tick(float deltaSeconds) {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (playOnAwake && !playing_) Play();
    }
    // Age and move what lives. Under calm motion a particle stays where it was born, at its
    // first size, and only fades out; what is emitted (and the random draws) stay the same.
    const bool calm = scene().CalmMotion();
    for (Particle& p : particles_) {
        p.ageSeconds += deltaSeconds;
        if (calm) {
            const float life = std::clamp(p.ageSeconds / p.lifetimeSeconds, 0.0f, 1.0f);
            p.color = p.startColor * Lerp(colorOverLifeStart, colorOverLifeEnd, life);
            p.color.a *= 1.0f - life;
            p.size = p.startSize;
            continue;
        }
        p.velocity += gravity * deltaSeconds;
        // Without the clamp a long step would reverse the motion: drag 5 over 0.25 s gives a
        // factor of -0.25.
        if (drag > 0.0f) p.velocity = p.velocity * std::max(0.0f, 1.0f - drag * deltaSeconds);
        p.position.x += p.velocity.x * deltaSeconds;
        p.position.y += p.velocity.y * deltaSeconds;
        const float life = std::clamp(p.ageSeconds / p.lifetimeSeconds, 0.0f, 1.0f);
        p.color = p.startColor * Lerp(colorOverLifeStart, colorOverLifeEnd, life);
        p.size = p.startSize * Lerp(sizeOverLifeStart, sizeOverLifeEnd, life);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.ageSeconds >= p.lifetimeSeconds; }),
                     particles_.end());
    // Returning only after the ageing above lets particles live out their time once emission has
    // stopped.
    if (!playing_) return;
    if (startBurstsPending_) EmitStartBursts();

    // Emission over this frame's span of the cycle.
    const float from = cycleSeconds_;
    const float to = cycleSeconds_ + deltaSeconds;
    const float cycle = std::max(durationSeconds, 0.0001f);
    // The span excludes its start and includes its end, so a burst exactly on a frame boundary
    // fires in one frame and not again in the next.
    for (const ParticleBurst& burst : bursts) {
        // Bursts at 0 went out in Play (or at the wrap below).
        if (burst.timeSeconds > from && burst.timeSeconds <= std::min(to, cycle)) Emit(burst.count);
    }
    if (ratePerSecond > 0.0f) {
        // The fraction is carried between frames: at 10 per second, a 0.06 s step leaves 0.6 and
        // emits nothing, and the next reaches 1.2, emits one and keeps 0.2.
        rateCarry_ += double(ratePerSecond) * double(std::min(to, cycle) - from);
        const int count = int(rateCarry_);
        rateCarry_ -= count;
        Emit(count);
    }
    if (to < cycle) {
        cycleSeconds_ = to;
        return;
    }
    if (!looping) {
        playing_ = false;
        cycleSeconds_ = cycle;
        return;
    }
    // The overshoot opens the next cycle: with a cycle of 1 s, reaching 1.2 continues at 0.2.
    cycleSeconds_ = std::fmod(to - cycle, cycle);
    // This includes bursts at 0 and at the new position itself, because the next Tick looks only
    // at later times.
    for (const ParticleBurst& burst : bursts) {
        if (burst.timeSeconds <= cycleSeconds_) Emit(burst.count);
    }
    if (ratePerSecond > 0.0f) {
        rateCarry_ += double(ratePerSecond) * double(cycleSeconds_);
        const int count = int(rateCarry_);
        rateCarry_ -= count;
        Emit(count);
    }
}

void ParticleSystem::OnActivated() {
    autoPlayPending_ = true;
}

void ParticleSystem::OnDeactivated() {
    playing_ = false;
    startBurstsPending_ = false;
    particles_.clear();
}

}  // namespace wordfill
