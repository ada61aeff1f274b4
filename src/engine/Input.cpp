#include "engine/Input.h"

namespace wordfill {

InputState InputQueue::SampleFrame() {
    InputState state;
    PointerInput& pointer = state.rawPointer;
    bool movedWhileHeld = false;
    while (!pending_.empty()) {
        const InputEvent& event = pending_.front();
        if (event.type == InputEvent::Type::Back) {
            state.backPressed = true;
        } else if (event.type == InputEvent::Type::KeyDown) {
            // A second key belongs to the next frame, so that each is seen on its own.
            if (state.keyPressed) break;
            state.keyPressed = event.key;
        } else if (event.type == InputEvent::Type::PointerMove) {
            position_ = event.position;
            movedWhileHeld = movedWhileHeld || held_;
        } else if (event.type == InputEvent::Type::PointerDown) {
            // A second press, or a press after a release, belongs to the next frame.
            if (pointer.wentDown || pointer.wentUp) break;
            position_ = event.position;
            if (!held_) {
                held_ = true;
                pointer.wentDown = true;
            }
        } else {
            // A release in the frame of its press waits a frame, so the press is seen first; so
            // does one after moves of the held pointer, so that what follows the pointer (a dragged
            // tile) has followed it to where it was let go before the release is judged.
            if (pointer.wentUp || (held_ && (pointer.wentDown || movedWhileHeld))) break;
            position_ = event.position;
            if (held_) {
                held_ = false;
                pointer.wentUp = true;
            }
        }
        pending_.pop_front();
    }
    pointer.held = held_;
    pointer.position = position_;
    state.pointer = pointer;
    return state;
}

}  // namespace wordfill
