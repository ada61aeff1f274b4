#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace wordfill {

class gamecontroller;

// The first-level finger hint: a ghost of the first loose tile with a pointing hand glides from
// that tile to the square that wants its letter. The animation controller drives the motion as a
// progress from 0 to 1 in the x of the "Progress" child; this component turns it into positions
// between the two board points, which it looks up from the controller each time it is shown.
class FingerGuide : public Cloneable<FingerGuide, Behaviour> {
  public:
    gamecontroller* controller = nullptr;
    GameObject* progress = nullptr;
    GameObject* ghost = nullptr;
    GameObject* hand = nullptr;
    // Where the fingertip rests relative to the ghost, and the hand's centre relative to its tip.
    Vec3 fingertipOffset{0.06f, -0.12f, 0.0f};
    Vec3 handFromFingertip{0.055f, -0.38f, 0.0f};

    void OnActivated() override { resolved_ = false; }
    void LateUpdate(float deltaSeconds) override;

    // The current end points (valid once the guide has been shown and has run a frame).
    Vec3 From() const { return from_; }
    Vec3 To() const { return to_; }

  private:
    void Resolve();

    bool resolved_ = false;
    Vec3 from_;
    Vec3 to_;
};

}  // namespace wordfill
