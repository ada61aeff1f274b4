#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace wordfill {

// Shows a button that the world's pointer presses (the hint button, found by the frame routine's
// ray cast rather than by the UI) as pressed while the finger that went down on it is held: its
// face shrinks a little and darkens.
class PressedLook : public Cloneable<PressedLook, Behaviour> {
public:
    std::string face = "HintButtonFace";
    void LateUpdate(float deltaSeconds) override;

private:
    bool pressed_ = false;
};

}  // namespace wordfill
