#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordfill {

// A pressable UI element. A press counts when the pointer goes down on the button (it is the
// topmost UI element there, or that element lies inside the button) and comes up inside the
// button's rectangle while the button is active, enabled and interactable (and no CanvasGroup
// above it says otherwise). onClick is called in the input step of the frame of the release. The
// UIImage on the same object is tinted by the button's state when drawn.
class UIButton : public Cloneable<UIButton> {
  public:
    UIButton() = default;
    explicit UIButton(std::function<void()> onClick) : onClick(std::move(onClick)) {}

    std::function<void()> onClick;
    bool interactable = true;
    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // interactable, enabled, active and not refused by a CanvasGroup above.
    bool IsInteractable() const;
    // Held down by the pointer right now.
    bool IsPressed() const { return pressed_; }
    Color CurrentTint() const;

  private:
    friend class Scene;
    bool pressed_ = false;
};

}  // namespace wordfill
