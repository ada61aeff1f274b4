#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace wordfill {

class Scene;

// A recorded event and the game time at which it happens.
struct ScriptedEvent {
    double timeSeconds = 0.0;
    InputEvent event;
    // Not empty: a tap on the active object of this name, found when the tap plays (`event` unused).
    std::string tapName;
};

// Limits of one script: far above any recorded play, low enough that a wrong file (a device, a
// video) is refused instead of eating the memory.
constexpr size_t kMaxInputScriptBytes = size_t(1) << 20;
constexpr size_t kMaxInputScriptEvents = 100000;

// Reads an input script, one event a line:
//   SECONDS down|move|up X Y   the pointer, in pixels of the game's screen
//   SECONDS back               the back key
//   SECONDS tap NAME           a press and release, one frame apart, on the active object NAME
//   SECONDS key KEY            a key going down: Tab, ShiftTab, Left, Right, Up, Down, Return (or
//                              Enter), Space, or Escape (the back key)
// Empty lines and lines starting with '#' are skipped. A bad line is logged with its line number
// and skipped; the rest of the script still plays. Events come out in time order (lines with
// equal times in file order). A script of more than kMaxInputScriptEvents events gives none and
// sets `error` (when given; logged otherwise).
std::vector<ScriptedEvent> ParseInputScript(std::string_view text, std::string_view sourceName,
                                            std::string* error = nullptr);

// Loads a script file: a regular file of at most kMaxInputScriptBytes. Gives none and sets
// `error` when the file cannot be read or is not a script the game can play.
std::optional<std::vector<ScriptedEvent>> LoadInputScript(const std::string& path, std::string& error);

// Hands scripted events to a scene as game time passes.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

    // Queues every event due by the end of the frame about to be stepped, that is with a time up
    // to scene.time + deltaSeconds. Call before Scene::Step. A tap presses in this frame and
    // releases in the next; events due after it wait for that next frame.
    void QueueDue(Scene& scene, float deltaSeconds);
    bool Finished() const { return next_ >= events_.size() && !pendingRelease_; }

  private:
    std::vector<ScriptedEvent> events_;
    size_t next_ = 0;
    std::optional<Vec2> pendingRelease_;
};

}  // namespace wordfill
