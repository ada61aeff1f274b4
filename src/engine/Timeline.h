#pragma once

#include <cstdint>
#include <memory>

#include "engine/AnimationClip.h"
#include "engine/Component.h"
#include "platform/AnimationSequence.h"

namespace wordfill {

// The engine's AnimationSequence: a component that plays one clip over the scene. Play() puts the
// targets at the clip's start at once; from the next frame on, every timeline step advances the
// clip by dt (so its time is the game time since Play); at its
// end the last values are written, the remaining events fired, and the timeline stops writing, so
// code may change the animated properties afterwards. Track paths are relative to this object;
// tracks with a direct target reach anywhere (copies
// of the timeline keep those targets). A timeline on an inactive object does not advance.
class Timeline : public Cloneable<Timeline>, public AnimationSequence {
  public:
    Timeline() = default;
    explicit Timeline(std::shared_ptr<const AnimationClip> clip) : clip(std::move(clip)) {}

    std::shared_ptr<const AnimationClip> clip;
    // Played instead of `clip` when Play finds the scene asking for calm motion: a gentler look of
    // the same length with the same events. None: `clip` itself.
    std::shared_ptr<const AnimationClip> calmClip;
    bool loop = false;

    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return playing_; }
    float DurationSeconds() const override;
    float TimeSeconds() const { return timeSeconds_; }

    ComponentPhase Phase() const override { return ComponentPhase::Timeline; }
    void Tick(float deltaSeconds) override;

  private:
    void EnsureBound();
    ClipBinding binding_;
    const AnimationClip* playingClip_ = nullptr;  // the clip the last Play chose
    float timeSeconds_ = 0.0f;
    bool playing_ = false;
    int64_t playFrame_ = -1;  // the frame Play was called in (or after)
};

}  // namespace wordfill
