#pragma once

namespace wordfill {

// A pre-authored animation sequence of the scene (a menu's motion in or out, the board growing
// in, a caption) that the code can play from its start and stop. The code never waits for its end.
class AnimationSequence {
  public:
    virtual ~AnimationSequence() = default;
    // Plays from the start (restarting when it runs already).
    virtual void Play() = 0;
    // Stops where it is.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual float DurationSeconds() const = 0;
};

}  // namespace wordfill
