#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace wordfill {
namespace {

constexpr float kFrame = 0.1f;  // long frames keep the sample times round

// A tile's controller: Idle, a jump-in that grows the tile over 0.5 s and goes to Placed, a
// completed flash on its "Tile" child that comes from any state, and a looping flicker from Placed.
std::shared_ptr<AnimatorController> TileController(std::vector<std::string>* events = nullptr) {
    auto jump = std::make_shared<AnimationClip>();
    jump->name = "JumpIn";
    jump->AddTrack("", AnimatedProperty::LocalScale,
                   {Keyframe::At(0.0f, Vec3(0, 0, 1)), Keyframe::At(0.5f, Vec3(1, 1, 1))});
    if (events) jump->AddEvent(0.3f, [events](GameObject& o) { events->push_back(o.name + " jumped"); });

    auto completed = std::make_shared<AnimationClip>();
    completed->name = "Completed";
    completed->AddTrack(
        "Tile", AnimatedProperty::Color,
        {Keyframe::AtColor(0.0f, Color(1, 1, 1, 1)), Keyframe::AtColor(0.4f, Color(0, 1, 0, 1))});

    auto flicker = std::make_shared<AnimationClip>();
    flicker->name = "Flicker";
    flicker->AddTrack("Tile", AnimatedProperty::Alpha,
                      {Keyframe::At(0.0f, 1.0f), Keyframe::At(0.2f, 0.0f), Keyframe::At(0.4f, 1.0f)});

    auto controller = std::make_shared<AnimatorController>();
    controller->initialState = "Idle";
    controller->states = {
        {"Idle", nullptr, false, ""},   {"JumpIn", jump, false, "Placed"},
        {"Placed", nullptr, false, ""}, {"Completed", completed, false, ""},
        {"Flicker", flicker, true, ""},
    };
    controller->transitions = {
        {"Idle", "StartJumpInTrigger", "JumpIn"},
        {"", "StartCompletedTrigger", "Completed"},
        {"Placed", "FlickerTrigger", "Flicker"},
    };
    return controller;
}

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : tile(scene.CreateObject("PlayableTile")) {
        sprite = &tile.CreateChild("Tile").AddComponent<SpriteRenderer>();
        animator = &tile.AddComponent<Animator>(TileController(&events));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    Scene scene;
    GameObject& tile;
    SpriteRenderer* sprite;
    Animator* animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TriggerStartsTheStateAndItsTimelineIsSampled) {
    tile.localScale = {0.7f, 0.7f, 1};
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(tile.localScale, Vec3(0.7f, 0.7f, 1));  // a resting state writes nothing

    animator->SetTrigger("StartJumpInTrigger");
    EXPECT_EQ(tile.localScale.x, 0.7f);  // the animator acts in its own step
    scene.Step(kFrame);
    EXPECT_EQ(animator->CurrentStateName(), "JumpIn");
    EXPECT_FALSE(animator->IsTriggerSet("StartJumpInTrigger"));
    EXPECT_FLOAT_EQ(tile.localScale.x, 0.0f);
    // Sampled at 0.1, 0.2, 0.3 s: linear growth; the event at 0.3 s fires once.
    for (float expected : {0.2f, 0.4f, 0.6f}) {
        scene.Step(kFrame);
        EXPECT_NEAR(tile.localScale.x, expected, 1e-5f);
    }
    EXPECT_EQ(events, std::vector<std::string>{"PlayableTile jumped"});
    Frames(2);  // 0.5 s: the end value, then the exit state
    EXPECT_NEAR(tile.localScale.x, 1.0f, 1e-5f);
    EXPECT_EQ(animator->CurrentStateName(), "Placed");

    // The clip no longer writes: the code owns the scale again.
    tile.localScale = {0.5f, 0.5f, 1};
    Frames(3);
    EXPECT_EQ(tile.localScale.x, 0.5f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimatorTest, TriggersWaitForATransitionThatUsesThem) {
    animator->SetTrigger("FlickerTrigger");  // not from Idle: it stays set
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->IsTriggerSet("FlickerTrigger"));
    animator->SetTrigger("StartJumpInTrigger");
    Frames(7);  // into JumpIn, 0.5 s later into Placed, and there the waiting flicker trigger fires
    EXPECT_EQ(animator->CurrentStateName(), "Flicker");
    EXPECT_FALSE(animator->IsTriggerSet("FlickerTrigger"));

    // The looping flicker: alpha 1 -> 0 -> 1 over 0.4 s, again and again.
    scene.Step(kFrame);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
    scene.Step(kFrame);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-5f);
    Frames(3);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);  // 0.5 s into the loop = 0.1 s

    animator->SetTrigger("Unknown");
    animator->ResetTrigger("Unknown");
    EXPECT_FALSE(animator->IsTriggerSet("Unknown"));

    // From any state.
    animator->SetTrigger("StartCompletedTrigger");
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Completed");
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-5f);  // 0.2 s into the white-to-green
    EXPECT_FLOAT_EQ(sprite->color.g, 1.0f);
}

TEST_F(AnimatorTest, DisabledAnimatorsStandStillAndRebindRestoresTheStart) {
    tile.localScale = {0.25f, 0.25f, 1};
    scene.Step(kFrame);  // first step: the values to restore are taken now
    animator->SetTrigger("StartJumpInTrigger");
    Frames(3);
    EXPECT_NEAR(tile.localScale.x, 0.4f, 1e-5f);

    animator->enabled = false;
    Frames(5);
    EXPECT_NEAR(tile.localScale.x, 0.4f, 1e-5f);
    EXPECT_EQ(animator->CurrentStateName(), "JumpIn");
    animator->enabled = true;
    scene.Step(kFrame);
    EXPECT_NEAR(tile.localScale.x, 0.6f, 1e-5f);

    sprite->color = Color(0, 0, 1, 1);
    animator->Rebind();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(tile.localScale, Vec3(0.25f, 0.25f, 1));
    EXPECT_EQ(sprite->color, Color::White());  // the Tile colour and alpha as they were
}

TEST_F(AnimatorTest, ShowingAgainStartsOverAndCopiesAreIndependent) {
    animator->SetTrigger("StartJumpInTrigger");
    Frames(3);
    tile.SetActive(false);
    animator->SetTrigger("StartCompletedTrigger");
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "JumpIn");  // hidden: no step
    tile.SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("StartCompletedTrigger"));

    GameObject& copy = scene.Instantiate(tile);
    auto* copiedAnimator = copy.GetComponent<Animator>();
    ASSERT_NE(copiedAnimator, nullptr);
    copiedAnimator->SetTrigger("StartCompletedTrigger");
    Frames(6);
    EXPECT_EQ(copiedAnimator->CurrentStateName(), "Completed");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(copy.Find("Tile")->GetComponent<SpriteRenderer>()->color, Color(0, 1, 0, 1));
    EXPECT_EQ(sprite->color, Color::White());
}

TEST(AnimatorWithoutControllerTest, DoesNothing) {
    Scene scene;
    GameObject& object = scene.CreateObject("Lamp");
    auto& animator = object.AddComponent<Animator>();
    animator.SetTrigger("StartLampAnimation");
    animator.Rebind();
    scene.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "");
}

}  // namespace
}  // namespace wordfill
