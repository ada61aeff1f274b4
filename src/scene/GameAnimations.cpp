#include "scene/GameAnimations.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "gameplay/TileState.h"

namespace wordfill {

namespace {

using Clip = std::shared_ptr<const AnimationClip>;

// z stays 1 in all scales here; only the flat picture shrinks.
constexpr Vec3 kZeroScale{0.0f, 0.0f, 1.0f};
constexpr Vec3 kUnitScale{1.0f, 1.0f, 1.0f};

Vec3 Scale(float s) {
    return {s, s, 1.0f};
}

Keyframe Key(float t, Vec3 v, Ease ease = Ease::Linear) {
    return Keyframe::At(t, v, ease);
}
Keyframe Key(float t, float v, Ease ease = Ease::Linear) {
    return Keyframe::At(t, v, ease);
}

// Takes the clip over and makes it constant, so all tracks and events have to be added before this
// call.
Clip Finish(AnimationClip clip) {
    return std::make_shared<const AnimationClip>(std::move(clip));
}

// Grows from nothing at `from` to full size at `to`, overshooting a little.
std::vector<Keyframe> PopIn(float from, float to) {
    // An ease governs the stretch that follows its key: the overshoot runs from `from` to `to`,
    // while the key at 0 holds the part hidden until then.
    return {Key(0.0f, kZeroScale, Ease::Constant), Key(from, kZeroScale, Ease::EaseOutBack),
            Key(to, kUnitScale)};
}

// A short swell: full size, `peak` at the middle, full size again.
std::vector<Keyframe> Swell(float from, float to, float peak) {
    // The peak lies at 40% of the span, so the rise is quicker than the fall: 0 to 0.32 s peaks at
    // 0.128 s, 2.3 to 2.7 s at 2.46 s.
    const float middle = from + (to - from) * 0.4f;
    return {Key(from, kUnitScale, Ease::EaseOut), Key(middle, Scale(peak), Ease::EaseInOut),
            Key(to, kUnitScale)};
}

// The look played under calm motion instead of `source`: other tracks, the same events at the same
// times and the same length, so that what the game waits for happens when it always does.
Clip CalmLook(const AnimationClip& source, const std::function<void(AnimationClip&)>& addTracks) {
    AnimationClip clip;
    clip.name = source.name + "Calm";
    clip.events = source.events;
    clip.lengthSeconds = source.DurationSeconds();
    addTracks(clip);
    return Finish(std::move(clip));
}

// A fade of a tile's face and letter from `from` to `to` alpha between the two times.
void FadeFaceAndLetter(AnimationClip& clip, std::vector<Keyframe> keys) {
    clip.AddTrack("Tile", AnimatedProperty::Alpha, keys);
    clip.AddTrack("LetterText", AnimatedProperty::Alpha, std::move(keys));
}

// The completed pop of tiles and letter squares: the look switches to "completed" near the top
// of the swell, and a sparkle plays when the tile has one.
AnimationClip CompletedPopClip() {
    AnimationClip clip;
    clip.name = "CompletedPop";
    clip.AddTrack("", AnimatedProperty::LocalScale, Swell(0.0f, 0.32f, 1.16f));
    clip.AddEvent(0.08f, [](GameObject& player) {
        if (auto* tile = player.GetComponent<TileState>()) {
            tile->ChangeToCompleted(0.0f);
            tile->StartCompletedParticles();
        }
    });
    return clip;
}

// The completed state: the pop, or under calm motion a soft dim-and-back at full size.
void AddCompletedState(AnimatorController& c) {
    const AnimationClip pop = CompletedPopClip();
    c.calmClips["Completed"] = CalmLook(pop, [](AnimationClip& clip) {
        clip.AddTrack("", AnimatedProperty::LocalScale, {Key(0.0f, kUnitScale)});
        FadeFaceAndLetter(
            clip, {Key(0.0f, 1.0f, Ease::EaseInOut), Key(0.12f, 0.6f, Ease::EaseInOut), Key(0.32f, 1.0f)});
    });
    c.states.push_back({"Completed", Finish(pop), false, "Idle"});
}

// A state without a clip, where the object keeps its looks until a trigger arrives. The fields are
// the name, the clip, whether it loops, and the state that follows.
AnimatorState Rest(std::string name) {
    return {std::move(name), nullptr, false, ""};
}

}  // namespace

std::shared_ptr<const AnimatorController> LooseTileAnimator() {
    static const auto controller = [] {
        AnimationClip jump;
        jump.name = "JumpIn";
        jump.AddTrack("", AnimatedProperty::LocalScale,
                      {Key(0.0f, kZeroScale, Ease::EaseOutBack), Key(0.3f, kUnitScale)});
        // Calm: the tile is there at full size and fades in.
        Clip calmJump = CalmLook(jump, [](AnimationClip& clip) {
            clip.AddTrack("", AnimatedProperty::LocalScale, {Key(0.0f, kUnitScale)});
            FadeFaceAndLetter(clip, {Key(0.0f, 0.0f, Ease::EaseOut), Key(0.3f, 1.0f)});
        });
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Idle";
        c->calmClips["JumpIn"] = std::move(calmJump);
        c->states = {Rest("Idle"), {"JumpIn", Finish(std::move(jump)), false, "Idle"}};
        AddCompletedState(*c);
        c->transitions = {{"", triggers::kJumpIn, "JumpIn"}, {"", triggers::kCompleted, "Completed"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> LetterSquareAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Idle";
        c->states = {Rest("Idle")};
        AddCompletedState(*c);
        c->transitions = {{"", triggers::kCompleted, "Completed"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> HintTileAnimator() {
    static const auto controller = [] {
        AnimationClip flicker;
        flicker.name = "HintFlicker";
        // Letter and picture dim together but not equally: at 0.7 s the letter is down to 0.35 and
        // the tile to 0.5. Both tracks start and end at 1 and last 1.4 s, so the loop has no
        // visible seam.
        flicker.AddTrack(
            "LetterText", AnimatedProperty::Alpha,
            {Key(0.0f, 1.0f, Ease::EaseInOut), Key(0.7f, 0.35f, Ease::EaseInOut), Key(1.4f, 1.0f)});
        flicker.AddTrack(
            "Tile", AnimatedProperty::Alpha,
            {Key(0.0f, 1.0f, Ease::EaseInOut), Key(0.7f, 0.5f, Ease::EaseInOut), Key(1.4f, 1.0f)});
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Idle";
        c->states = {Rest("Idle"), {"HintFlicker", Finish(std::move(flicker)), true, ""}};
        // No transition leads out of the flicker, so once started it loops for as long as the
        // animator runs.
        c->transitions = {{"", triggers::kHintFlicker, "HintFlicker"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> StarAnimator() {
    static const auto controller = [] {
        const auto flicker = [](const char* name, float period) {
            AnimationClip clip;
            clip.name = name;
            clip.AddTrack("", AnimatedProperty::Alpha,
                          {Key(0.0f, 1.0f, Ease::EaseInOut), Key(period * 0.5f, 0.25f, Ease::EaseInOut),
                           Key(period, 1.0f)});
            return Finish(std::move(clip));
        };
        // Calm: a slow, shallow breath instead of a blink; the faster one is still slower than the
        // calm one, so that the last seconds can be told.
        const auto breath = [](const char* name, float period, float lowest) {
            AnimationClip clip;
            clip.name = name;
            clip.AddTrack("", AnimatedProperty::Alpha,
                          {Key(0.0f, 1.0f, Ease::EaseInOut), Key(period * 0.5f, lowest, Ease::EaseInOut),
                           Key(period, 1.0f)});
            return Finish(std::move(clip));
        };
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Idle";
        c->states = {Rest("Idle"),
                     {"Flicker", flicker("Flicker", 1.0f), true, ""},
                     {"FlickerFast", flicker("FlickerFast", 0.36f), true, ""}};
        c->calmClips = {{"Flicker", breath("FlickerCalm", 2.4f, 0.6f)},
                        {"FlickerFast", breath("FlickerFastCalm", 1.2f, 0.4f)}};
        c->transitions = {{"", triggers::kFlicker, "Flicker"}, {"", triggers::kFlickerFast, "FlickerFast"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> LampAnimatorController() {
    static const auto controller = [] {
        AnimationClip glow;
        glow.name = "LampGlow";
        glow.AddTrack("Glow", AnimatedProperty::Alpha,
                      {Key(0.0f, 0.0f, Ease::EaseOut), Key(0.35f, 1.0f, Ease::EaseInOut),
                       Key(0.75f, 0.25f, Ease::EaseInOut), Key(1.1f, 1.0f, Ease::EaseIn), Key(1.5f, 0.0f)});
        glow.AddTrack("Glow", AnimatedProperty::LocalScale,
                      {Key(0.0f, Scale(0.7f), Ease::EaseOut), Key(0.35f, Scale(1.1f), Ease::EaseInOut),
                       Key(0.75f, Scale(0.9f), Ease::EaseInOut), Key(1.1f, Scale(1.15f), Ease::EaseIn),
                       Key(1.5f, Scale(0.7f))});
        glow.AddTrack("LampIcon", AnimatedProperty::LocalScale,
                      {Key(0.0f, kUnitScale, Ease::EaseOut), Key(0.35f, Scale(1.18f), Ease::EaseInOut),
                       Key(0.75f, kUnitScale, Ease::EaseInOut), Key(1.1f, Scale(1.18f), Ease::EaseInOut),
                       Key(1.5f, kUnitScale)});
        // Calm: the glow fades in and out once, nothing grows.
        Clip calmGlow = CalmLook(glow, [](AnimationClip& clip) {
            clip.AddTrack(
                "Glow", AnimatedProperty::Alpha,
                {Key(0.0f, 0.0f, Ease::EaseInOut), Key(0.75f, 0.8f, Ease::EaseInOut), Key(1.5f, 0.0f)});
            clip.AddTrack("Glow", AnimatedProperty::LocalScale, {Key(0.0f, kUnitScale)});
            clip.AddTrack("LampIcon", AnimatedProperty::LocalScale, {Key(0.0f, kUnitScale)});
        });
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Idle";
        c->states = {Rest("Idle"), {"LampGlow", Finish(std::move(glow)), false, "Idle"}};
        c->calmClips["LampGlow"] = std::move(calmGlow);
        c->transitions = {{"", triggers::kLamp, "LampGlow"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FingerAnimator() {
    static const auto controller = [] {
        AnimationClip pointing;
        pointing.name = "Pointing";
        pointing.AddTrack(
            "Progress", AnimatedProperty::LocalPosition,
            {Key(0.0f, Vec3{0, 0, 0}, Ease::Constant), Key(0.45f, Vec3{0, 0, 0}, Ease::EaseInOut),
             Key(1.35f, Vec3{1, 0, 0}, Ease::Constant), Key(2.2f, Vec3{1, 0, 0})});
        pointing.AddTrack("Hand", AnimatedProperty::Alpha,
                          {Key(0.0f, 0.0f, Ease::EaseOut), Key(0.2f, 1.0f, Ease::Constant),
                           Key(1.7f, 1.0f, Ease::EaseIn), Key(2.0f, 0.0f, Ease::Constant), Key(2.2f, 0.0f)});
        pointing.AddTrack("Hand", AnimatedProperty::LocalScale,
                          {Key(0.0f, kUnitScale, Ease::Constant), Key(0.3f, kUnitScale, Ease::EaseOut),
                           Key(0.42f, Scale(0.88f), Ease::Constant), Key(1.4f, Scale(0.88f), Ease::EaseOut),
                           Key(1.55f, kUnitScale)});
        for (const char* ghost : {"Ghost", "Ghost/GhostLetter"}) {
            pointing.AddTrack(
                ghost, AnimatedProperty::Alpha,
                {Key(0.0f, 0.0f, Ease::EaseOut), Key(0.2f, 0.7f, Ease::Constant),
                 Key(1.7f, 0.7f, Ease::EaseIn), Key(2.0f, 0.0f, Ease::Constant), Key(2.2f, 0.0f)});
        }
        // Calm: no glide; the hand (with the ghost tile) fades in on the tile, out, and in again on
        // its square, in the same 2.2 s loop.
        Clip calmPointing = CalmLook(pointing, [](AnimationClip& clip) {
            clip.AddTrack("Progress", AnimatedProperty::LocalPosition,
                          {Key(0.0f, Vec3{0, 0, 0}, Ease::Constant), Key(0.9f, Vec3{1, 0, 0})});
            clip.AddTrack("Hand", AnimatedProperty::LocalScale, {Key(0.0f, kUnitScale)});
            const auto seen = [](float shown) {
                return std::vector<Keyframe>{
                    Key(0.0f, 0.0f, Ease::EaseOut),   Key(0.2f, shown, Ease::Constant),
                    Key(0.7f, shown, Ease::EaseIn),   Key(0.9f, 0.0f, Ease::EaseOut),
                    Key(1.1f, shown, Ease::Constant), Key(1.7f, shown, Ease::EaseIn),
                    Key(2.0f, 0.0f, Ease::Constant),  Key(2.2f, 0.0f)};
            };
            clip.AddTrack("Hand", AnimatedProperty::Alpha, seen(1.0f));
            for (const char* ghost : {"Ghost", "Ghost/GhostLetter"})
                clip.AddTrack(ghost, AnimatedProperty::Alpha, seen(0.7f));
        });
        AnimationClip stopping;
        stopping.name = "Stopping";
        for (const char* part : {"Hand", "Ghost", "Ghost/GhostLetter"}) {
            stopping.AddTrack(part, AnimatedProperty::Alpha,
                              {Key(0.0f, 0.7f, Ease::EaseIn), Key(0.2f, 0.0f)});
        }
        stopping.AddTrack("Progress", AnimatedProperty::LocalPosition, {Key(0.0f, Vec3{0, 0, 0})});
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Rest";
        c->states = {Rest("Rest"),
                     {"Pointing", Finish(std::move(pointing)), true, ""},
                     {"Stopping", Finish(std::move(stopping)), false, "Rest"}};
        c->calmClips["Pointing"] = std::move(calmPointing);
        c->transitions = {{"", triggers::kStartPointing, "Pointing"},
                          {"", triggers::kStopPointing, "Stopping"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> UICanvasAnimator() {
    static const auto controller = [] {
        AnimationClip fade;
        fade.name = "GameMenuFadeIn";
        // Fades the whole "GameUI" group through its group alpha, so its parts need no tracks of
        // their own.
        fade.AddTrack("GameUI", AnimatedProperty::GroupAlpha,
                      {Key(0.0f, 0.0f, Ease::EaseOut), Key(0.35f, 1.0f)});
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Idle";
        c->states = {Rest("Idle"), {"GameMenuFadeIn", Finish(std::move(fade)), false, "Idle"}};
        c->transitions = {{"", triggers::kGameMenuFadeIn, "GameMenuFadeIn"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

namespace {

// Collects tracks for one timeline in a chain of calls. Track may be called any number of times;
// Build comes last and once, because it moves the clip away.
class DirectorClip {
  public:
    // The length is given by the caller and not taken from the last key, so a director can run on
    // after its last motion.
    explicit DirectorClip(std::string name, float lengthSeconds) {
        clip_.name = std::move(name);
        clip_.lengthSeconds = lengthSeconds;
    }
    DirectorClip& Track(GameObject* target, AnimatedProperty property, std::vector<Keyframe> keys) {
        // A missing target drops only its own track; the rest of the sequence still plays with its
        // timing unchanged.
        if (target != nullptr) clip_.AddTrack(*target, property, std::move(keys));
        return *this;
    }
    Timeline* Build(Scene& scene, GameObject& parent) {
        // The holder must be created first: the next line moves the clip, and its name with it.
        GameObject& holder = scene.CreateObject(clip_.name, &parent);
        return &holder.AddComponent<Timeline>(Finish(std::move(clip_)));
    }

  private:
    AnimationClip clip_;
};

// Shared by the menu's entrance and exit, so that the exit starts from the very alpha at which the
// entrance ended.
constexpr float kDimAlpha = 0.5f;

// The level-completed menu coming in: the dimming, the card and the banner.
void MenuIn(DirectorClip& clip, const DirectorTargets& t) {
    // Common to the menus with and without a medal. The banner starts at 0.2 s, while the card is
    // still growing until 0.45 s, so the two motions overlap.
    clip.Track(t.gameOverDim, AnimatedProperty::Alpha, {Key(0.0f, 0.0f, Ease::EaseOut), Key(0.3f, kDimAlpha)})
        .Track(t.gameOverBackground, AnimatedProperty::LocalScale,
               {Key(0.0f, kZeroScale, Ease::EaseOutBack), Key(0.45f, kUnitScale)})
        .Track(t.bannerPop, AnimatedProperty::LocalScale, PopIn(0.2f, 0.6f));
}

}  // namespace

// Creates the timelines but plays none of them. The returned pointers refer to components on
// holder objects under `parent`, so they are valid only as long as those objects are.
Directors BuildDirectors(Scene& scene, GameObject& parent, const DirectorTargets& t) {
    using namespace director_timing;
    Directors d;

    // The start screen comes in: the logo drops from above and the name ribbon pops; the play
    // button pops in last, settling just as play is accepted (2.5 s), so it never shows before it
    // takes a press.
    d.start = DirectorClip("StartDirector", kStart)
                  .Track(t.startMenu, AnimatedProperty::GroupAlpha,
                         {Key(0.0f, 0.0f, Ease::EaseOut), Key(0.25f, 1.0f)})
                  .Track(t.fireFlies, AnimatedProperty::Active, {Key(0.0f, 1.0f)})
                  .Track(t.logoDrop, AnimatedProperty::AnchoredPosition,
                         {Key(0.0f, Vec3{0, 900, 0}, Ease::Constant),
                          Key(0.15f, Vec3{0, 900, 0}, Ease::EaseOutBack), Key(0.9f, Vec3{0, 0, 0})})
                  .Track(t.nameRibbonPop, AnimatedProperty::LocalScale, PopIn(0.75f, 1.2f))
                  .Track(t.playButtonPop, AnimatedProperty::LocalScale,
                         {Key(0.0f, kZeroScale, Ease::Constant), Key(2.05f, kZeroScale, Ease::EaseOutBack),
                          Key(2.5f, kUnitScale)})
                  .Build(scene, parent);

    // The start screen leaves within 0.3 s; the fireflies stop with it.
    d.startOut = DirectorClip("StartOutDirector", kStartOut)
                     .Track(t.startMenu, AnimatedProperty::GroupAlpha,
                            {Key(0.0f, 1.0f, Ease::EaseIn), Key(0.28f, 0.0f)})
                     .Track(t.logoDrop, AnimatedProperty::AnchoredPosition,
                            {Key(0.0f, Vec3{0, 0, 0}, Ease::EaseIn), Key(0.28f, Vec3{0, 260, 0})})
                     .Track(t.playButtonPop, AnimatedProperty::LocalScale,
                            {Key(0.0f, kUnitScale, Ease::EaseInBack), Key(0.28f, kZeroScale)})
                     .Track(t.fireFlies, AnimatedProperty::Active, {Key(0.0f, 1.0f), Key(kStartOut, 0.0f)})
                     .Build(scene, parent);

    // The board grows into view with an overshoot.
    d.gameIn = DirectorClip("GameInDirector", kGameIn)
                   .Track(t.tilesHolder, AnimatedProperty::LocalScale,
                          {Key(0.0f, kZeroScale, Ease::EaseOutBack), Key(kGameIn, kUnitScale)})
                   .Build(scene, parent);

    // The level caption vanishes at once and pops back as its new text is written.
    d.levelText = DirectorClip("LevelTextDirector", 0.65f)
                      .Track(t.levelsText, AnimatedProperty::LocalScale,
                             {Key(0.0f, kZeroScale, Ease::Constant),
                              Key(kLevelTextPop, kZeroScale, Ease::EaseOutBack), Key(0.62f, kUnitScale)})
                      .Build(scene, parent);

    // The level-completed menu without a medal: the check mark pops, then the next button, which
    // has settled when the controller enables it 1.7 s in.
    DirectorClip gameOverIn("GameOverInDirector", kGameOverIn);
    // Goes into the same clip as the tracks that follow, so times below count from the start of
    // the menu's entrance.
    MenuIn(gameOverIn, t);
    // The amount gets a single key at zero scale: the medal menu leaves it at full size, and it
    // must not show in a menu without a medal.
    gameOverIn.Track(t.checkMark, AnimatedProperty::LocalScale, PopIn(0.5f, 0.9f))
        .Track(t.coinsRewardsAmountText, AnimatedProperty::LocalScale, {Key(0.0f, kZeroScale)})
        .Track(t.nextButton, AnimatedProperty::LocalScale, PopIn(1.15f, 1.55f));
    d.gameOverIn = gameOverIn.Build(scene, parent);

    // With a medal: title, medal, its name and the coin pop in during the first second, the coin
    // amount follows; the medal pulses with its sound (2.3 s), the coin and amount when the coins
    // are added (4.3 s); the next button pops before it is enabled at 5.52 s.
    DirectorClip reward("GameOverInRewardDirector", kGameOverInReward);
    MenuIn(reward, t);
    // The medal has two moves on one property, so their keys are joined into a single track. The
    // swell's keys are appended after the pop's, which keeps the times rising: 0, 0.45, 1.0, then
    // 2.3, 2.46 and 2.7 s. Between 1.0 and 2.3 s both neighbours are at unit scale, so the medal
    // stands still.
    std::vector<Keyframe> medal = PopIn(0.45f, 1.0f);
    for (const Keyframe& k : Swell(2.3f, 2.7f, 1.12f)) medal.push_back(k);
    std::vector<Keyframe> coin = PopIn(0.85f, 1.15f);
    // Coin and amount use identical swells, peaking together at 4.46 s; change both loops alike to
    // keep them in step.
    for (const Keyframe& k : Swell(4.3f, 4.7f, 1.25f)) coin.push_back(k);
    std::vector<Keyframe> amount = PopIn(1.6f, 2.0f);
    for (const Keyframe& k : Swell(4.3f, 4.7f, 1.25f)) amount.push_back(k);
    // The counterpart of the amount's key in the other menu: here the check mark is held at zero
    // scale, so that one left over from a level without a medal is hidden.
    reward.Track(t.checkMark, AnimatedProperty::LocalScale, {Key(0.0f, kZeroScale)})
        .Track(t.medalTitle, AnimatedProperty::LocalScale, PopIn(0.35f, 0.75f))
        .Track(t.rewardImage, AnimatedProperty::LocalScale, std::move(medal))
        .Track(t.medalName, AnimatedProperty::LocalScale, PopIn(0.75f, 1.05f))
        .Track(t.coinsRewardImage, AnimatedProperty::LocalScale, std::move(coin))
        .Track(t.coinsRewardsAmountText, AnimatedProperty::LocalScale, std::move(amount))
        .Track(t.nextButton, AnimatedProperty::LocalScale, PopIn(5.0f, 5.4f));
    d.gameOverInReward = reward.Build(scene, parent);

    // The menu leaves: the card shrinks away and the dimming clears.
    d.gameOverOut = DirectorClip("GameOverOutDirector", kGameOverOut)
                        .Track(t.gameOverBackground, AnimatedProperty::LocalScale,
                               {Key(0.0f, kUnitScale, Ease::EaseInBack), Key(kGameOverOut, kZeroScale)})
                        .Track(t.gameOverDim, AnimatedProperty::Alpha,
                               {Key(0.0f, kDimAlpha, Ease::EaseIn), Key(kGameOverOut, 0.0f)})
                        .Build(scene, parent);
    return d;
}

}  // namespace wordfill
