/*
 * Translates SDL mouse, touch and key events into the engine's input events, with positions mapped
 * through the viewport. Between calls it remembers whether the mouse button is held and which
 * finger is being followed, so events must arrive in the order SDL gives them. Whatever has no
 * meaning here comes back as nullopt.
 */
#include "engine/sdl/SdlInputMapper.h"

#include <SDL.h>

namespace wordfill {

std::optional<InputEvent> SdlInputMapper::Map(const SDL_Event& event, const Viewport& viewport,
                                              float pixelsPerWindowPointX, float pixelsPerWindowPointY,
                                              int windowWidth, int windowHeight) {
    // Window points become output pixels first: at 2 pixels per point, (100, 50) is looked up in
    // the viewport as (200, 100).
    auto fromWindow = [&](float x, float y) {
        return viewport.ToScreen({x * pixelsPerWindowPointX, y * pixelsPerWindowPointY});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also sends touches as mouse events; the finger cases below handle those, so
            // taking both would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 p = fromWindow(float(event.button.x), float(event.button.y));
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a second press while held and a release with no press before it, so Down and
            // Up alternate.
            if (down == mouseHeld_) break;
            mouseHeld_ = down;
            return down ? InputEvent::Down(p.x, p.y) : InputEvent::Up(p.x, p.y);
        }
        case SDL_MOUSEMOTION: {
            // Moves are reported with no button held too, but not while a finger is down, since
            // they would pull the pointer away from it.
            if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
            const Vec2 p = fromWindow(float(event.motion.x), float(event.motion.y));
            return InputEvent::Move(p.x, p.y);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Vec2 p =
                fromWindow(event.tfinger.x * float(windowWidth), event.tfinger.y * float(windowHeight));
            if (event.type == SDL_FINGERDOWN) {
                if (fingerDown_) break;  // a second finger is ignored
                fingerDown_ = true;
                finger_ = event.tfinger.fingerId;
                return InputEvent::Down(p.x, p.y);
            }
            // Only the finger that began the touch can move or end it. If a second finger stays
            // down after the first lifts, it is ignored until it touches anew.
            if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
            if (event.type == SDL_FINGERUP) {
                fingerDown_ = false;
                return InputEvent::Up(p.x, p.y);
            }
            return InputEvent::Move(p.x, p.y);
        }
        case SDL_KEYDOWN: {
            // A held key counts once; its automatic repeats are dropped.
            if (event.key.repeat != 0) break;
            const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    return InputEvent::BackKey();
                case SDLK_TAB:
                    return InputEvent::KeyDown(FocusKey::Tab, shift);
                case SDLK_LEFT:
                    return InputEvent::KeyDown(FocusKey::Left);
                case SDLK_RIGHT:
                    return InputEvent::KeyDown(FocusKey::Right);
                case SDLK_UP:
                    return InputEvent::KeyDown(FocusKey::Up);
                case SDLK_DOWN:
                    return InputEvent::KeyDown(FocusKey::Down);
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    return InputEvent::KeyDown(FocusKey::Enter);
                case SDLK_SPACE:
                    return InputEvent::KeyDown(FocusKey::Space);
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace wordfill
