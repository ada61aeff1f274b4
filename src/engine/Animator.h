#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"

namespace wordfill {

// A state of an animation controller: a clip, and what happens at its end.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: a resting state that writes nothing
    bool loop = false;
    // Entered when the clip has ended (not for looping states); empty: stay, holding the end.
    std::string exitState;
};

// Leaves `fromState` (empty: any state) for `toState` when `trigger` is set.
struct AnimatorTransition {
    std::string fromState;
    std::string trigger;
    std::string toState;
};

// The authored states and transitions, shared by an object and all its copies.
struct AnimatorController {
    std::string initialState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // By state name: the clip played instead of the state's own while the scene asks for calm
    // motion, a gentler look with the same events at the same times. A state without one plays
    // its own clip.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> calmClips;

    // Index of the state, or -1.
    int FindState(std::string_view name) const;
};

// The animation controller of a scene object.
//
// Triggers stay set until a transition uses them (or ResetTrigger / Rebind). Each animator step
// (after every behaviour's LateUpdate) first looks for a transition whose trigger is set: those
// from any state first, then those from the current state, in authored order; taking one consumes
// its trigger, enters the target state at time 0 and samples it there. Otherwise the state's time
// advances by dt: a looping clip wraps, an ended clip goes to its exit state (carrying the time
// beyond the end) or holds its last values. A clip writes its tracks while it runs and once more
// at its end, then stops writing, so the code may set those properties afterwards.
// A disabled animator, or one on an inactive object, does not step (its triggers wait). When its
// object becomes active again it returns to the initial state with no triggers set.
class Animator : public Cloneable<Animator> {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : controller(std::move(controller)) {}
    // A copy starts in the initial state with no triggers.
    Animator(const Animator& other);

    std::shared_ptr<const AnimatorController> controller;

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    // Back to the initial state: triggers cleared, time 0, and every property that any state
    // animates back to the value it had when the animator first stepped.
    void Rebind();
    // Jumps to a state at time 0 (logged and ignored when it does not exist).
    void Play(std::string_view stateName);

    const std::string& CurrentStateName() const;
    float StateTimeSeconds() const { return stateTimeSeconds_; }

    ComponentPhase Phase() const override { return ComponentPhase::Animation; }
    void Tick(float deltaSeconds) override;
    void OnActivated() override;

  private:
    const AnimationClip* ShownClip(const AnimatorState& state) const;
    void EnsureInitialised();
    void EnterState(int stateIndex, float timeSeconds);
    void SampleCurrent(float fromSeconds, bool includeStart);
    bool TakeTransition();

    int stateIndex_ = -1;
    float stateTimeSeconds_ = 0.0f;
    bool stateWriting_ = false;  // the current clip still writes its tracks
    std::vector<std::string> triggers_;
    ClipBinding binding_;  // of the current state's clip
    // The values the animated properties had at the first step, for Rebind.
    struct Default {
        ObjectRef target;
        std::string path;
        AnimatedProperty property;
        Color value;
    };
    struct Defaults {
        Defaults() = default;
        Defaults(const Defaults&) {}
        Defaults& operator=(const Defaults&) {
            recorded = false;
            values.clear();
            return *this;
        }
        bool recorded = false;
        std::vector<Default> values;
    } defaults_;
    static const std::string kNoState;
};

}  // namespace wordfill
