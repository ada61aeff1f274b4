#pragma once

#include "engine/Math.h"
#include "engine/Picture.h"

namespace wordfill {

// Drawing rules every backend follows, so that the window, the offscreen run and the browser
// show the same pixels for the same draw list.

// A picture that keeps its aspect: fitted inside `rect`, centred.
Rect FitAspect(const Rect& rect, const Picture& picture);

// The soft round dot drawn for particles that have no picture of their own.
PicturePtr MakeParticleDot();

}  // namespace wordfill
