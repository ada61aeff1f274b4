#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace wordfill {

class gamecontroller;

// Play without a pointer: Tab (Shift+Tab back) and the arrow keys move a visible focus over what
// the open screen offers (the buttons of the topmost menu or dialog; in the game the loose tiles,
// the free squares, the hint button and the top bar's buttons), and Enter or Space presses it: a
// button as a click would, a tile lifted and then dropped on a square as with tap to place.
// Escape stays the back key. The focus shows as a ring around a tile or square (`WorldRing`) or
// a frame around a button (`ButtonFrame`, on its own canvas above every other).
class KeyboardPlay : public Cloneable<KeyboardPlay, Behaviour> {
  public:
    gamecontroller* controller = nullptr;
    GameObject* WorldRing = nullptr;
    GameObject* ButtonFrame = nullptr;

    void Update(float deltaSeconds) override;
    void LateUpdate(float deltaSeconds) override;

    // What the focus can move over now, in the order Tab goes.
    std::vector<GameObject*> Targets() const;
    // The focused target; none until a focus key is pressed, or once it left the screen.
    GameObject* Focused() const;
    // What Enter on `target` does (a screen reader's press of a tile or square comes here too).
    void Activate(GameObject* target);

  private:
    void Move(int step);
    void ShowRing(GameObject* target);
    ObjectRef focused_;
};

}  // namespace wordfill
