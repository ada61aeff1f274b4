#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordfill {

class Scene;

// A label's or world text's own look before the player's text size was applied, kept on its
// object the first time the size is not 100 %, so that every later size (100 % again too) is
// worked out from it. A size set by the game after that (a look of its own) is taken as the new
// own look.
class TextSizeBase : public Cloneable<TextSizeBase> {
  public:
    float fontSize = 0.0f;
    Vec2 boxSize;
    bool wrap = false;
    bool breakLongWords = false;
    float appliedFontSize = 0.0f;  // what the last sizing set, to notice a later change
};

// On a label that keeps its size at every text size: a figure drawn on a small badge of the same
// size (the coin prices), which a larger text would push out of it.
class KeepsTextSize : public Cloneable<KeepsTextSize> {};

// On the plate a label lies on (a ribbon behind a line of text): the plate grows in height with
// the label's box, so that a text taking two lines stays on it.
class GrowsWithItsText : public Cloneable<GrowsWithItsText> {
  public:
    float ownHeight = 0.0f;  // taken when the label on it first grows
    bool taken = false;
};

// Sets every label and world text of the scene (shown or not, templates and pools included, so
// that tiles taken later have it too) to `scale` times its own size. A label's box grows in
// height by the same scale when it has a height of its own, and at a scale above 1 its text wraps
// at the box's width, a word too long for a line being cut with a hyphen: the text takes more
// lines instead of getting smaller again. At 1 nothing is touched that was never sized.
void ApplyTextScale(Scene& scene, float scale);

}  // namespace wordfill
