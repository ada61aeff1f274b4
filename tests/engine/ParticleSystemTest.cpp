/*
 * One particle system is configured with fixed sizes and lifetimes, stepped in frames of 0.1 s and
 * checked by counting and inspecting its live particles. Emission and life are separate: a system
 * can stop playing while particles it has already emitted live on. Play emits a burst due at time
 * 0 at once, so counts are valid before the first step.
 */
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

namespace wordfill {
namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    // The scene is declared before the object reference and so is built first, which this
    // initializer relies on.
    ParticleSystemTest() : object(scene.CreateObject("EndParticles")) {
        object.localPosition = {1, 2, -2};
        system = &object.AddComponent<ParticleSystem>();
        system->bursts = {{0.0f, 12}, {0.5f, 8}};
        system->durationSeconds = 1.0f;
        // Equal limits remove the random spread. 1.95 falls between two 0.1 s steps, so rounding
        // in the summed time cannot move an expiry to another frame.
        system->lifetimeMinSeconds = system->lifetimeMaxSeconds = 1.95f;
        system->startColor = Color(1, 0.8f, 0.2f, 1);
        system->colorOverLifeStart = Color(1, 1, 1, 1);
        system->colorOverLifeEnd = Color(1, 1, 1, 0);
        system->sizeOverLifeStart = 1.0f;
        system->sizeOverLifeEnd = 0.5f;
        system->sizeMin = system->sizeMax = 0.2f;
        system->speedMin = 1.0f;
        system->speedMax = 3.0f;
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
    Scene scene;
    GameObject& object;
    ParticleSystem* system;
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountsAtTheirTimes) {
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->Particles().size(), 12u);  // the burst at 0 leaves at once
    // Without a step since Play, the particles are still at the emitter's position.
    for (const Particle& p : system->Particles()) EXPECT_EQ(p.position, Vec3(1, 2, -2));
    Frames(4);
    EXPECT_EQ(system->Particles().size(), 12u);
    Frames(1);  // 0.5 s
    EXPECT_EQ(system->Particles().size(), 20u);
    Frames(5);  // the cycle of 1 s is over and does not loop
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    Frames(10);  // 1.95 s lifetime: the first burst is gone, then the second
    // At 2.0 s the first 12 are past 1.95 s, while the 8 from 0.5 s are 1.5 s old; those go by 2.5
    // s.
    EXPECT_EQ(system->Particles().size(), 8u);
    Frames(5);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverLife) {
    system->lifetimeMinSeconds = system->lifetimeMaxSeconds = 2.0f;
    system->Play();
    Frames(10);  // half the life of the first burst
    ASSERT_FALSE(system->Particles().empty());
    const Particle& p = system->Particles().front();
    EXPECT_NEAR(p.ageSeconds, 1.0f, 1e-4f);
    EXPECT_NEAR(p.color.r, 1.0f, 1e-5f);
    EXPECT_NEAR(p.color.g, 0.8f, 1e-5f);
    EXPECT_NEAR(p.color.b, 0.2f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    // Half way, the size factor is 0.75, and 0.2 x 0.75 = 0.15. The colour over life multiplies
    // the start colour, so green stays 0.8 while alpha falls to 0.5.
    EXPECT_NEAR(p.size, 0.15f, 1e-4f);
    // Moved away from the emitter at a speed between 1 and 3 units a second.
    const float distance = (p.position - Vec3(1, 2, -2)).Length();
    EXPECT_GE(distance, 1.0f - 1e-4f);
    EXPECT_LE(distance, 3.0f + 1e-4f);
}

TEST_F(ParticleSystemTest, LoopingAndContinuousRate) {
    system->bursts.clear();
    system->ratePerSecond = 30.0f;
    system->looping = true;
    // Longer than the whole test, so no particle expires and the count equals the number emitted.
    system->lifetimeMinSeconds = system->lifetimeMaxSeconds = 10.0f;
    system->Play();
    Frames(25);  // 2.5 s at 30 a second
    EXPECT_EQ(system->Particles().size(), 75u);
    // 2.5 s is past two ends of the 1 s cycle, so looping is what keeps it playing.
    EXPECT_TRUE(system->IsPlaying());
    system->Stop();
    Frames(5);
    EXPECT_EQ(system->Particles().size(), 75u);  // stopped emitting, still alive
    system->Stop(true);
    EXPECT_TRUE(system->Particles().empty());
    system->maxParticles = 10;
    system->Play();
    // At 3 a frame this would emit 30; the cap holds the count at 10.
    Frames(10);
    EXPECT_EQ(system->Particles().size(), 10u);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndHidingClears) {
    // The copy is made before either system plays, so both begin with the same settings and seed.
    GameObject& twinObject = scene.Instantiate(object);
    auto* twin = twinObject.GetComponent<ParticleSystem>();
    system->Play();
    twin->Play();
    Frames(3);
    ASSERT_EQ(system->Particles().size(), twin->Particles().size());
    for (size_t i = 0; i < twin->Particles().size(); ++i) {
        EXPECT_EQ(system->Particles()[i].position, twin->Particles()[i].position);
    }
    // The new seed is set before the restart so that the burst emitted by Play draws from it.
    twin->Reseed(99);
    twin->Stop(true);
    twin->Play();
    Frames(1);
    EXPECT_NE(system->Particles().front().velocity, twin->Particles().front().velocity);

    object.SetActive(false);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_FALSE(system->IsPlaying());
    system->playOnAwake = true;
    object.SetActive(true);
    Frames(1);
    EXPECT_TRUE(system->IsPlaying());
    // The cycle starts afresh when the object is shown again: the burst at 0 has left, the one at
    // 0.5 s has not.
    EXPECT_EQ(system->Particles().size(), 12u);
}

}  // namespace
}  // namespace wordfill
