// The authored motions react to the triggers the game sets, last as long as the controller's
// waits assume, and leave what they move at sensible rest values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "scene/FingerGuide.h"
#include "scene/GamePictures.h"
#include "scene/SceneFixture.h"

namespace wordfill {
namespace {

using testing::GameSceneFixture;

// One frame at 60 per second, the step used by all the tests below.
constexpr float kFrame = 1.0f / 60.0f;

// Plays a sequence frame by frame up to `seconds`, calling `each` after every frame. Only the
// sequence steps (the scene is not awake); the frame count moves on as the frame loop would.
template <typename Each>
void PlayThrough(Timeline& timeline, float seconds, Each each) {
    // The callback gets the time after the frame, so its first value is 1/60 and not 0. The loop
    // runs while the time before the frame is below seconds, so a motion exactly that long reaches
    // its end, give or take rounding.
    timeline.Play();
    for (float t = 0.0f; t < seconds; t += kFrame) {
        // Counted by hand because Scene::Step, which runs whole frames, is not called here.
        timeline.scene().frameCount += 1;
        timeline.Tick(kFrame);
        each(t + kFrame);
    }
}
// For tests that look only at the final state.
void PlayThrough(Timeline& timeline, float seconds) {
    PlayThrough(timeline, seconds, [](float) {});
}

// The sequence must be a Timeline. EXPECT is used because ASSERT returns without a value, which a
// function returning a reference cannot do.
Timeline& TimelineOf(AnimationSequence* sequence) {
    auto* timeline = dynamic_cast<Timeline*>(sequence);
    EXPECT_NE(timeline, nullptr);
    return *timeline;
}

// The name is a key for AnimatorOf, not necessarily the name of an object in the scene.
struct TriggerCase {
    std::string object;
    std::vector<std::string> triggers;
};

class SceneAnimations : public GameSceneFixture {
  protected:
    // Five names lead to objects of the built scene. Any other is looked up under the root of the
    // templates, where it must exist, since the result of Find is used directly.
    const Animator* AnimatorOf(const std::string& name) const {
        if (name == "Lamp") return objects.topBar.lampAnimator;
        if (name == "FingerAndTile") return objects.controller->FingerAndTileAnimator;
        if (name == "UICanvas") return objects.uiCanvas->GetComponent<Animator>();
        if (name == "ShopMenu") return objects.subMenus.shop.menu->GetComponent<Animator>();
        return objects.templates.root->Find(name)->GetComponent<Animator>();
    }
};

// Triggers and states are tied together by text, so a misspelt name would compile and simply do
// nothing. The test follows each trigger from its transition to the target state and on to the
// clip.
TEST_F(SceneAnimations, EveryTriggerTheGameSetsLeadsToAnAuthoredState) {
    const std::vector<TriggerCase> cases = {
        {"PlayableTile", {"StartJumpInTrigger", "StartCompletedTrigger"}},
        {"PlacedTile", {"StartCompletedTrigger"}},
        {"HintTile", {"HintFlickerTrigger"}},
        {"Star", {"FlickerTrigger", "FlickerFastTrigger"}},
        {"Lamp", {"StartLampAnimation"}},
        {"FingerAndTile", {"StartPointing", "StopPointing"}},
        {"UICanvas", {"GameMenuFadeInTrigger"}},
        {"ShopMenu", {"ShopMenuOutTrigger"}},
    };
    for (const TriggerCase& c : cases) {
        const Animator* animator = AnimatorOf(c.object);
        ASSERT_NE(animator, nullptr) << c.object;
        ASSERT_NE(animator->controller, nullptr) << c.object;
        const AnimatorController& controller = *animator->controller;
        // FindState gives a negative number for an unknown name, so 0 or more means that the state
        // exists.
        EXPECT_GE(controller.FindState(controller.initialState), 0) << c.object;
        for (const std::string& trigger : c.triggers) {
            const auto transition =
                std::find_if(controller.transitions.begin(), controller.transitions.end(),
                             [&](const AnimatorTransition& t) { return t.trigger == trigger; });
            ASSERT_NE(transition, controller.transitions.end()) << c.object << " " << trigger;
            const int state = controller.FindState(transition->toState);
            ASSERT_GE(state, 0) << c.object << " " << trigger;
            // Checked apart from the state, because a state can exist without a clip and then has
            // no motion to play.
            EXPECT_NE(controller.states[size_t(state)].clip, nullptr) << c.object << " " << trigger;
        }
    }
}

TEST_F(SceneAnimations, FlickersLoopAndTheFastOneIsFaster) {
    const AnimatorController& star = *AnimatorOf("Star")->controller;
    const AnimatorState& slow = star.states[size_t(star.FindState("Flicker"))];
    const AnimatorState& fast = star.states[size_t(star.FindState("FlickerFast"))];
    EXPECT_TRUE(slow.loop);
    EXPECT_TRUE(fast.loop);
    // The fast flicker must take less than 60 % of the slow one's time: for a slow clip of 1.0 s,
    // less than 0.6 s.
    EXPECT_LT(fast.clip->DurationSeconds(), 0.6f * slow.clip->DurationSeconds());
    const AnimatorController& hint = *AnimatorOf("HintTile")->controller;
    EXPECT_TRUE(hint.states[size_t(hint.FindState("HintFlicker"))].loop);
    const AnimatorController& lamp = *AnimatorOf("Lamp")->controller;
    const AnimatorState& glow = lamp.states[size_t(lamp.FindState("LampGlow"))];
    // The glow plays once for each trigger, unlike the flickers, which go on until something stops
    // them.
    EXPECT_FALSE(glow.loop);
    EXPECT_NEAR(glow.clip->DurationSeconds(), 1.5f, 0.2f);
}

// The controller waits fixed times and does not ask a sequence whether it is done. A motion longer
// than its wait would be cut off, so most checks here are upper limits. The small 1e-4 allows for
// rounding.
TEST_F(SceneAnimations, SequencesLastAsLongAsTheControllersWaitsAssume) {
    const gamecontroller& c = *objects.controller;
    EXPECT_NEAR(c.StartDirector->DurationSeconds(), 2.5f, 0.05f);
    EXPECT_LE(c.StartOutDirector->DurationSeconds(), 0.3f + 1e-4f);
    EXPECT_NEAR(c.GameInDirector->DurationSeconds(), 0.4f, 0.1f);
    EXPECT_LE(c.GameOverInDirector->DurationSeconds(), 1.7f + 1e-4f);
    EXPECT_LE(c.GameOverInRewardDirector->DurationSeconds(), 5.52f);
    // The medal motion has limits on both sides: it must still run when the coins are counted in
    // at 4.3 s, and be over when next is enabled at 5.52 s.
    EXPECT_GT(c.GameOverInRewardDirector->DurationSeconds(), 4.3f);
    EXPECT_NEAR(c.GameOverOutDirector->DurationSeconds(), 0.3f, 0.05f);
    // Sequences live on objects that are never hidden, so they always advance.
    for (AnimationSequence* sequence :
         {c.StartDirector, c.StartOutDirector, c.GameInDirector, c.LevelTextDirector, c.GameOverInDirector,
          c.GameOverInRewardDirector, c.GameOverOutDirector}) {
        EXPECT_TRUE(TimelineOf(sequence).gameObject().IsActiveInHierarchy());
    }
}

TEST_F(SceneAnimations, TheBoardGrowsInWithAnOvershootAndRestsAtFullSize) {
    GameObject& holder = *objects.tilesHolder;
    // The board starts from nothing, so full size at the end can only come from the motion.
    holder.localScale = {0.0f, 0.0f, 1.0f};
    float largest = 0.0f;
    // The peak is collected after every frame, because the overshoot is over by the time the
    // sequence ends.
    PlayThrough(TimelineOf(objects.controller->GameInDirector), 0.5f,
                [&](float) { largest = std::max(largest, holder.localScale.x); });
    EXPECT_GT(largest, 1.02f);
    // An exact comparison: the motion has to finish on its end value, not merely near it.
    EXPECT_EQ(holder.localScale, (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(SceneAnimations, TheLevelCaptionPopsWhenItsTextIsWritten) {
    GameObject& caption = *objects.controller->LevelsText;
    float at = -1.0f, beforeWrite = -1.0f;
    // Both readings start at -1, which no passing check accepts. If no frame was sampled or the
    // caption never grew, the test fails instead of passing by default.
    PlayThrough(TimelineOf(objects.controller->LevelTextDirector), 0.8f, [&](float t) {
        // At 60 frames per second this covers 19 frames, up to 0.317 s. Frame 20 ends at 0.333 s
        // and is already outside.
        if (t <= 0.33f) beforeWrite = std::max(beforeWrite, caption.localScale.x);
        // The test for a negative value keeps the first moment above 0.9 and ignores later frames.
        if (at < 0.0f && caption.localScale.x > 0.9f) at = t;
    });
    EXPECT_FLOAT_EQ(beforeWrite, 0.0f);
    EXPECT_GT(at, 0.33f);
    EXPECT_LT(at, 0.7f);
    EXPECT_EQ(caption.localScale, (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(SceneAnimations, TheStartScreenComesInByTheTimePlayIsAcceptedAndLeavesWithinItsWait) {
    const StartScreenObjects& start = objects.startScreen;
    PlayThrough(TimelineOf(objects.controller->StartDirector), 2.5f);
    EXPECT_FLOAT_EQ(start.startMenu->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(start.playButtonPop->localScale, (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(start.logoDrop->GetComponent<RectTransform>()->anchoredPosition, (Vec2{0.0f, 0.0f}));
    EXPECT_TRUE(start.fireFlies->gameObject().IsActiveSelf());
    // Played on the same objects straight after the start motion, so the screen leaves from the
    // state in which that motion left it.
    PlayThrough(TimelineOf(objects.controller->StartOutDirector), 0.3f);
    EXPECT_FLOAT_EQ(start.startMenu->GetComponent<CanvasGroup>()->alpha, 0.0f);
    EXPECT_FALSE(start.fireFlies->gameObject().IsActiveSelf());
}

TEST_F(SceneAnimations, TheMenuWithoutAMedalSettlesBeforeNextIsEnabled) {
    const gamecontroller& c = *objects.controller;
    // The background is shrunk to nothing first, so that the motion itself has to bring it back to
    // full size.
    c.GameOverMenuBackground->localScale = {0.0f, 0.0f, 1.0f};
    PlayThrough(TimelineOf(c.GameOverInDirector), 1.7f);
    for (GameObject* shown : {c.GameOverMenuBackground, c.GameOverCheckMarkIconImage, c.GameOverNextButton}) {
        EXPECT_EQ(shown->localScale, (Vec3{1.0f, 1.0f, 1.0f})) << shown->name;
    }
    // A coin amount left from an earlier medal does not show.
    EXPECT_FLOAT_EQ(c.CoinsRewardsAmountText->localScale.x, 0.0f);
    // The dimming behind the menu must be clearly there, without fixing its exact strength.
    EXPECT_GT(objects.levelCompleted.dim->GetComponent<UIImage>()->color.a, 0.3f);
}

TEST_F(SceneAnimations, TheMedalMotionBringsBackWhatTheCodeScaledAwayAndSettlesInTime) {
    const gamecontroller& c = *objects.controller;
    const std::vector<GameObject*> medalParts = {c.MedalTitle, c.MedalName, c.RewardImage,
                                                 c.CoinsRewardImage};
    // These parts are given zero scale before the motion. Any part the sequence forgot to animate
    // would stay invisible and fail below.
    for (GameObject* part : medalParts) part->localScale = {0.0f, 0.0f, 1.0f};
    c.GameOverMenuBackground->localScale = {0.0f, 0.0f, 1.0f};
    // One entry for each part, in the same order. -1 means not yet at full size, so a part that
    // never gets there fails the check for a positive time.
    std::vector<float> fullAt(medalParts.size(), -1.0f);
    float amountAt = -1.0f;
    PlayThrough(TimelineOf(c.GameOverInRewardDirector), 5.5f, [&](float t) {
        for (size_t i = 0; i < medalParts.size(); ++i) {
            // 0.99 instead of 1 accepts a frame that comes very close. Only the first such moment
            // is kept, so a later overshoot does not move it.
            if (fullAt[i] < 0.0f && medalParts[i]->localScale.x >= 0.99f) fullAt[i] = t;
        }
        if (amountAt < 0.0f && c.CoinsRewardsAmountText->localScale.x >= 0.99f) amountAt = t;
    });
    for (size_t i = 0; i < medalParts.size(); ++i) {
        EXPECT_GT(fullAt[i], 0.0f) << medalParts[i]->name;
        EXPECT_LE(fullAt[i], 1.2f) << medalParts[i]->name;
        EXPECT_EQ(medalParts[i]->localScale, (Vec3{1.0f, 1.0f, 1.0f})) << medalParts[i]->name;
    }
    // The coin amount has to come after the slowest medal part. If it never appeared, amountAt
    // would still be -1 and fail here.
    EXPECT_GT(amountAt, *std::max_element(fullAt.begin(), fullAt.end()));
    EXPECT_EQ(c.CoinsRewardsAmountText->localScale, (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(c.GameOverNextButton->localScale, (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(c.GameOverMenuBackground->localScale, (Vec3{1.0f, 1.0f, 1.0f}));
    // The check mark of the plain menu gives way to the medal.
    EXPECT_FLOAT_EQ(c.GameOverCheckMarkIconImage->localScale.x, 0.0f);
}

TEST_F(SceneAnimations, TheMenuLeavesWithinItsWait) {
    const gamecontroller& c = *objects.controller;
    // Starts from full size, so that zero at the end is the work of the motion.
    c.GameOverMenuBackground->localScale = {1.0f, 1.0f, 1.0f};
    PlayThrough(TimelineOf(c.GameOverOutDirector), 0.3f);
    EXPECT_FLOAT_EQ(c.GameOverMenuBackground->localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(objects.levelCompleted.dim->GetComponent<UIImage>()->color.a, 0.0f);
}

// The menus' motions: each out-motion lasts exactly the wait after which the controller hides its
// menu, and leaves the card at rest, invisible, so that a menu shown later without a motion shows
// in place.
struct MenuMotionCase {
    const char* name;
    // Pointers to data members: a row names a field of gamecontroller, and the test reads it from
    // the real controller with c.*row.out.
    AnimationSequence* gamecontroller::*out;
    AnimationSequence* gamecontroller::*in;
    float wait;
};

TEST_F(SceneAnimations, MenuMotionsLastTheirWaitsAndEndAtRest) {
    // Each row is paired with its menu, because the menu is known only once the scene is built.
    // The shop stands here three times, since the same card has different motions and waits for
    // each way it is opened.
    const std::vector<std::pair<MenuMotionCase, GameObject*>> cases = {
        {{"settings", &gamecontroller::SettingsMenuOutDirector, &gamecontroller::SettingsMenuInDirector, 1.0f},
         objects.subMenus.settings.menu},
        {{"shop in game", &gamecontroller::ShopMenuOutDirector, &gamecontroller::ShopMenuInDirector, 1.0f},
         objects.subMenus.shop.menu},
        {{"shop from start", &gamecontroller::ShopMenuFromStartOutDirector,
          &gamecontroller::ShopMenuFromStartInDirector, 0.6f},
         objects.subMenus.shop.menu},
        {{"shop from settings", &gamecontroller::ShopMenuFromSettingsOutDirector,
          &gamecontroller::ShopMenuFromSettingsInDirector, 0.35f},
         objects.subMenus.shop.menu},
        {{"rewards", &gamecontroller::RewardsFromSettingsOutDirector, &gamecontroller::RewardsFromSettingsInDirector,
          0.3f},
         objects.subMenus.rewards.menu},
        {{"how to play", &gamecontroller::HowToPlayFromSettingsOutDirector,
          &gamecontroller::HowToPlayFromSettingsInDirector, 0.3f},
         objects.subMenus.tutorial.menu},
    };
    const gamecontroller& c = *objects.controller;
    for (const auto& [row, menu] : cases) {
        SCOPED_TRACE(row.name);
        Timeline& out = TimelineOf(c.*row.out);
        Timeline& in = TimelineOf(c.*row.in);
        // Equality, not just a limit: if the motion were shorter, the menu would stay active and
        // invisible for a while, and if longer, it would be cut off.
        EXPECT_FLOAT_EQ(out.DurationSeconds(), row.wait);
        EXPECT_LT(in.DurationSeconds(), 0.6f);
        EXPECT_TRUE(out.gameObject().IsActiveInHierarchy());
        // The moving card is a child named after its menu with Motion appended. SettingsMenu2 is
        // the exception and drops its 2.
        GameObject* motion = menu->Find(std::string(menu->name == "SettingsMenu2" ? "SettingsMenuMotion"
                                                                                  : menu->name + "Motion"));
        ASSERT_NE(motion, nullptr);
        // Fading acts on the menu's group, while scale and position act on the card inside it, so
        // both objects have to be watched.
        auto* group = menu->GetComponent<CanvasGroup>();
        auto* rect = motion->GetComponent<RectTransform>();
        // Half-way out the card has moved or shrunk and faded; at the end it is invisible and at rest.
        float halfwayAlpha = 1.0f;
        Vec3 halfwayScale{1.0f, 1.0f, 1.0f};
        PlayThrough(out, row.wait, [&](float t) {
            // Picks the one frame nearest to 70 % of the wait, within half a frame. For a wait of
            // 0.35 s the target is 0.245 s and frame 15 at 0.250 s is taken. If no frame matched,
            // the values would stay at 1 and the checks below would fail.
            if (std::fabs(t - row.wait * 0.7f) < kFrame * 0.5f) {
                halfwayAlpha = group->alpha;
                halfwayScale = motion->localScale;
            }
        });
        EXPECT_LT(halfwayAlpha, 1.0f);
        EXPECT_LT(halfwayScale.x, 1.0f);
        EXPECT_FLOAT_EQ(group->alpha, 0.0f);
        // The card is back at full size and in its place while the group's alpha is 0, so the
        // return is not seen.
        EXPECT_FLOAT_EQ(motion->localScale.x, 1.0f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);
        // In: from invisible to fully shown at rest.
        PlayThrough(in, in.DurationSeconds());
        // The in-motion runs right after the out-motion and must undo its fading completely.
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_FLOAT_EQ(motion->localScale.x, 1.0f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);
    }
    // The shop's trigger state lasts as long as the close from settings.
    const AnimatorController& shop = *AnimatorOf("ShopMenu")->controller;
    // The shop has a second way out, an animator trigger, whose clip must match both the 0.35 s
    // row above and the constant.
    EXPECT_FLOAT_EQ(shop.states[size_t(shop.FindState("ShopMenuOut"))].clip->DurationSeconds(), 0.35f);
    EXPECT_FLOAT_EQ(director_timing::kShopMenuOutTrigger, 0.35f);
}

// Copies of the templates in a scene of their own, stepped frame by frame.
class TemplateMotion : public ::testing::Test {
  protected:
    // The templates are built from the scene and the pictures, so both must exist first. The board
    // is made before Awake, so it is part of the scene when that starts.
    TemplateMotion() : pictures(MakeGamePictures()), templates(BuildBoardTemplates(scene, pictures)) {
        board = &scene.CreateObject("Board");
        scene.Awake();
    }

    // Tests change only the copy, which hangs under the board. The template keeps its state for
    // the next copy.
    GameObject& Copy(GameObject* original) { return scene.Instantiate(*original, board); }
    // Unlike PlayThrough, this steps the whole scene, so animators and every other component run
    // as they do in the game.
    void StepSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) scene.Step(kFrame);
    }

    // The order of these members matters: they are constructed from top to bottom, and templates
    // uses the two above it.
    Scene scene;
    GamePictures pictures;
    BoardTemplates templates;
    GameObject* board = nullptr;
};

TEST_F(TemplateMotion, ALooseTileJumpsInFromNothingWithAnOvershoot) {
    GameObject& tile = Copy(templates.playableTile);
    tile.localScale = {0.0f, 0.0f, 1.0f};
    // The trigger is set after the tile was shrunk, so the growth seen below comes from the
    // jump-in clip.
    tile.GetComponent<Animator>()->SetTrigger("StartJumpInTrigger");
    float largest = 0.0f;
    for (float t = 0.0f; t < 0.4f; t += kFrame) {
        scene.Step(kFrame);
        largest = std::max(largest, tile.localScale.x);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_EQ(tile.localScale, (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(TemplateMotion, TheCompletedPopSwitchesTilesAndLetterSquaresToTheCompletedLook) {
    // Loose tiles and the letters printed on the board are different templates, and both must
    // react to the same trigger.
    for (GameObject* original : {templates.playableTile, templates.placedTile}) {
        SCOPED_TRACE(original->name);
        GameObject& tile = Copy(original);
        auto* state = tile.GetComponent<TileState>();
        // Guards the meaning of the test: if the copy already had the completed look, the check
        // after the motion would prove nothing.
        ASSERT_NE(state->CurrentLook(), state->CorrectTileSprite);
        tile.GetComponent<Animator>()->SetTrigger("StartCompletedTrigger");
        float largest = 0.0f;
        for (float t = 0.0f; t < 0.5f; t += kFrame) {
            scene.Step(kFrame);
            largest = std::max(largest, tile.localScale.x);
        }
        EXPECT_EQ(state->CurrentLook(), state->CorrectTileSprite);
        EXPECT_GT(largest, 1.05f);
        EXPECT_EQ(tile.localScale, (Vec3{1.0f, 1.0f, 1.0f}));
    }
}

TEST_F(TemplateMotion, AFlickeringStarFadesAndComesBack) {
    GameObject& star = Copy(templates.star);
    star.GetComponent<Animator>()->SetTrigger("FlickerTrigger");
    // The two values start at the far ends, 1 for the minimum and 0 for the maximum, so only
    // sampled frames can move them to a passing result.
    float faintest = 1.0f, brightestLater = 0.0f;
    for (float t = 0.0f; t < 1.2f; t += kFrame) {
        scene.Step(kFrame);
        const float alpha = star.GetComponent<SpriteRenderer>()->color.a;
        faintest = std::min(faintest, alpha);
        // Only frames after 0.6 s count. The star is opaque at the start, and that would otherwise
        // pass for its return.
        if (t > 0.6f) brightestLater = std::max(brightestLater, alpha);
    }
    EXPECT_LT(faintest, 0.5f);
    EXPECT_GT(brightestLater, 0.9f);
}

TEST_F(TemplateMotion, ARevealedHintFlickersAndRestartsFromTheStart) {
    GameObject& hint = Copy(templates.hintTile);
    auto* animator = hint.GetComponent<Animator>();
    const auto letterAlpha = [&] { return hint.Find("LetterText")->GetComponent<TextComponent>()->color.a; };
    animator->SetTrigger("HintFlickerTrigger");
    // Far enough into the flicker for the letter to have faded, so that a restart can be told from
    // a continuation.
    StepSeconds(0.7f);
    EXPECT_LT(letterAlpha(), 0.6f);
    animator->Rebind();
    animator->SetTrigger("HintFlickerTrigger");
    scene.Step(kFrame);
    // One frame after the restart the letter is nearly opaque again. Had the clip gone on from 0.7
    // s, alpha would still be near the value below 0.6.
    EXPECT_GT(letterAlpha(), 0.95f);
}

// The finger hint glides from the first loose tile to the square that wants its letter.
TEST_F(GameSceneFixture, TheFingerHintGoesFromTheFirstLooseTileToItsSquare) {
    gamecontroller& c = *objects.controller;
    // Builds the least the guide needs: an object under the tiles holder with a position and a
    // letter. It serves for loose tiles and for squares alike.
    const auto tileWith = [&](const char* letter, Vec3 at) {
        GameObject& tile = scene.CreateObject(std::string("tile ") + letter, objects.tilesHolder);
        tile.localPosition = at;
        tile.AddComponent<TileState>().Letter = letter;
        return &tile;
    };
    c.AllPlayableTilesToBePLacedInPrepare = {tileWith("Я", {-0.7f, -2.2f, -4.0f}),
                                             tileWith("Р", {0.0f, -2.2f, -4.0f})};
    // This square does not match the first tile and stands first in the list, so a guide that
    // simply took the first square would fail. The squares hold small letters and the tiles
    // capitals, so the match must ignore case.
    GameObject* otherSquare = tileWith("р", {0.0f, 1.34f, -2.0f});
    GameObject* wanted = tileWith("я", {-1.06f, 1.34f, -2.0f});
    c.emptyTilesOnBoard = {otherSquare, wanted};

    FingerGuide& guide = *objects.fingerGuide;
    GameObject& progress = *guide.progress;
    objects.fingerAndTile->SetActive(true);
    // The local x of this object is the progress of the glide: 0 puts the ghost on the tile, 1 on
    // the square. The test sets it by hand in place of the animation.
    progress.localPosition.x = 0.0f;
    // Called directly, since no frame of the scene is stepped here. The guide reads the lists and
    // the progress in this call and moves the ghost.
    guide.LateUpdate(kFrame);
    EXPECT_EQ(guide.From().XY(), (Vec2{-0.7f, -2.2f}));
    // Compared in the plane only. Depth is left out, as the tile lies at -4 and the square at -2.
    EXPECT_EQ(guide.To().XY(), wanted->WorldPosition().XY());
    EXPECT_NEAR(guide.ghost->WorldPosition().x, -0.7f, 1e-5f);
    // The ghost shows the loose tile's capital, not the small letter of the square.
    EXPECT_EQ(guide.ghost->Find("GhostLetter")->GetComponent<TextComponent>()->text, "Я");
    progress.localPosition.x = 1.0f;
    guide.LateUpdate(kFrame);
    EXPECT_NEAR(guide.ghost->WorldPosition().x, -1.06f, 1e-5f);
    EXPECT_NEAR(guide.ghost->WorldPosition().y, 1.34f, 1e-5f);
    // The hand points at the ghost from below.
    EXPECT_LT(guide.hand->WorldPosition().y, guide.ghost->WorldPosition().y);
}

}  // namespace
}  // namespace wordfill
