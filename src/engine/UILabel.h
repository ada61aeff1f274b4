#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TextAlignment.h"

namespace wordfill {

// Text inside its element's rectangle.
class UILabel : public Cloneable<UILabel> {
  public:
    UILabel() = default;
    explicit UILabel(std::string text, float fontSize = 40.0f) : text(std::move(text)), fontSize(fontSize) {}

    std::string text;        // UTF-8
    float fontSize = 40.0f;  // line height in canvas units
    Color color = Color::Black();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width
    // A word wider than the rectangle on its own is cut over lines with a hyphen (large text)
    // instead of running out of it.
    bool breakLongWords = false;
    bool bold = false;
    float lineSpacing = 1.0f;
    bool raycastTarget = false;
    // A text the game is about to show here (the next level's caption): the backend draws it
    // ahead in the label's look, so that the frame that shows it does not.
    std::string upcomingText;
};

}  // namespace wordfill
