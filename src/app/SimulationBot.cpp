/*
 * Plays levels through a GameDriver with drags, taps or keys and emits what happens as JSON
 * objects. Run presses play, then for each level calls PlayLevel, which spends hints, makes
 * mistakes and places tiles, and WaitForNextAndPress, which covers shop videos and the rating
 * prompt. Actions are followed by StepUntil on the controller's state, and a wait the run depends
 * on ends in Fail, whose reason StuckReport prints. Word, hint and video events take a second
 * path: the driver's before-flush hook compares the coin balance with the last one seen, using
 * counters that ReportLevelStarted resets.
 */
#include "app/SimulationBot.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/ScreenPoint.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "gameplay/KeyboardPlay.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "progress/AccessibilityOptions.h"
#include "progress/Configuration.h"
#include "progress/ScoreManager.h"

namespace wordfill {
namespace {

TileState* StateOf(const GameObject* object) { return object ? object->GetComponent<TileState>() : nullptr; }

bool Contains(const std::vector<GameObject*>& list, const GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Takes null, so the result of FindActiveObject can be passed straight in. The object must be
// active along with its parents, since a button can be interactable inside a hidden menu.
bool Pressable(const GameObject* object) {
    const auto* button = object ? object->GetComponent<UIButton>() : nullptr;
    return button && button->enabled && button->interactable && object->IsActiveInHierarchy();
}

}  // namespace

SimulationBot::SimulationBot(GameDriver& session, SimulationOptions options,
                             std::function<void(const std::string&)> emit)
    : session_(session), options_(options), emit_(std::move(emit)) {
    // The stored balance is the starting point for coin changes. Without it the first flush would
    // see the player's whole balance as a change.
    coinsAnnounced_ = Platform::Store().readInt(ScoreManager::KEY_CURRENTCURRENCY);
    session_.SetBeforeFlush([this] { AnnounceBeforeFlush(); });
}

// The hook captures `this`, so it is taken out before the bot goes away; the driver must still be
// alive here.
SimulationBot::~SimulationBot() { session_.SetBeforeFlush({}); }

// A driver that stops between two levels ends the run with true; one that stops inside a level
// makes PlayLevel fail. Tap play needs the tap-to-place option, which is switched on here and
// stays on afterwards.
bool SimulationBot::Run() {
    if (options_.playBy == PlayBy::Tap && !AccessibilityOptions::TapToPlace())
        AccessibilityOptions::SetTapToPlace(true);
    if (!PressPlay()) return false;
    for (int32_t played = 0; played < options_.levels && !session_.Stopped(); ++played) {
        if (!PlayLevel()) return false;
        if (!WaitForNextAndPress()) return false;
    }
    return true;
}

// Sums up the state after a failure: the flags ReadyForInput waits on, then the letters left over
// against the letters of the board's squares. The wanted letters are not filtered for squares that
// already carry a tile, as SquareFor does.
std::string SimulationBot::StuckReport() const {
    const gamecontroller& game = session_.controller();
    nlohmann::ordered_json report = {
        {"why", failure_},
        {"level", game.currentLevel ? game.currentLevel->Number : 0},
        {"isWaiting", game.isWaiting},
        {"dragging", game.draggingPlayableTile != nullptr},
        {"isAnimatingBackToPrepare", game.isAnimatingBackToPrepare},
        {"isAnimatingWordCompleted", game.isAnimatingWordCompleted},
        {"gameIsOverWaitingForRestart", game.gameIsOverWaitingForRestart},
        {"gameIsPlayingLevelCompletedAnimations", game.gameIsPlayingLevelCompletedAnimations},
        {"menuState", static_cast<int32_t>(game.menuState)},
        {"looseTiles", LooseTilesInPrepare().size()},
        {"placedTiles", game.placedPlayableTiles.size()},
    };
    std::string loose;
    for (GameObject* tile : LooseTilesInPrepare()) {
        if (const TileState* state = StateOf(tile)) loose += state->Letter;
    }
    std::string wanted;
    for (GameObject* square : game.emptyTilesOnBoard) {
        if (const TileState* state = StateOf(square)) wanted += state->Letter;
    }
    report["looseLetters"] = loose;
    report["wantedLetters"] = wanted;
    return report.dump();
}

bool SimulationBot::PressPlay() {
    gamecontroller& game = session_.controller();
    if (!session_.StepUntil([&] { return game.isWaitingForPlayButton; }, 10.0)) return Fail("the play button never took presses");
    GameObject* start = game.StartMenu;
    UIButton* button = start ? start->GetComponentInChildren<UIButton>() : nullptr;
    // Without a button in the start menu the controller is called directly, so the run can still
    // begin.
    if (button) {
        Press(button->gameObject());
    } else {
        game.PressedPlayButtonInStartMenu();
    }
    if (!session_.StepUntil([&] { return game.currentLevel != nullptr; }, 5.0)) return Fail("no level after play");
    return true;
}

// ReadyForInput does not look at the star explanation, so callers close it themselves just before
// they act on the board.
void SimulationBot::CloseStarExplanation() {
    gamecontroller& game = session_.controller();
    if (game.isShowingStarExplanation) game.CloseStarExplanation();
}

// A move is made only when no animation, menu, lifted tile or game end is in the way. A condition
// added here belongs in StuckReport too, or a timeout cannot be traced to it.
bool SimulationBot::ReadyForInput() const {
    const gamecontroller& game = session_.controller();
    return !game.isWaiting && !game.isAnimatingBackToPrepare && !game.isAnimatingWordCompleted &&
           !game.draggingPlayableTile && game.menuState == MenuState::None && !game.gameIsOverWaitingForRestart &&
           !game.gameIsPlayingLevelCompletedAnimations;
}

bool SimulationBot::PlayLevel() {
    gamecontroller& game = session_.controller();
    // The loose tiles have all come in once the controller stops waiting for them.
    if (!session_.StepUntil([&] { return ReadyForInput(); }, 10.0)) return Fail("the level never took input");
    // Must come before the hints: it sets the hint count to zero, and hints bought earlier would
    // be lost from this level's total.
    ReportLevelStarted();
    CloseStarExplanation();
    UseHints();
    if (options_.mistakes) MakeMistakes();
    // The limit is in game time and starts after the hints and mistakes. It is checked once per
    // placement, so with a limit of 60 seconds a 10 second wait that began at 59 is noticed only
    // near 69.
    const double end = session_.time() + options_.maxSecondsPerLevel;
    while (!game.gameIsPlayingLevelCompletedAnimations) {
        // Once the driver stops, no step moves time on: without this the loop would spin for ever.
        if (session_.Stopped()) return Fail("the run was stopped");
        if (session_.time() > end) return Fail("the level took too long");
        if (!session_.StepUntil([&] { return ReadyForInput() || game.gameIsPlayingLevelCompletedAnimations; }, 10.0)) {
            return Fail("the board stopped taking input");
        }
        // The wait above also ends when the level is completed, and then there is nothing left to
        // place.
        if (game.gameIsPlayingLevelCompletedAnimations) break;
        CloseStarExplanation();
        if (!PlaceNextTile()) {
            // A resumed board that is full already ends its level by itself.
            if (!session_.StepUntil([&] { return game.gameIsPlayingLevelCompletedAnimations; }, 1.0)) {
                return Fail("no loose tile fits a free square");
            }
            break;
        }
        // MoveTile can give up without moving anything while PlaceNextTile still returns true.
        // Stepping here keeps game time going, so such a round counts towards the level's limit
        // instead of repeating at the same moment.
        session_.Step();
    }
    // The level time as the game measures it: from the last tile's arrival to the last drop.
    levelSeconds_ = game.startTimeLevel ? Platform::NowSeconds() - *game.startTimeLevel : 0.0;
    return true;
}

// Loose means in the puzzle but not among the placed tiles, so a tile still gliding home may be
// included; callers wait for ReadyForInput first.
std::vector<GameObject*> SimulationBot::LooseTilesInPrepare() const {
    const gamecontroller& game = session_.controller();
    std::vector<GameObject*> loose;
    for (GameObject* tile : game.puzzleTiles) {
        if (tile && !Contains(game.placedPlayableTiles, tile)) loose.push_back(tile);
    }
    return loose;
}

// A free empty square that wants the tile's letter; the star row first while its bonus runs.
GameObject* SimulationBot::SquareFor(const GameObject& tile) const {
    const gamecontroller& game = session_.controller();
    const TileState* tileState = StateOf(&tile);
    if (!tileState || !game.currentLevel) return nullptr;
    const MultiplierMode mode = game.currentLevel->MultiplierMode;
    const bool bonusRuns = mode == MultiplierMode::Active || mode == MultiplierMode::Ending ||
                           mode == MultiplierMode::EndingVerySoon;
    GameObject* best = nullptr;
    for (GameObject* square : game.emptyTilesOnBoard) {
        const TileState* state = StateOf(square);
        if (!state || Utf8ToUpper(state->Letter) != Utf8ToUpper(tileState->Letter)) continue;
        // A square does not know its tile: it is taken when a placed tile carries the same row and
        // column.
        const bool occupied = std::any_of(game.placedPlayableTiles.begin(), game.placedPlayableTiles.end(), [&](GameObject* t) {
            const TileState* placed = StateOf(t);
            return placed && placed->placedRow == state->PuzzleRow && placed->placedColumn == state->PuzzleColumn;
        });
        if (occupied) continue;
        // A star row square wins at once, while any other match is only remembered, because a
        // later square in the list may lie in the star row.
        if (bonusRuns && state->PuzzleRow == game.currentLevel->LineMultiplier) return square;
        if (!best) best = square;
    }
    return best;
}

// Does across tiles what SquareFor does across squares. With loose tiles A, B and C, where A fits
// row 2 and only C fits the star row, C goes first while the bonus runs; without the bonus it is
// A, the first that fits.
std::optional<SimulationBot::Placement> SimulationBot::NextPlacement() const {
    const gamecontroller& game = session_.controller();
    auto loose = LooseTilesInPrepare();
    const bool bonusRuns = game.currentLevel && (game.currentLevel->MultiplierMode == MultiplierMode::Active ||
                                                 game.currentLevel->MultiplierMode == MultiplierMode::Ending ||
                                                 game.currentLevel->MultiplierMode == MultiplierMode::EndingVerySoon);
    GameObject* chosenTile = nullptr;
    GameObject* chosenSquare = nullptr;
    for (GameObject* tile : loose) {
        GameObject* square = SquareFor(*tile);
        if (!square) continue;
        // The state needs no null check: SquareFor returns only squares that have one.
        const bool starRow = bonusRuns && StateOf(square)->PuzzleRow == game.currentLevel->LineMultiplier;
        if (!chosenTile || starRow) {
            chosenTile = tile;
            chosenSquare = square;
            if (starRow) break;
        }
    }
    if (!chosenTile) return std::nullopt;
    return Placement{chosenTile, chosenSquare};
}

bool SimulationBot::PlaceNextTile() {
    // A full board that does not spell every word (a resumed level with wrong tiles) gets a wrong
    // tile taken off, as a player would do; so does a board where no loose tile fits.
    const auto placement = NextPlacement();
    if (!placement) return TakeOffWrongTile();
    MoveTile(*placement->tile, placement->square);
    return true;
}

// A null square sends the tile home. There is no result: with keys the move can stop halfway, and
// callers see the outcome from the controller's state.
void SimulationBot::MoveTile(const GameObject& tile, const GameObject* square) {
    // Far from every square: a drop there glides the tile home.
    const Vec3 target = square ? square->WorldPosition() : Vec3{0.0f, -4.5f, 0.0f};
    switch (options_.playBy) {
        case PlayBy::Drag:
            session_.DragTileTo(tile, target);
            break;
        case PlayBy::Tap:
            session_.TapTileTo(tile, target);
            break;
        case PlayBy::Keys:
            if (!FocusOn(tile)) return;
            session_.PressKey(FocusKey::Enter);
            // The second Enter is meant to drop this tile. If the first did not lift it, another
            // Enter could act on something else.
            if (session_.controller().draggingPlayableTile != &tile) return;
            // Enter on the lifted tile again puts it home.
            if (square && !FocusOn(*square)) return;
            session_.PressKey(FocusKey::Enter);
            break;
    }
}

// Gives no result either: when the keys cannot reach the button nothing is pressed, and the
// caller's wait for the effect runs out.
void SimulationBot::Press(const GameObject& button) {
    if (options_.playBy != PlayBy::Keys) {
        session_.TapUI(button);
        return;
    }
    if (FocusOn(button)) session_.PressKey(FocusKey::Enter);
}

bool SimulationBot::FocusOn(const GameObject& target) {
    const KeyboardPlay* keyboard = session_.controller().gameObject().GetComponent<KeyboardPlay>();
    if (!keyboard) return false;
    // One Tab more than there are targets bounds the search: with 5 targets at most 6 presses. The
    // focus is checked before each press, so a target that already has it costs none.
    const size_t presses = keyboard->Targets().size() + 1;
    for (size_t i = 0; i < presses && keyboard->Focused() != &target; ++i) session_.PressKey(FocusKey::Tab);
    return keyboard->Focused() == &target;
}

// A tile on a square that wants another letter (left by a mistake before the app was closed) is
// dragged back into the prepare area.
bool SimulationBot::TakeOffWrongTile() {
    const gamecontroller& game = session_.controller();
    for (GameObject* tile : game.placedPlayableTiles) {
        const TileState* state = StateOf(tile);
        // A tile marked correct stays where it is, even if the board is full.
        if (!state || state->IsCorrect || !game.currentLevel) continue;
        const std::string& wanted = game.currentLevel->puzzleWords[static_cast<size_t>(state->placedRow)];
        // The column counts characters, not bytes: in UTF-8 an accented letter such as É takes two
        // bytes, so indexing the string itself would hit the wrong letter. A placed tile's row and
        // column must lie inside the puzzle's words.
        const auto letters = Utf8Characters(wanted);
        // A right letter in a word that is not finished yet is not marked correct, but it must
        // stay as well.
        if (Utf8ToUpper(letters[static_cast<size_t>(state->placedColumn)]) == Utf8ToUpper(state->Letter)) continue;
        MoveTile(*tile, nullptr);
        return true;
    }
    return false;
}

void SimulationBot::UseHints() {
    gamecontroller& game = session_.controller();
    // This holds the GameUI object and only tells whether the game's interface exists. The button
    // itself is searched for in the whole scene, and the first one of that name is used.
    GameObject* hintButton = game.UICanvas ? game.UICanvas->Find("GameUI") : nullptr;
    GameObject* button = nullptr;
    if (hintButton) {
        game.scene().ForEachObject([&](GameObject& object) {
            if (!button && object.name == "Button_Hint") button = &object;
        });
    }
    for (int32_t i = 0; i < options_.hintsPerLevel; ++i) {
        // Checked again before each hint, since the one before may have used up the coins or the
        // squares a hint could fill. Running out is no failure; the level simply goes on with
        // fewer hints.
        if (!ScoreManager::Instance().HasCurrencyForHint() || game.GetHintableTiles(false).empty()) return;
        const Vec2 at = button ? session_.ScreenPointOfUI(*button) : Vec2{};
        CloseStarExplanation();
        if (button && options_.playBy == PlayBy::Keys) {
            Press(*button);
        } else if (button) {
            // Press and release fall in separate frames, so the game sees the pointer down for a
            // step before it goes up.
            session_.PointerDown(at);
            session_.Step();
            session_.PointerUp(at);
            session_.Step();
        } else {
            game.PressedHintsButton();
        }
        // The hint's price is counted when it is stored (AnnounceBeforeFlush).
        session_.StepUntil([&] { return ReadyForInput(); }, 5.0);
    }
}

void SimulationBot::MakeMistakes() {
    gamecontroller& game = session_.controller();
    auto loose = LooseTilesInPrepare();
    if (loose.empty()) return;
    // A drop far from every square glides the tile home.
    CloseStarExplanation();
    MoveTile(*loose.front(), nullptr);
    session_.StepUntil([&] { return ReadyForInput(); }, 5.0);
    // A tile placed and picked up again goes back into the prepare area.
    CloseStarExplanation();
    // The list is read again because the trip home has changed the board's state since the first
    // reading.
    loose = LooseTilesInPrepare();
    GameObject* square = loose.empty() ? nullptr : SquareFor(*loose.front());
    if (!square) return;
    GameObject* tile = loose.front();
    MoveTile(*tile, square);
    // The placed tile may be the puzzle's last, so the end of the level stops this wait too.
    session_.StepUntil([&] { return ReadyForInput() || game.gameIsPlayingLevelCompletedAnimations; }, 5.0);
    if (game.gameIsPlayingLevelCompletedAnimations || !Contains(game.placedPlayableTiles, tile)) return;
    // If the tile finished a word and was marked correct, it is left in place and the second
    // mistake is skipped.
    if (const TileState* state = StateOf(tile); state && state->IsCorrect) return;
    CloseStarExplanation();
    MoveTile(*tile, nullptr);
    session_.StepUntil([&] { return ReadyForInput(); }, 5.0);
}

bool SimulationBot::WaitForNextAndPress() {
    gamecontroller& game = session_.controller();
    const auto nextEnabled = [&] {
        auto* button = game.GameOverNextButton ? game.GameOverNextButton->GetComponent<UIButton>() : nullptr;
        return button && button->interactable && game.GameOverNextButton->IsActiveInHierarchy();
    };
    if (!session_.StepUntil(nextEnabled, 15.0)) return Fail("next was never enabled");
    if (!WatchVideos()) return false;
    if (!session_.StepUntil(nextEnabled, 15.0)) return Fail("next was not enabled after the shop closed");
    // Kept from before the press, because currentLevel changes after it; the last wait recognises
    // the new level by a different number.
    const int32_t number = game.currentLevel ? game.currentLevel->Number : 0;
    const auto medal = Configuration::ShowMedal(number);
    nlohmann::ordered_json event = {
        {"event", "level_completed"},
        {"number", number},
        {"coins", ScoreManager::Instance().GetCurrentCurrency()},
        {"medal", medal ? nlohmann::json(medal->Name) : nlohmann::json(nullptr)},
        {"seconds", std::round(levelSeconds_ * 100.0) / 100.0},
        {"hints", hintsThisLevel_},
    };
    if (options_.videosPerLevel > 0) event["videos"] = videosThisLevel_;
    emit_(event.dump());
    Press(*game.GameOverNextButton);
    // The prompt is answered before waiting for the new level, as it would otherwise stay open
    // over the game.
    if (!AnswerRatingPrompt()) return false;
    if (!session_.StepUntil(
            [&] {
                return game.currentLevel && game.currentLevel->Number != number &&
                       !game.gameIsPlayingLevelCompletedAnimations;
            },
            5.0)) {
        return Fail("no new level after next");
    }
    return true;
}

// Opens the shop over the level-completed menu, watches up to the asked number of videos to their
// end (each waits for a video to become ready) and closes the shop again.
bool SimulationBot::WatchVideos() {
    videosThisLevel_ = 0;
    if (options_.videosPerLevel <= 0) return true;
    gamecontroller& game = session_.controller();
    Scene& scene = session_.scene();
    GameObject* shopButton = FindActiveObject(scene, "OverlayShopButton");
    if (!Pressable(shopButton)) return Fail("the shop button is not there over the level-completed menu");
    Press(*shopButton);
    if (!session_.StepUntil([&] { return game.IsShown(game.ShopMenu) && !game.isAnimatingAMenu; }, 5.0)) {
        return Fail("the shop did not open");
    }
    const bool android = Platform::Device().platform == PlatformKind::Android;
    const std::string videoButtonName = android ? "ShopVideoOverlayButtonAndroid" : "ShopVideoOverlayButton";
    for (int32_t i = 0; i < options_.videosPerLevel; ++i) {
        // The button is looked up anew on each check, since it may be missing or not yet pressable
        // until a video is ready.
        if (!session_.StepUntil([&] { return Pressable(FindActiveObject(scene, videoButtonName)); }, 10.0)) {
            return Fail("no rewarded video became ready");
        }
        // Set before the press: the coins may be stored while the press is still being stepped,
        // and AnnounceBeforeFlush reports them as a video only when this flag is up. It also
        // clears the flag, which the wait below relies on.
        videoRewardDue_ = true;
        Press(*FindActiveObject(scene, videoButtonName));
        // The showing pauses the app; it has ended when the app runs again.
        if (!session_.StepUntil([&] { return !scene.IsPaused() && !videoRewardDue_; }, 15.0)) {
            // Taken back so that a later gain of the same size is not reported as this video.
            videoRewardDue_ = false;
            return Fail("the video never paid its coins");
        }
        ++videosThisLevel_;
    }
    GameObject* close = FindActiveObject(scene, "ShopMenuCloseButton");
    if (!Pressable(close)) return Fail("the shop has no close button");
    Press(*close);
    if (!session_.StepUntil([&] { return !game.IsShown(game.ShopMenu) && game.menuState == MenuState::None; }, 5.0)) {
        return Fail("the shop did not close");
    }
    return true;
}

// The rating prompt comes right after next when it is due; the bot presses "Later".
bool SimulationBot::AnswerRatingPrompt() {
    Scene& scene = session_.scene();
    // Two frames give the prompt time to appear. If it is not there by then it counts as not due,
    // which is a success.
    session_.Step(2);
    GameObject* later = FindActiveObject(scene, "RatePromptLaterButton");
    if (!later) return true;
    const gamecontroller& game = session_.controller();
    nlohmann::ordered_json event = {
        {"event", "rating_prompt"},
        {"number", game.currentLevel ? game.currentLevel->Number : 0},
        {"answer", "later"},
    };
    emit_(event.dump());
    Press(*later);
    if (!session_.StepUntil([&] { return FindActiveObject(scene, "RatePrompt") == nullptr; }, 2.0)) {
        return Fail("the rating prompt did not close");
    }
    return true;
}

// Returns false so that callers can write `return Fail(...)`. A later reason replaces an earlier
// one.
bool SimulationBot::Fail(const std::string& why) {
    failure_ = why;
    return false;
}

void SimulationBot::ReportLevelStarted() {
    const gamecontroller& game = session_.controller();
    const Level& level = *game.currentLevel;
    // Words already complete in a resumed level count as reported, so only those finished from now
    // on are announced. currentLevel must be set; the waits before PlayLevel see to that.
    reportedWords_ = game.indexesOfCorrectWords.size();
    hintsThisLevel_ = 0;
    nlohmann::ordered_json event = {
        {"event", "level_started"},
        {"number", level.Number},
        {"levelId", level.LevelId},
        {"restored", level.savedPlacedTileStates.has_value()},
        {"stars", level.MultiplierMode != MultiplierMode::None},
        {"words", level.puzzleWords},
    };
    emit_(event.dump());
}

// Tells from the size of a coin change what caused it. The balance is remembered first, so a
// change is judged once even when nothing matches. With a hint price of 10, going from 100 to 90
// gives -10 and counts as a hint. Words go first, and only star coins end the matter there: a hint
// that completes a word still reaches the price check.
void SimulationBot::AnnounceBeforeFlush() {
    const int32_t coinsNow = ScoreManager::Instance().GetCurrentCurrency();
    const int32_t change = coinsNow - coinsAnnounced_;
    coinsAnnounced_ = coinsNow;
    if (ReportNewWords(change)) return;
    if (videoRewardDue_ && change == Configuration::CoinsForVideo) {
        videoRewardDue_ = false;
        const gamecontroller& game = session_.controller();
        nlohmann::ordered_json event = {
            {"event", "video_watched"},
            {"number", game.currentLevel ? game.currentLevel->Number : 0},
            {"coins", coinsNow},
        };
        emit_(event.dump());
        return;
    }
    // A hint's price is the only amount taken; medals and the first start's coins are known from
    // the store itself (the completed level and the start).
    if (change == -ScoreManager::Instance().CostForOneHint()) {
        const gamecontroller& game = session_.controller();
        ++hintsThisLevel_;
        nlohmann::ordered_json event = {
            {"event", "hint_used"},
            {"number", game.currentLevel ? game.currentLevel->Number : 0},
            {"coins", coinsNow},
        };
        emit_(event.dump());
    }
}

// Reports the words completed since the last report; the star row completed while its bonus runs
// gets the coins that came with it. True when it took the coins change as star coins.
bool SimulationBot::ReportNewWords(int32_t coinsChange) {
    const gamecontroller& game = session_.controller();
    const Level* level = game.currentLevel.get();
    // The list of correct words can be shorter than at the last report. With 3 reported and 2 left
    // the count drops to 2, so a third word completed later is announced.
    reportedWords_ = std::min(reportedWords_, game.indexesOfCorrectWords.size());
    bool paid = false;
    while (reportedWords_ < game.indexesOfCorrectWords.size()) {
        const int32_t row = game.indexesOfCorrectWords[reportedWords_];
        const bool bonusRuns = level && (level->MultiplierMode == MultiplierMode::Active ||
                                         level->MultiplierMode == MultiplierMode::Ending ||
                                         level->MultiplierMode == MultiplierMode::EndingVerySoon);
        // The whole change goes to one star row. With 5 coins gained, star row 1 and new rows 2
        // and 1, the events carry 0 and 5 coins, and the caller looks for no other cause.
        const bool paidRow = !paid && bonusRuns && row == level->LineMultiplier && coinsChange > 0;
        paid = paid || paidRow;
        nlohmann::ordered_json event = {
            {"event", "word_completed"},
            {"number", level ? level->Number : 0},
            {"row", row},
            {"starCoins", paidRow ? coinsChange : 0},
        };
        emit_(event.dump());
        ++reportedWords_;
    }
    return paid;
}

}  // namespace wordfill
