#pragma once

#include "engine/Component.h"

namespace wordfill {

// Group settings for a UI element and everything below it: alpha multiplies into the colours of
// all images and labels below; interactable false makes the buttons below refuse presses;
// blocksRaycasts false lets pointers pass through the elements below.
class CanvasGroup : public Cloneable<CanvasGroup> {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace wordfill
