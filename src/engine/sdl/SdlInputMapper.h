#pragma once

#include <cstdint>
#include <optional>

#include "engine/Input.h"
#include "engine/sdl/Viewport.h"

union SDL_Event;

namespace wordfill {

// Turns SDL events into the engine's pointer and back-key events: the left mouse button or the
// first finger on the screen is the pointer; Escape and AC_Back are the back key. Positions go
// from window coordinates to pixels of the game's screen.
class SdlInputMapper {
  public:
    // `pixelsPerWindowPoint`: drawable pixels per window coordinate (2 on a HiDPI display).
    std::optional<InputEvent> Map(const SDL_Event& event, const Viewport& viewport,
                                  float pixelsPerWindowPointX, float pixelsPerWindowPointY, int windowWidth,
                                  int windowHeight);

  private:
    bool mouseHeld_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0;
};

}  // namespace wordfill
