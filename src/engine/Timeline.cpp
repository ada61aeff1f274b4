/*
 * Plays a clip by writing its values for the current time to the bound targets, then firing the
 * events of the span just passed. Play chooses and binds the clip and shows its start; Tick moves
 * the time on until the end, where it wraps or stops. Stop leaves time and values as they are.
 */
#include "engine/Timeline.h"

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

float Timeline::DurationSeconds() const {
    return clip ? clip->DurationSeconds() : 0.0f;
}

void Timeline::Play() {
    if (!clip) {
        Log("Play on the animation sequence " + gameObject().name + ": no clip");
        return;
    }
    // The choice holds until the next Play; a change of calm motion midway does not switch clips.
    playingClip_ = calmClip && scene().CalmMotion() ? calmClip.get() : clip.get();
    const AnimationClip& shown = *playingClip_;
    // Bound afresh at every start, so targets made or renamed since are found.
    binding_.Bind(shown, gameObject());
    timeSeconds_ = 0.0f;
    playing_ = true;
    playFrame_ = scene().frameCount;
    binding_.Apply(shown, 0.0f);
    FireClipEvents(shown, 0.0f, 0.0f, true, gameObject());
    // With loop set, a clip of no length ends in a later Tick instead, since wrapping needs a
    // positive duration.
    if (shown.DurationSeconds() <= 0.0f && !loop) playing_ = false;
}

void Timeline::Stop() {
    playing_ = false;
}

void Timeline::EnsureBound() {
    if (playingClip_ && !binding_.IsBoundTo(*playingClip_)) binding_.Bind(*playingClip_, gameObject());
}

void Timeline::Tick(float deltaSeconds) {
    if (!playing_ || !clip || !playingClip_) return;
    if (scene().frameCount == playFrame_) return;  // started in this frame: it shows its start
    EnsureBound();
    const AnimationClip& shown = *playingClip_;
    const float duration = shown.DurationSeconds();
    const float previous = timeSeconds_;
    timeSeconds_ += deltaSeconds;
    if (timeSeconds_ + kEndEpsilon < duration) {
        binding_.Apply(shown, timeSeconds_);
        FireClipEvents(shown, previous, timeSeconds_, false, gameObject());
        return;
    }
    if (loop && duration > 0.0f) {
        FireClipEvents(shown, previous, duration, false, gameObject());
        // With duration 2, time 2.3 wraps to 0.3; 1.999995 already counts as the end and would
        // land just below 0, hence the max.
        timeSeconds_ = std::max(0.0f, std::fmod(timeSeconds_ + kEndEpsilon, duration) - kEndEpsilon);
        binding_.Apply(shown, timeSeconds_);
        FireClipEvents(shown, 0.0f, timeSeconds_, true, gameObject());
        return;
    }
    timeSeconds_ = duration;
    // Cleared before the events fire, so a Play called during them is not undone.
    playing_ = false;
    binding_.Apply(shown, duration);
    FireClipEvents(shown, previous, duration, false, gameObject());
}

}  // namespace wordfill
