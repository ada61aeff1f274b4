#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TextAlignment.h"

namespace wordfill {

// Text in world space (the letters on tiles), placed around its object's world position by its
// alignment (MiddleCenter: centred on it). Sorted with the sprites by sortingOrder.
class TextComponent : public Cloneable<TextComponent> {
  public:
    TextComponent() = default;
    explicit TextComponent(std::string text, float fontSize = 0.5f)
        : text(std::move(text)), fontSize(fontSize) {}

    std::string text;       // UTF-8
    float fontSize = 0.5f;  // line height in world units, times the object's world scale y
    Color color = Color::Black();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    int sortingOrder = 0;
    bool bold = false;
};

}  // namespace wordfill
