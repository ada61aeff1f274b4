#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"

namespace wordfill {

class Scene;

// A recorded event and the game time at which it happens.
struct ScriptedEvent {
    double timeSeconds = 0.0;
    InputEvent event;
};

// Reads an input script, one event a line:
//   SECONDS down|move|up X Y   the pointer, in pixels of the game's screen
//   SECONDS back               the back key
// Empty lines and lines starting with '#' are skipped. A bad line is logged with its line number
// and skipped; the rest of the script still plays. Events come out in time order (lines with
// equal times in file order).
std::vector<ScriptedEvent> ParseInputScript(std::string_view text, std::string_view sourceName);

// Loads a script file; a file that cannot be read is logged and gives no events.
std::vector<ScriptedEvent> LoadInputScript(const std::string& path);

// Hands scripted events to a scene as game time passes.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

    // Queues every event due by the end of the frame about to be stepped, that is with a time up
    // to scene.time + deltaSeconds. Call before Scene::Step.
    void QueueDue(Scene& scene, float deltaSeconds);
    bool Finished() const { return next_ >= events_.size(); }

  private:
    std::vector<ScriptedEvent> events_;
    size_t next_ = 0;
};

}  // namespace wordfill
