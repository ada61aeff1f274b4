/*
 * Runs a state machine that plays one clip at a time on a scene object. Tick sets up the initial
 * state if none is entered, then either takes one transition or advances the time, writes the
 * clip's values and fires the events passed. States are entered through EnterState, which binds
 * the clip, samples it and fires its first events at once. A stateIndex_ of -1 means not started:
 * Rebind and OnActivated set it so that EnsureInitialised starts over, while the recorded defaults
 * survive.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {

namespace {
// Float frame times summed up can land a hair short of a clip's end.
constexpr float kEndEpsilon = 1e-5f;
}  // namespace

// CurrentStateName returns a reference, so its answer for "no state" must be an object that
// outlives the call.
const std::string Animator::kNoState;

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return int(i);
    }
    return -1;
}

// Only the controller is taken over. The copy's stateIndex_ stays -1, so its first Tick records
// defaults from its own objects.
Animator::Animator(const Animator& other) : Cloneable<Animator>(other), controller(other.controller) {}

void Animator::SetTrigger(std::string_view trigger) {
    // Held at most once: setting a trigger twice before a step still causes one transition.
    if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

const std::string& Animator::CurrentStateName() const {
    if (!controller || stateIndex_ < 0 || size_t(stateIndex_) >= controller->states.size()) return kNoState;
    return controller->states[size_t(stateIndex_)].name;
}

const AnimationClip* Animator::ShownClip(const AnimatorState& state) const {
    // A state without a clip of its own stays a resting state even if calmClips has an entry for
    // its name.
    if (state.clip && !controller->calmClips.empty() && scene().CalmMotion()) {
        const auto calm = controller->calmClips.find(state.name);
        if (calm != controller->calmClips.end() && calm->second) return calm->second.get();
    }
    return state.clip.get();
}

void Animator::EnsureInitialised() {
    if (!controller || stateIndex_ >= 0) return;
    // Must happen before EnterState, which writes animated values at once. Later restarts skip it,
    // or those values would be recorded as the defaults.
    if (!defaults_.recorded) {
        defaults_.recorded = true;
        std::vector<const AnimationClip*> clips;
        for (const AnimatorState& state : controller->states)
            if (state.clip) clips.push_back(state.clip.get());
        // Calm clips may animate properties that the states' own clips leave alone, so Rebind
        // needs their defaults too.
        for (const auto& [name, clip] : controller->calmClips)
            if (clip) clips.push_back(clip.get());
        for (const AnimationClip* clip : clips) {
            for (const AnimationTrack& track : clip->tracks) {
                GameObject* target = ResolveTrackTarget(track, gameObject());
                if (target == nullptr) continue;
                const bool known =
                    std::any_of(defaults_.values.begin(), defaults_.values.end(), [&](const Default& d) {
                        // Compared by object, not by path, since different paths can lead to the
                        // same target.
                        return d.property == track.property && d.target.lock().get() == target;
                    });
                if (!known) {
                    defaults_.values.push_back({RefTo(target), track.targetPath, track.property,
                                                ReadAnimatedProperty(*target, track.property)});
                }
            }
        }
    }
    int initial = controller->FindState(controller->initialState);
    if (initial < 0) {
        if (!controller->initialState.empty()) {
            Log("animator on " + gameObject().name + ": no initial state " + controller->initialState);
        }
        // With no states stateIndex_ stays -1, and the next Tick tries again.
        if (controller->states.empty()) return;
        initial = 0;
    }
    EnterState(initial, 0.0f);
}

void Animator::EnterState(int stateIndex, float timeSeconds) {
    stateIndex_ = stateIndex;
    stateTimeSeconds_ = timeSeconds;
    stateWriting_ = true;
    const AnimatorState& state = controller->states[size_t(stateIndex)];
    const AnimationClip* clip = ShownClip(state);
    if (!clip) {
        binding_.Clear();
        return;
    }
    binding_.Bind(*clip, gameObject());
    const float duration = clip->DurationSeconds();
    float sampleTime = timeSeconds;
    // A looping state entered at 2.5 s of a 1 s clip starts at 0.5 s. Without looping the full
    // time is kept and only the sample is clamped, so the next Tick can carry the excess on to the
    // exit state.
    if (state.loop && duration > 0.0f) {
        sampleTime = std::fmod(timeSeconds, duration);
        stateTimeSeconds_ = sampleTime;
    }
    binding_.Apply(*clip, std::min(sampleTime, duration));
    // Starts from 0 inclusive, so a state entered with carried time still fires the events before
    // that point.
    FireClipEvents(*clip, 0.0f, std::min(sampleTime, duration), true, gameObject());
}

bool Animator::TakeTransition() {
    if (triggers_.empty()) return false;
    const std::string& current = CurrentStateName();
    // Transitions from any state come first, then those of the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller->transitions) {
            const bool applies =
                pass == 0 ? t.fromState.empty() : (!t.fromState.empty() && t.fromState == current);
            if (!applies || !IsTriggerSet(t.trigger)) continue;
            const int target = controller->FindState(t.toState);
            if (target < 0) {
                Log("animator on " + gameObject().name + ": no state " + t.toState + " for " + t.trigger);
                // The trigger stays set, and a later transition in the list may still use it.
                continue;
            }
            // Consumed before entering, because events fired by EnterState may set the same
            // trigger again and that must not be lost.
            ResetTrigger(t.trigger);
            EnterState(target, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::Tick(float deltaSeconds) {
    if (!controller) return;
    if (stateIndex_ < 0) {
        EnsureInitialised();
        if (stateIndex_ < 0) return;
    }
    // The new state was sampled at time 0 and does not advance until the next step.
    if (TakeTransition()) return;

    const AnimatorState& state = controller->states[size_t(stateIndex_)];
    const AnimationClip* clip = ShownClip(state);
    // Without a clip there is no end to reach, so exitState is not looked at; only a transition,
    // Play or a restart leaves this state.
    if (!clip) {
        stateTimeSeconds_ += deltaSeconds;
        return;
    }
    // Calm motion switched while the state runs: the other look goes on from the same time.
    if (!binding_.IsBoundTo(*clip)) binding_.Bind(*clip, gameObject());
    const float duration = clip->DurationSeconds();
    const float previous = stateTimeSeconds_;
    stateTimeSeconds_ += deltaSeconds;
    // A sum of 0.999995 s already counts as the end of a 1 s clip, instead of ending one frame
    // late.
    if (stateTimeSeconds_ + kEndEpsilon < duration) {
        binding_.Apply(*clip, stateTimeSeconds_);
        FireClipEvents(*clip, previous, stateTimeSeconds_, false, gameObject());
        return;
    }
    // A looping clip of zero length falls through and is treated as ended, which keeps fmod from
    // dividing by 0.
    if (state.loop && duration > 0.0f) {
        // For a 1 s clip going from 0.95 to 1.05, this fires the events in (0.95, 1]; the call
        // after the wrap fires those from 0 to 0.05.
        FireClipEvents(*clip, previous, duration, false, gameObject());
        stateTimeSeconds_ =
            std::max(0.0f, std::fmod(stateTimeSeconds_ + kEndEpsilon, duration) - kEndEpsilon);
        binding_.Apply(*clip, stateTimeSeconds_);
        FireClipEvents(*clip, 0.0f, stateTimeSeconds_, true, gameObject());
        return;
    }
    // The clip has ended: its last values once, then the exit state or a rest.
    if (stateWriting_) {
        stateWriting_ = false;
        binding_.Apply(*clip, duration);
        FireClipEvents(*clip, previous, duration, false, gameObject());
    }
    if (!state.exitState.empty()) {
        const int exit = controller->FindState(state.exitState);
        if (exit < 0) {
            Log("animator on " + gameObject().name + ": no exit state " + state.exitState);
            stateTimeSeconds_ = duration;
            return;
        }
        // A 0.5 s clip that reached 0.52 enters the exit state at 0.02. The max is for a clip
        // ended by the epsilon, whose difference is slightly negative.
        EnterState(exit, std::max(0.0f, stateTimeSeconds_ - duration));
        return;
    }
    stateTimeSeconds_ = duration;
}

void Animator::Rebind() {
    if (!controller) return;
    // A Rebind before the first step must record the defaults before it can restore them.
    if (stateIndex_ < 0) EnsureInitialised();
    for (const Default& d : defaults_.values) {
        if (std::shared_ptr<GameObject> target = d.target.lock())
            WriteAnimatedProperty(*target, d.property, d.value);
    }
    triggers_.clear();
    // Defaults are written back before this restart, so that the initial clip's first sample lands
    // on top of them.
    stateIndex_ = -1;
    EnsureInitialised();
}

void Animator::Play(std::string_view stateName) {
    if (!controller) return;
    // Records the defaults before the jump writes anything. Pending triggers are kept and can
    // leave the played state on the next step.
    if (stateIndex_ < 0) EnsureInitialised();
    const int index = controller->FindState(stateName);
    if (index < 0) {
        Log("animator on " + gameObject().name + ": no state " + std::string(stateName));
        return;
    }
    EnterState(index, 0.0f);
}

void Animator::OnActivated() {
    // Shown again: the controller starts over from its initial state.
    if (!controller || stateIndex_ < 0) return;
    triggers_.clear();
    // Unlike Rebind, this restores no defaults: properties the initial clip does not write keep
    // their last values.
    stateIndex_ = -1;
    EnsureInitialised();
}

}  // namespace wordfill
