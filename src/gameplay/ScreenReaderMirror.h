#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "gameplay/MultiplierMode.h"
#include "platform/ScreenReader.h"

namespace wordfill {

class gamecontroller;
class KeyboardPlay;
class Level;

// The game told to a screen reader (Platform::Reader()): the controls of the open screen (what
// keyboard play can focus: buttons, loose tiles, free squares) handed over whenever they change,
// and polite announcements of what a sighted player sees change: the level and its rows, a tile
// picked up and where it went, a completed word, the level completed, the star bonus and its time
// left, the coins. While nobody listens (the desktop) it does nothing at all.
//
// A press of a control from the reader (Press) goes through the game's own routes on the next
// frame: a button is tapped at its middle through the scene's input queue, as a scripted tap is;
// a tile or a square is taken by keyboard play, as Enter on it would be.
class ScreenReaderMirror : public Cloneable<ScreenReaderMirror, Behaviour> {
  public:
    gamecontroller* controller = nullptr;
    KeyboardPlay* keyboard = nullptr;

    void Update(float deltaSeconds) override;
    void LateUpdate(float deltaSeconds) override;

    // Presses the control of that id (as handed over in the controls) on the next frame.
    void Press(std::string id);

    // The controls of the open screen as the reader gets them.
    std::vector<ScreenReaderControl> Controls() const;
    // The id a control of the open screen is pressed by.
    std::string IdOf(const GameObject& target) const;

  private:
    void PressNow(const std::string& id);
    void Observe(std::vector<std::string>& said);
    void ObserveLevel(std::vector<std::string>& said);
    void ObserveTiles(std::vector<std::string>& said);
    void ObserveStars(std::vector<std::string>& said);
    void ObserveHints(std::vector<std::string>& said);
    std::vector<std::pair<int, int>> HintedSquares() const;
    std::string LabelOf(const GameObject& target) const;
    std::string LetterOf(const GameObject& tile) const;

    std::optional<std::string> pendingPress_;
    std::optional<Vec2> pendingRelease_;

    // What was last told, to tell only changes.
    std::vector<ScreenReaderControl> controls_;
    std::string language_;
    float controlsAge_ = 1.0f;  // seconds since the controls were looked over; the first frame looks
    // The level told last (not kept alive: a level that is gone is never the one shown).
    std::weak_ptr<Level> level_;
    ObjectRef lifted_;
    std::vector<std::pair<int, std::pair<int, int>>> placed_;  // tile id -> row, column
    std::vector<int> completedRows_;
    std::vector<std::pair<int, int>> hinted_;  // row, column of the squares a hint shows
    MultiplierMode stars_ = MultiplierMode::None;
    bool levelCompleted_ = false;
    std::optional<int> coins_;
};

}  // namespace wordfill
