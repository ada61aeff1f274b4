#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDriver.h"

namespace wordfill {

class GameObject;

// How the bot plays: dragging tiles and pressing buttons with the pointer; tapping a tile and then
// its square with tap to place switched on; or by the keyboard alone (Tab to a tile, Enter, Tab
// to its square, Enter; every button is reached with Tab and pressed with Enter).
enum class PlayBy { Drag, Tap, Keys };

struct SimulationOptions {
    int32_t levels = 1;   // levels to complete in this run
    int32_t hintsPerLevel = 0;
    int32_t videosPerLevel = 0;  // rewarded videos watched from the shop on each level-completed menu
    bool mistakes = false;
    PlayBy playBy = PlayBy::Drag;
    double maxSecondsPerLevel = 600.0;  // a level that takes longer is reported as stuck
};

// Plays the real game like a player: presses play, drags every loose tile onto a square that wants
// its letter (the star row first while its bonus runs), uses hints when asked and coins allow,
// makes the asked-for mistakes, and presses next as soon as it is enabled. Every event goes to
// `emit` as one JSON line. Completed words and coin movements are announced right before the flush
// that stores them, so the log of a run killed at any instant names everything it stored (its
// last announcement may not have reached the store). It plays the headless session or the game
// binary's own scene alike.
class SimulationBot {
public:
    SimulationBot(GameDriver& session, SimulationOptions options, std::function<void(const std::string&)> emit);
    ~SimulationBot();
    SimulationBot(const SimulationBot&) = delete;
    SimulationBot& operator=(const SimulationBot&) = delete;

    // Plays until the asked number of levels are completed; false when the game got stuck.
    bool Run();
    // What the bot was waiting for when it got stuck, for the log.
    std::string StuckReport() const;
    // Plays the level on screen to its end and presses next (benchmarks time exactly this).
    static bool PlayOneLevel(SimulationBot& bot) { return bot.PlayLevel() && bot.WaitForNextAndPress(); }

    // The board takes a drag now: nothing moves, no menu is up.
    bool ReadyForInput() const;
    // The one-time star bonus explanation, closed as soon as it shows (before the bot's next
    // move, in no frame of its own), so a run plays frame for frame as it would without it.
    void CloseStarExplanation();
    // The loose tile the bot would drag next and the free square that wants its letter (the star
    // row first while its bonus runs); none when no loose tile fits.
    struct Placement {
        GameObject* tile = nullptr;
        GameObject* square = nullptr;
    };
    std::optional<Placement> NextPlacement() const;

private:
    bool PressPlay();
    bool PlayLevel();
    void UseHints();
    bool WatchVideos();
    bool AnswerRatingPrompt();
    void MakeMistakes();
    bool PlaceNextTile();
    // Moves a loose tile onto `square`, or home when there is none (a refused drop), by the chosen
    // input method.
    void MoveTile(const GameObject& tile, const GameObject* square);
    // Presses a button: a tap, or with the keyboard, Tab until it has the focus and Enter.
    void Press(const GameObject& button);
    // Tab until `target` has the keyboard focus; false when it never gets it.
    bool FocusOn(const GameObject& target);
    bool TakeOffWrongTile();
    bool WaitForNextAndPress();
    void ReportLevelStarted();
    void AnnounceBeforeFlush();
    bool ReportNewWords(int32_t coinsChange);
    GameObject* SquareFor(const GameObject& tile) const;
    std::vector<GameObject*> LooseTilesInPrepare() const;
    bool Fail(const std::string& why);

    GameDriver& session_;
    SimulationOptions options_;
    std::function<void(const std::string&)> emit_;
    size_t reportedWords_ = 0;
    int32_t coinsAnnounced_ = 0;  // the balance as of the last flush
    int32_t hintsThisLevel_ = 0;
    int32_t videosThisLevel_ = 0;
    bool videoRewardDue_ = false;  // a video is showing whose reward has not been stored yet
    double levelSeconds_ = 0.0;
    std::string failure_;
};

}  // namespace wordfill
