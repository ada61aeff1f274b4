#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/FixedStepClock.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"

namespace wordfill {
namespace {

using Journal = std::vector<std::string>;

class Recorder : public Cloneable<Recorder, Behaviour> {
  public:
    explicit Recorder(Journal* journal) : journal(journal) {}
    Journal* journal;
    void Awake() override { journal->push_back(gameObject().name + ".Awake"); }
    void Start() override { journal->push_back(gameObject().name + ".Start"); }
    void Update(float) override { journal->push_back(gameObject().name + ".Update"); }
    void LateUpdate(float) override { journal->push_back(gameObject().name + ".LateUpdate"); }
    void OnPause(bool paused) override {
        journal->push_back(gameObject().name + (paused ? ".Pause" : ".Resume"));
    }
};

Coroutine Waiter(Journal* journal) {
    co_await NextFrame();
    journal->push_back("sequence");
}

TEST(FrameLoopTest, LifeCycleCallsComeInTheirOrder) {
    Scene scene;
    Journal journal;
    GameObject& controller = scene.CreateObject("Controller");
    controller.AddComponent<Recorder>(&journal);
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(&journal);
    EXPECT_TRUE(journal.empty());  // nothing before the scene is awake

    scene.Awake();
    EXPECT_EQ(journal, Journal{"Controller.Awake"});
    journal.clear();

    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"Controller.Start", "Controller.Update", "Controller.LateUpdate",
                                "Controller.Update", "Controller.LateUpdate"}));
    journal.clear();

    // An object shown later is awoken at once and started in its first frame.
    hidden.SetActive(true);
    EXPECT_EQ(journal, Journal{"Hidden.Awake"});
    journal.clear();
    scene.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"Hidden.Start", "Controller.Update", "Hidden.Update", "Controller.LateUpdate",
                                "Hidden.LateUpdate"}));
    journal.clear();

    // A disabled behaviour is skipped; pause reaches every active behaviour.
    hidden.GetComponent<Recorder>()->enabled = false;
    scene.SetPaused(true);
    scene.SetPaused(false);
    EXPECT_TRUE(scene.IsAwake());
    scene.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"Controller.Pause", "Hidden.Pause", "Controller.Resume", "Hidden.Resume",
                                "Controller.Update", "Controller.LateUpdate"}));

    // Added to an awake scene: awoken as it is added; added under a hidden parent: when shown.
    journal.clear();
    scene.CreateObject("Late").AddComponent<Recorder>(&journal);
    GameObject& shelf = scene.CreateObject("Shelf");
    shelf.SetActive(false);
    shelf.CreateChild("Shelved").AddComponent<Recorder>(&journal);
    EXPECT_EQ(journal, Journal{"Late.Awake"});
    shelf.SetActive(true);
    EXPECT_EQ(journal, (Journal{"Late.Awake", "Shelved.Awake"}));
}

// Records which step of the frame touched what.
class PhaseProbe : public Cloneable<PhaseProbe, Behaviour> {
  public:
    Journal* journal = nullptr;
    void Update(float) override {
        journal->push_back("update");
        if (scene().frameCount == 1) {
            StartCoroutine(Waiter(journal));
            gameObject().GetComponent<Animator>()->SetTrigger("Go");
            gameObject().GetComponent<Timeline>()->Play();
            gameObject().GetComponent<ParticleSystem>()->Play();
        }
    }
    void LateUpdate(float) override { journal->push_back("late"); }
};

TEST(FrameLoopTest, StepRunsBehavioursThenComponentsThenSequences) {
    Scene scene;
    Journal journal;
    GameObject& object = scene.CreateObject("Probe");
    object.AddComponent<PhaseProbe>().journal = &journal;

    auto clip = std::make_shared<AnimationClip>();
    clip->AddEvent(0.0f, [&](GameObject&) { journal.push_back("animator"); });
    clip->lengthSeconds = 10;
    auto controller = std::make_shared<AnimatorController>();
    controller->initialState = "Idle";
    controller->states = {{"Idle", nullptr, false, ""}, {"Jump", clip, false, ""}};
    controller->transitions = {{"", "Go", "Jump"}};
    object.AddComponent<Animator>(controller);

    auto timelineClip = std::make_shared<AnimationClip>();
    timelineClip->AddEvent(0.05f, [&](GameObject&) { journal.push_back("timeline"); });
    timelineClip->lengthSeconds = 10;
    object.AddComponent<Timeline>(timelineClip);

    auto& particles = object.AddComponent<ParticleSystem>();
    particles.ratePerSecond = 1000;
    particles.durationSeconds = 10;

    scene.Step(0.1f);
    // Set going in Update, the animator, the particles and the timeline take their first step in
    // the same frame; the timeline's event at 0.05 s fires in the next frame's timeline step, and the
    // sequence's wait for the next frame ends in the next frame's sequence step.
    EXPECT_EQ(journal, (Journal{"update", "late", "animator"}));
    EXPECT_EQ(particles.Particles().size(), 100u);

    journal.clear();
    scene.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"update", "late", "timeline", "sequence"}));
    EXPECT_EQ(particles.Particles().size(), 200u);
}

TEST(FrameLoopTest, ClockSumsFrameTimes) {
    Scene scene;
    for (int i = 0; i < 60; ++i) scene.Step(1.0f / 60.0f);
    EXPECT_EQ(scene.frameCount, 60);
    EXPECT_NEAR(scene.time, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(scene.deltaTime, 1.0f / 60.0f);
    scene.Step(-1.0f);  // refused, taken as 0
    EXPECT_NEAR(scene.time, 1.0, 1e-6);
}

TEST(FrameLoopTest, FixedStepClockStepsExactSixtiethsAndClampsStalls) {
    Scene scene;
    FixedStepClock clock;
    EXPECT_EQ(clock.AdvanceAndStep(scene, 1.0 / 60.0), 1);
    EXPECT_EQ(clock.Advance(1.0 / 120.0), 0);
    EXPECT_EQ(clock.Advance(1.0 / 120.0), 1);
    EXPECT_EQ(clock.Advance(0.05), 3);
    // A stall of two seconds counts as the clamp (0.25 s = 15 steps) only.
    EXPECT_EQ(clock.Advance(2.0), 15);
    EXPECT_NEAR(scene.time, 1.0 / 60.0, 1e-7);
    EXPECT_FLOAT_EQ(scene.deltaTime, 1.0f / 60.0f);
}

}  // namespace
}  // namespace wordfill
