#pragma once

#include <deque>
#include <optional>

#include "engine/Math.h"

namespace wordfill {

// The keys that move the keyboard focus and press what it is on (Escape is the back key).
enum class FocusKey { Tab, Left, Right, Up, Down, Enter, Space };

// A key going down once (a held key's repeats are not reported).
struct KeyPress {
    FocusKey key = FocusKey::Tab;
    bool shift = false;
};

// What the backend (or a test) reports: the primary pointer (mouse button 1 or the first finger)
// in screen pixels, the platform back key (Escape, AC_Back) and the focus keys.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Back, KeyDown };
    Type type = Type::PointerMove;
    Vec2 position;  // screen pixels, top-left origin; unused for Back and KeyDown
    KeyPress key;   // KeyDown only

    static InputEvent Down(float x, float y) { return {Type::PointerDown, {x, y}, {}}; }
    static InputEvent Move(float x, float y) { return {Type::PointerMove, {x, y}, {}}; }
    static InputEvent Up(float x, float y) { return {Type::PointerUp, {x, y}, {}}; }
    static InputEvent BackKey() { return {Type::Back, {}, {}}; }
    static InputEvent KeyDown(FocusKey key, bool shift = false) { return {Type::KeyDown, {}, {key, shift}}; }
};

// The primary pointer during one frame.
struct PointerInput {
    bool wentDown = false;  // pressed in this frame
    bool held = false;      // pressed at the end of this frame
    bool wentUp = false;    // released in this frame
    Vec2 position;          // screen pixels, top-left origin
};

// The input of one frame, sampled at its start.
struct InputState {
    // The pointer as the world sees it: a press that began on a UI element that takes pointers
    // (a button, an image or label with raycastTarget) is hidden from it from down to up.
    PointerInput pointer;
    // The pointer as reported, whatever the UI did with it.
    PointerInput rawPointer;
    // The UI took the pointer in this frame (the world pointer shows no press).
    bool uiTookPointer = false;
    bool backPressed = false;
    // A focus key that went down in this frame (at most one a frame, in their order).
    std::optional<KeyPress> keyPressed;
};

// Queued input events, turned into one frame's state at a time. A frame takes at most one press
// and one release in their order: a down and an up queued for the same frame are spread over two
// frames, so a quick tap is always seen as a press and then a release. A release queued after
// moves of the held pointer waits for the next frame as well, so that the frame that moved the
// pointer is seen before the frame that lets it go.
class InputQueue {
  public:
    void Push(const InputEvent& event) { pending_.push_back(event); }
    bool Empty() const { return pending_.empty(); }
    size_t PendingCount() const { return pending_.size(); }

    // The raw pointer and back key for the next frame (uiTookPointer is left false).
    InputState SampleFrame();

  private:
    std::deque<InputEvent> pending_;
    bool held_ = false;
    Vec2 position_;
};

}  // namespace wordfill
