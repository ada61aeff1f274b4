#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace wordfill {

class GameObject;
class gamecontroller;

// The top bar's and the bottom row's controls that do nothing while the level-completed card
// shows (the settings gear, the hint button with its price, the in-game video button) are dimmed
// like the blocked shop "+" and refuse presses there, so nothing looks live that is not; they come
// back as soon as the card goes, with the next level. It follows the card every frame rather
// than the card's sequences, so no way of closing the card can leave them dim.
class InactiveControlsLook : public Cloneable<InactiveControlsLook, Behaviour> {
  public:
    static constexpr float kDimmedAlpha = 0.5f;  // as the shop "+" while the shop is blocked

    gamecontroller* controller = nullptr;
    std::vector<GameObject*> controls;  // each gets a group of its own to dim it as a whole

    void LateUpdate(float deltaSeconds) override;
    bool IsDimmed() const { return dimmed_; }

  private:
    bool dimmed_ = false;
};

}  // namespace wordfill
