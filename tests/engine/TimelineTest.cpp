/*
 * Tests the easing curves and how a Timeline component plays keyframed clips. A clip combines
 * tracks, aimed at objects or at paths, with timed events. Play writes the values of time zero at
 * once, and scene steps then move the time on and write samples into scales, colours, positions
 * and active flags. The fixture builds one clip that its tests drive with frames of known length,
 * so the results can be compared with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/CanvasGroup.h"
#include "engine/Easing.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Timeline.h"

namespace wordfill {
namespace {

TEST(EasingTest, CurvesKeepTheirEndsAndShapes) {
    for (Ease e : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::EaseOutBack,
                   Ease::EaseInBack, Ease::SmoothStep, Ease::Constant}) {
        EXPECT_NEAR(ApplyEase(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(e, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(e, 2.0f), 1.0f, 1e-6f);  // clamped
    }
    // The curves are quadratic: 0.5^2 = 0.25, 1 - (1 - 0.5)^2 = 0.75, and 2 * 0.25^2 = 0.125 for
    // the first half of the in-out curve.
    EXPECT_NEAR(ApplyEase(Ease::EaseIn, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(ApplyEase(Ease::EaseOut, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(ApplyEase(Ease::EaseInOut, 0.25f), 0.125f, 1e-6f);
    // Holds the start value for the whole span and jumps to 1 only at its end.
    EXPECT_EQ(ApplyEase(Ease::Constant, 0.99f), 0.0f);
    // The jump overshoots before it settles, the draw-back dips below zero.
    EXPECT_GT(ApplyEase(Ease::EaseOutBack, 0.7f), 1.05f);
    EXPECT_LT(ApplyEase(Ease::EaseInBack, 0.3f), 0.0f);
}

// The board growing in: TilesHolder's scale 0 -> 1.1 -> 1 and a caption fading in, with the
// caption shown at the start and a note at the end.
class TimelineTest : public ::testing::Test {
  protected:
    TimelineTest()
        : holder(scene.CreateObject("TilesHolder")), director(scene.CreateObject("GameInDirector")) {
        GameObject& caption = scene.CreateObject("LevelsText");
        // Hidden and fully transparent at first, so that the clip's Active and Alpha tracks both
        // have something to change.
        caption.SetActive(false);
        captionSprite = &caption.AddComponent<SpriteRenderer>();
        captionSprite->color = Color(1, 1, 1, 0);
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "GameIn";
        clip->AddTrack(holder, AnimatedProperty::LocalScale,
                       {Keyframe::At(0.0f, Vec3(0, 0, 1), Ease::EaseOut),
                        Keyframe::At(0.4f, Vec3(1.1f, 1.1f, 1)), Keyframe::At(0.6f, Vec3(1, 1, 1))});
        clip->AddTrack(caption, AnimatedProperty::Active, {Keyframe::At(0.0f, 1.0f)});
        // Before the first key its value holds, so alpha stays 0 until 0.2 s.
        clip->AddTrack(caption, AnimatedProperty::Alpha,
                       {Keyframe::At(0.2f, 0.0f), Keyframe::At(0.6f, 1.0f)});
        // The callback receives the object that carries the Timeline, not one that a track
        // animates. It writes to the fixture through this, so the clip must not play once the
        // fixture is gone.
        clip->AddEvent(0.6f, [this](GameObject& player) { notes.push_back(player.name + " ended"); });
        timeline = &director.AddComponent<Timeline>(clip);
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
    // Must stay declared before the two references: members are initialised in declaration order,
    // and both objects are created in this scene.
    Scene scene;
    GameObject& holder;
    GameObject& director;
    SpriteRenderer* captionSprite;
    Timeline* timeline;
    std::vector<std::string> notes;
};

TEST_F(TimelineTest, PlaySetsTheStartAtOnceAndSamplesEveryFrame) {
    EXPECT_NEAR(timeline->DurationSeconds(), 0.6f, 1e-6f);
    EXPECT_FALSE(timeline->IsPlaying());
    timeline->Play();
    EXPECT_TRUE(timeline->IsPlaying());
    // No Step has run yet, so this value and the caption's active flag come from Play itself.
    EXPECT_EQ(holder.localScale, Vec3(0, 0, 1));
    EXPECT_TRUE(scene.Find("LevelsText")->IsActiveSelf());

    struct Sample {
        float scale;
        float alpha;
    };
    // Ease out from 0 to 1.1 over 0.4 s: 1.1 * (1 - (1 - t)^2); then linear down to 1.
    const Sample expected[] = {{1.1f * 0.4375f, 0.0f}, {1.1f * 0.75f, 0.0f}, {1.1f * 0.9375f, 0.25f},
                               {1.1f, 0.5f},           {1.05f, 0.75f},       {1.0f, 1.0f}};
    // The first Step reaches 0.1 s, a quarter of the first span: 1 - 0.75^2 = 0.4375. At 0.3 s
    // alpha is a quarter of its way from 0.2 to 0.6, so 0.25. At 0.5 s the scale is halfway from
    // 1.1 to 1, so 1.05.
    for (const Sample& s : expected) {
        scene.Step(0.1f);
        EXPECT_NEAR(holder.localScale.x, s.scale, 1e-4f) << "at " << timeline->TimeSeconds();
        EXPECT_NEAR(holder.localScale.y, s.scale, 1e-4f);
        EXPECT_NEAR(captionSprite->color.a, s.alpha, 1e-4f);
    }
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(notes, std::vector<std::string>{"GameInDirector ended"});

    // Done: it writes no more.
    holder.localScale = {0, 0, 1};
    Frames(3);
    EXPECT_EQ(holder.localScale, Vec3(0, 0, 1));
}

TEST_F(TimelineTest, StopHoldsAndPlayRestartsFromTheStart) {
    timeline->Play();
    Frames(2);
    timeline->Stop();
    // The value in mid-curve at 0.2 s, about 1.1 * 0.75 = 0.825. The event at 0.6 s has not been
    // reached.
    const float held = holder.localScale.x;
    Frames(5);
    EXPECT_EQ(holder.localScale.x, held);
    EXPECT_TRUE(notes.empty());

    // Stopping a stopped timeline does no harm, and Play then starts over instead of resuming at
    // 0.2 s.
    timeline->Stop();
    timeline->Play();
    EXPECT_EQ(holder.localScale.x, 0.0f);
    Frames(1, 1.0f);  // one long frame: straight to the end, the end event once
    EXPECT_EQ(holder.localScale.x, 1.0f);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(TimelineTest, HiddenDirectorDoesNotAdvanceAndLoopsWrap) {
    timeline->Play();
    // While hidden the time stands still at 0, so the holder keeps the zero scale that Play wrote.
    // Showing the director continues the same run without another Play.
    director.SetActive(false);
    Frames(3);
    EXPECT_EQ(holder.localScale.x, 0.0f);
    director.SetActive(true);
    timeline->loop = true;
    Frames(7);  // 0.7 s: wrapped to 0.1 s
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_NEAR(holder.localScale.x, 1.1f * 0.4375f, 1e-3f);
    // The event fired once, as the first pass crossed 0.6 s. The second pass is only at 0.1 s.
    EXPECT_EQ(notes.size(), 1u);
}

TEST(TimelineUITest, AnimatesAnchoredPositionAndGroupAlphaByPath) {
    Scene scene;
    GameObject& menu = scene.CreateObject("ShopMenu");
    auto& group = menu.AddComponent<CanvasGroup>();
    GameObject& panel = menu.CreateChild("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    auto clip = std::make_shared<AnimationClip>();
    clip->AddTrack("", AnimatedProperty::GroupAlpha, {Keyframe::At(0.0f, 0.0f), Keyframe::At(1.0f, 1.0f)});
    clip->AddTrack("Panel", AnimatedProperty::AnchoredPosition,
                   {Keyframe::At(0.0f, Vec2(0, -2000)), Keyframe::At(1.0f, Vec2(0, 0))});
    // No child has this name. The track is skipped without disturbing the other two, and the
    // menu's own scale stays 1.
    clip->AddTrack("Missing", AnimatedProperty::LocalScale, {Keyframe::At(0.0f, Vec3(2, 2, 2))});
    auto& in = menu.AddComponent<Timeline>(clip);
    in.Play();
    // Half of the one-second clip, with linear keys: alpha 0.5, and y halfway from -2000 to 0.
    scene.Step(0.5f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(rect.anchoredPosition.y, -1000.0f, 1e-3f);
    EXPECT_EQ(menu.localScale, Vec3(1, 1, 1));
}

}  // namespace
}  // namespace wordfill
