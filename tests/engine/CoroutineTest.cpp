/*
 * Each test steps a Scene by hand and checks the frame numbers at which its sequences resume. The
 * coroutines append an Event to a shared Journal after each wait, and a test compares the whole
 * journal, so a wrong order fails as surely as a wrong frame. Sequences started on the scene sit
 * beside ones started on a behaviour, whose life ends with their object. The last tests count the
 * firings of repeating timers, which run on the same game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/RepeatingTimer.h"
#include "engine/Scene.h"

namespace wordfill {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Event {
    std::string what;
    int64_t frame;
    bool operator==(const Event&) const = default;
};
using Journal = std::vector<Event>;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Event.
// A failed comparison then prints entries such as menu@15.
void PrintTo(const Event& e, std::ostream* os) {
    *os << e.what << "@" << e.frame;
}

// The name is taken by value because the coroutine keeps its parameters across the wait, when a
// caller's temporary would be gone. The scene and journal are plain pointers and must outlive any
// resumption.
Coroutine WaitThenNote(Scene* scene, Journal* journal, std::string name, float seconds) {
    journal->push_back({name + " started", scene->frameCount});
    co_await WaitForSeconds(seconds);
    journal->push_back({name, scene->frameCount});
}

// From frame 0 the waits end on frames 6, 7 and 8: 0.1 s is six frames, and the next-frame wait
// and the zero wait each cost one more.
Coroutine TwoSteps(Scene* scene, Journal* journal) {
    co_await WaitForSeconds(0.1f);
    journal->push_back({"first", scene->frameCount});
    co_await NextFrame();
    journal->push_back({"second", scene->frameCount});
    co_await WaitForSeconds(0.0f);
    journal->push_back({"third", scene->frameCount});
}

class CoroutineTest : public ::testing::Test {
  protected:
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kFrame);
    }
    Scene scene;
    Journal journal;
};

TEST_F(CoroutineTest, StartingRunsUpToTheFirstWait) {
    scene.StartCoroutine(WaitThenNote(&scene, &journal, "caption", 0.33f));
    EXPECT_EQ(journal, (Journal{{"caption started", 0}}));
    EXPECT_EQ(scene.Scheduler().RunningCount(), 1u);
}

TEST_F(CoroutineTest, WaitsEndAtTheFirstFrameBoundaryPastTheirTime) {
    // Started before the first frame: 0.3 s at 60 frames a second is 18 frames.
    scene.StartCoroutine(WaitThenNote(&scene, &journal, "tiles", 0.3f));
    scene.StartCoroutine(WaitThenNote(&scene, &journal, "caption", 0.33f));
    scene.StartCoroutine(WaitThenNote(&scene, &journal, "menu", 0.25f));
    // Thirty frames run well past the last due frame, 20, so a second resumption of any sequence
    // would show up as an extra entry.
    StepFrames(30);
    EXPECT_EQ(journal, (Journal{{"tiles started", 0},
                                {"caption started", 0},
                                {"menu started", 0},
                                {"menu", 15},
                                {"tiles", 18},
                                {"caption", 20}}));  // 0.33 s is 19.8 frames: the 20th
    EXPECT_EQ(scene.Scheduler().RunningCount(), 0u);
}

// By due time the order would be a, c, b; the expected b, a, c is the order of the StartCoroutine
// calls.
TEST_F(CoroutineTest, SeveralDueInOneFrameResumeInStartOrder) {
    scene.StartCoroutine(WaitThenNote(&scene, &journal, "b", 0.1f));
    scene.StartCoroutine(WaitThenNote(&scene, &journal, "a", 0.05f));
    scene.StartCoroutine(WaitThenNote(&scene, &journal, "c", 0.08f));
    // Drops the three "started" entries, which were written during the calls above.
    journal.clear();
    scene.Step(0.5f);  // one long frame: all three are due
    EXPECT_EQ(journal, (Journal{{"b", 1}, {"a", 1}, {"c", 1}}));
}

TEST_F(CoroutineTest, NextFrameAndZeroWaitsAlwaysYieldOneFrame) {
    scene.StartCoroutine(TwoSteps(&scene, &journal));
    StepFrames(10);
    EXPECT_EQ(journal, (Journal{{"first", 6}, {"second", 7}, {"third", 8}}));
}

// Starts a new timed sequence from inside a resumed one; the new one must not be resumed in the
// same step even when its wait is zero.
Coroutine Starter(Scene* scene, Journal* journal) {
    co_await WaitForSeconds(0.05f);
    journal->push_back({"starter", scene->frameCount});
    // The new sequence runs to its first wait inside this call, so "inner started" carries the
    // starter's own frame, 3, and its zero wait ends on frame 4.
    scene->StartCoroutine(WaitThenNote(scene, journal, "inner", 0.0f));
}

TEST_F(CoroutineTest, SequencesStartedDuringTheStepWaitForTheNextFrame) {
    scene.StartCoroutine(Starter(&scene, &journal));
    StepFrames(5);
    EXPECT_EQ(journal, (Journal{{"starter", 3}, {"inner started", 3}, {"inner", 4}}));
}

class Owner : public Cloneable<Owner, Behaviour> {
  public:
    Journal* journal = nullptr;
    // A member coroutine stores the `this` pointer but does not keep the object alive, so it has
    // to be started through its own behaviour, which ties it to that object.
    Coroutine Note(float seconds) {
        co_await WaitForSeconds(seconds);
        journal->push_back({gameObject().name, scene().frameCount});  // needs a live `this`
    }
};

TEST_F(CoroutineTest, BoundSequencesEndWithTheirObjectButNotWhenHidden) {
    GameObject& kept = scene.CreateObject("kept");
    auto& keptOwner = kept.AddComponent<Owner>();
    keptOwner.journal = &journal;
    GameObject& gone = scene.CreateObject("gone");
    auto& goneOwner = gone.AddComponent<Owner>();
    goneOwner.journal = &journal;
    keptOwner.StartCoroutine(keptOwner.Note(0.1f));
    goneOwner.StartCoroutine(goneOwner.Note(0.1f));
    kept.SetActive(false);  // hidden: still resumes
    scene.Step(kFrame);
    // Destroyed after frame 1, five frames before its wait would end, so the sequence is still
    // suspended when its owner goes.
    scene.Destroy(&gone);
    StepFrames(10);
    EXPECT_EQ(journal, (Journal{{"kept", 6}}));
}

// Holds a resource in its frame: destroying the scene must free it without resuming.
Coroutine HoldsMemory(std::shared_ptr<int> resource, Journal* journal) {
    co_await WaitForSeconds(100.0f);
    journal->push_back({"never", *resource});
}

TEST(CoroutineShutdownTest, WaitingFramesAreDestroyedWithTheScene) {
    auto resource = std::make_shared<int>(7);
    std::weak_ptr<int> watch = resource;
    Journal journal;
    {
        Scene scene;
        // The move leaves the coroutine's frame as the sole owner, so the weak pointer expires
        // exactly when that frame is destroyed.
        scene.StartCoroutine(HoldsMemory(std::move(resource), &journal));
        scene.Step(kFrame);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(journal.empty());

    // A routine made but never started is dropped as well.
    auto unused = std::make_shared<int>(1);
    std::weak_ptr<int> unusedWatch = unused;
    { Coroutine never = HoldsMemory(std::move(unused), &journal); }
    EXPECT_TRUE(unusedWatch.expired());
}

TEST_F(CoroutineTest, RepeatingTimerFiresEveryIntervalOfGameTime) {
    std::vector<int64_t> firedAt;
    const TimerId id = scene.InvokeRepeating(0.5f, 2.0f, [&] { firedAt.push_back(scene.frameCount); });
    StepFrames(60 * 5);  // 5 s: at 0.5, 2.5 and 4.5 s
    EXPECT_EQ(firedAt, (std::vector<int64_t>{30, 150, 270}));
    scene.CancelInvoke(id);
    // The next firing would be at 6.5 s, frame 390; these steps run to frame 480, so a timer still
    // active would add a fourth entry.
    StepFrames(60 * 3);
    EXPECT_EQ(firedAt.size(), 3u);

    // A long frame fires once for each interval it covers.
    firedAt.clear();
    scene.InvokeRepeating(0.0f, 0.1f, [&] { firedAt.push_back(scene.frameCount); });
    scene.Step(0.35f);
    EXPECT_EQ(firedAt.size(), 4u);  // at +0, +0.1, +0.2, +0.3
}

TEST(RepeatingTimerTest, ElapsedCountsFirings) {
    RepeatingTimer timer(2.0f);
    EXPECT_EQ(timer.Elapsed(1.0f), 0);
    EXPECT_EQ(timer.Elapsed(1.0f), 1);
    // The total is now 6.5 s, which passes the firings at 4 and 6; the next is at 8, leaving 1.5
    // s.
    EXPECT_EQ(timer.Elapsed(4.5f), 2);
    EXPECT_NEAR(timer.RemainingSeconds(), 1.5, 1e-6);
    // An interval of zero means no firings at all, not endlessly many.
    RepeatingTimer never(0.0f);
    EXPECT_EQ(never.Elapsed(10.0f), 0);
}

}  // namespace
}  // namespace wordfill
