/*
 * Tells the game's changes in words by comparing its state on each frame with a copy of what was
 * last told. Update plays the reader's presses back into the game, a tap's press on one frame and
 * its release on the next. LateUpdate lets Observe collect the frame's sentences, announces them
 * as one text, then hands over the controls if they differ from the last list. ObserveLevel has to
 * run before the tile, star and hint checks, because it takes the starting copy they compare with.
 * The ids made by IdOf tie the controls handed over to the presses that come back.
 */
#include "gameplay/ScreenReaderMirror.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/TextComponent.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/HintInfo.h"
#include "gameplay/KeyboardPlay.h"
#include "gameplay/ScreenReaderTexts.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "progress/ScoreManager.h"

namespace wordfill {
namespace {

namespace texts = screen_reader_texts;

// The prefixes keep the ids of tiles and squares apart from those of buttons, which are plain
// object names. Tile number 4 becomes "tile-4".
constexpr const char* kTilePrefix = "tile-";
// The controls are looked over this often (not every frame); an announcement looks at once.
constexpr float kControlsRefreshSeconds = 0.1f;
constexpr const char* kSquarePrefix = "square-";

bool Contains(const std::vector<GameObject*>& list, const GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The words a button shows itself (its own labels, in child order), none when it shows none.
std::string ShownText(const GameObject& object) {
    // Labels "Daily" and "Gift\nbox" give "Daily Gift box": empty labels are skipped so that no
    // double space arises, and line breaks become spaces.
    std::string text;
    for (const UILabel* label : object.GetComponentsInChildren<UILabel>(false)) {
        if (label->text.empty()) continue;
        if (!text.empty()) text += ' ';
        text += label->text;
    }
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

// Rounds up, so that a second already begun still counts: 9.2 gives 10. A countdown that has run
// below zero gives 0, not a negative number.
int CeilSeconds(float seconds) {
    return std::max(0, int(std::ceil(seconds)));
}

}  // namespace

// Only the latest id is kept: a second call before the next Update replaces the first. The id is
// looked up in that Update, among the controls open by then.
void ScreenReaderMirror::Press(std::string id) {
    pendingPress_ = std::move(id);
}

// The waiting release goes out before a new press is looked at. In the other order PressNow would
// set a release and the same call would send it, in the frame of its own press.
void ScreenReaderMirror::Update(float) {
    // A tap's release comes a frame after its press, as a scripted tap's does.
    if (pendingRelease_) {
        scene().QueueInput(InputEvent::Up(pendingRelease_->x, pendingRelease_->y));
        pendingRelease_.reset();
    }
    if (pendingPress_) {
        // The request is cleared before it is handled, so it is tried once, whether or not a
        // control matches.
        const std::string id = std::move(*pendingPress_);
        pendingPress_.reset();
        PressNow(id);
    }
}

void ScreenReaderMirror::PressNow(const std::string& id) {
    if (!keyboard) return;
    // The ids are made afresh by the same IdOf that Controls uses. The first match takes the
    // press, so of two buttons sharing a name the earlier one in the list is tapped.
    for (GameObject* target : keyboard->Targets()) {
        if (IdOf(*target) != id) continue;
        if (const auto* rect = target->GetComponent<RectTransform>()) {
            const Vec2 at = rect->ScreenRect().Center();
            scene().QueueInput(InputEvent::Down(at.x, at.y));
            // The point is stored, not looked up again a frame later, so the release lands where
            // the press did even if the control has moved or gone by then.
            pendingRelease_ = at;
        } else {
            keyboard->Activate(target);
        }
        return;
    }
    Log("screen reader: no control \"" + id + "\" on the open screen; press skipped");
}

// A tile keeps its id wherever it lies, since the id comes from identifierNumber. A square's id
// counts from one: row 0, column 2 is "square-1-3". Without a controller or a TileState the
// object's name is the id.
std::string ScreenReaderMirror::IdOf(const GameObject& target) const {
    const TileState* state = target.GetComponent<TileState>();
    if (controller && state && Contains(controller->puzzleTiles, &target)) {
        return kTilePrefix + std::to_string(state->identifierNumber);
    }
    if (controller && state && Contains(controller->emptyTilesOnBoard, &target)) {
        return kSquarePrefix + std::to_string(state->PuzzleRow + 1) + "-" +
               std::to_string(state->PuzzleColumn + 1);
    }
    return target.name;
}

// An object without a TileState gives an empty text.
std::string ScreenReaderMirror::LetterOf(const GameObject& tile) const {
    const TileState* state = tile.GetComponent<TileState>();
    return state ? Utf8ToUpper(state->Letter) : std::string();
}

std::string ScreenReaderMirror::LabelOf(const GameObject& target) const {
    const TileState* state = target.GetComponent<TileState>();
    if (controller && state && Contains(controller->puzzleTiles, &target)) {
        // A tile on the board is still one of puzzleTiles, so this is tested before the plain tile
        // label is given. Its position comes from placedRow and placedColumn, whereas a square's
        // own position is in PuzzleRow and PuzzleColumn.
        if (Contains(controller->placedPlayableTiles, &target)) {
            return texts::PlacedTileLabel(LetterOf(target), state->placedRow + 1, state->placedColumn + 1);
        }
        return texts::TileLabel(LetterOf(target));
    }
    if (controller && state && Contains(controller->emptyTilesOnBoard, &target)) {
        return texts::SquareLabel(state->PuzzleRow + 1, state->PuzzleColumn + 1);
    }
    std::string label = texts::ButtonLabel(target.name).value_or(std::string());
    // A level button (the volumes, the text size) says its level after its name, as its face shows it.
    const std::string shown = ShownText(target);
    if (label.empty()) {
        label = shown;
    } else if (!shown.empty() &&
               (target.name.find("Volume") != std::string::npos || target.name == "LargerTextButton")) {
        // A table name "Sound" with "3" on the button's face becomes "Sound, 3". For other known
        // buttons the shown words are left out.
        label += ", " + shown;
    }
    if (label.empty()) {
        // A button of another screen the table does not know yet: its row's words, else its name.
        if (const GameObject* row = target.Parent()) label = ShownText(*row);
        if (label.empty()) label = target.name;
    }
    return label;
}

std::vector<ScreenReaderControl> ScreenReaderMirror::Controls() const {
    std::vector<ScreenReaderControl> controls;
    if (!keyboard) return controls;
    for (GameObject* target : keyboard->Targets()) {
        ScreenReaderControl control{IdOf(*target), LabelOf(*target), std::nullopt};
        // A switch shows its state by its picture.
        if (controller && controller->ToggleOn) {
            // Both pictures are compared, so a button with some other picture keeps an empty state
            // and is not reported as a switch that is off.
            if (const auto* image = target->GetComponent<UIImage>();
                image && image->picture &&
                (image->picture == controller->ToggleOn || image->picture == controller->ToggleOff)) {
                control.pressed = image->picture == controller->ToggleOn;
            }
        }
        controls.push_back(std::move(control));
    }
    return controls;
}

void ScreenReaderMirror::LateUpdate(float deltaSeconds) {
    ScreenReader& reader = Platform::Reader();
    // The remembered state stays as it was while nobody listens, so the first pass after a reader
    // starts compares with what was told last.
    if (!reader.IsListening() || !controller) return;
    std::vector<std::string> said;
    Observe(said);
    if (!said.empty()) {
        std::string text;
        for (const std::string& line : said) {
            if (!text.empty()) text += ' ';
            text += line;
        }
        reader.Announce(text);
    }
    controlsAge_ += deltaSeconds;
    // With frames of 0.04 s the age reads 0.04, 0.08, then 0.12, and the third frame looks. An
    // announcement skips the wait, since what it tells may have changed the controls too, and it
    // restarts the count.
    if (said.empty() && controlsAge_ < kControlsRefreshSeconds) return;
    controlsAge_ = 0.0f;
    auto controls = Controls();
    std::string language = texts::LanguageCode();
    // The language is compared as well, because labels that are spelled alike in two languages
    // would otherwise hide the switch from the reader.
    if (controls != controls_ || language != language_) {
        controls_ = std::move(controls);
        language_ = std::move(language);
        reader.ShowControls(controls_, language_);
    }
}

void ScreenReaderMirror::Observe(std::vector<std::string>& said) {
    ObserveLevel(said);
    // level_ stays empty while a new level waits to be told, and until then its tiles, stars and
    // hints are passed over. The coins below are watched with or without a level.
    if (!level_.expired()) {
        ObserveTiles(said);
        ObserveStars(said);
        ObserveHints(said);
        // After the last word, as the banner comes up.
        const bool completed = controller->gameIsPlayingLevelCompletedAnimations;
        // Told on the change from false to true only, as the flag stays set for as long as the
        // animations play.
        if (completed && !levelCompleted_) said.push_back(texts::LevelCompleted());
        levelCompleted_ = completed;
    }
    const int coins = ScoreManager::Instance().GetCurrentCurrency();
    // The first count is on the screen from the start; only changes are told.
    if (coins_ && *coins_ != coins) said.push_back(texts::Coins(coins));
    coins_ = coins;
}

void ScreenReaderMirror::ObserveLevel(std::vector<std::string>& said) {
    gamecontroller& c = *controller;
    const std::shared_ptr<Level> level = c.currentLevel;
    // lock() gives null once the told level is gone, and level is tested first, so two nulls do
    // not count as the same level.
    if (level && level_.lock() == level) return;
    // Another level (or none): the last one's tiles are not told as they go, its board is gone.
    level_.reset();
    if (!level) return;
    // A new level is told once its board takes play (its tiles are in, no card over it).
    if (!c.TakesBoardInput() || c.isShowingStarExplanation) return;
    // The returns above leave level_ empty, so the attempt is repeated on the next frame. From
    // here on, tiles, words and hints already present go into the copies, so the checks that
    // follow do not tell them one by one as news.
    level_ = level;
    levelCompleted_ = c.gameIsPlayingLevelCompletedAnimations;
    lifted_ = ObjectRef{};
    placed_.clear();
    for (const GameObject* tile : c.placedPlayableTiles) {
        if (const TileState* state = tile->GetComponent<TileState>()) {
            placed_.push_back({state->identifierNumber, {state->placedRow, state->placedColumn}});
        }
    }
    completedRows_.assign(c.rowsThatHaveCompletedWords.begin(), c.rowsThatHaveCompletedWords.end());
    // A row may stand in both lists; it is remembered once.
    for (int row : c.indexesOfCorrectWords) {
        if (!Contains(completedRows_, row)) completedRows_.push_back(row);
    }
    hinted_ = HintedSquares();
    std::vector<texts::BoardRow> rows;
    for (const auto& rowStates : c.tileStates) {
        texts::BoardRow row;
        for (const TileState* square : rowStates) {
            if (square->Function == TileFunction::LetterTileOnBoard) {
                row.push_back(Utf8ToUpper(square->Letter));
                continue;
            }
            // Stays empty when no placed tile lies on this square, which the level text then reads
            // as a blank.
            std::optional<std::string> shown;
            for (const GameObject* tile : c.placedPlayableTiles) {
                const TileState* state = tile->GetComponent<TileState>();
                if (state && state->placedRow == square->PuzzleRow &&
                    state->placedColumn == square->PuzzleColumn) {
                    shown = LetterOf(*tile);
                }
            }
            row.push_back(shown);
        }
        rows.push_back(std::move(row));
    }
    said.push_back(texts::Level(level->Number, rows));
    // Stored here so that ObserveStars, which runs later in the same frame, sees no change and
    // does not tell the bonus a second time.
    stars_ = level->MultiplierMode;
    if (stars_ == MultiplierMode::Active || stars_ == MultiplierMode::Ending ||
        stars_ == MultiplierMode::EndingVerySoon) {
        said.push_back(texts::StarRow(level->LineMultiplier + 1));
        said.push_back(texts::StarBonus(CeilSeconds(c.flickerCountDown)));
    }
}

void ScreenReaderMirror::ObserveTiles(std::vector<std::string>& said) {
    gamecontroller& c = *controller;
    GameObject* lifted = c.draggingPlayableTile;
    // The reference does not keep the tile alive: one destroyed while lifted gives null here, and
    // no return is told for it.
    GameObject* before = lifted_.lock().get();
    std::vector<std::pair<int, std::pair<int, int>>> placed;
    for (const GameObject* tile : c.placedPlayableTiles) {
        if (const TileState* state = tile->GetComponent<TileState>()) {
            placed.push_back({state->identifierNumber, {state->placedRow, state->placedColumn}});
        }
    }
    const auto tileWithId = [&](int id) -> GameObject* {
        for (GameObject* tile : c.puzzleTiles) {
            const TileState* state = tile->GetComponent<TileState>();
            if (state && state->identifierNumber == id) return tile;
        }
        return nullptr;
    };
    // The result points into placed_, so placed_ must not be replaced before the loops that use it
    // are done.
    const auto wasPlaced = [&](int id) {
        return std::find_if(placed_.begin(), placed_.end(), [&](const auto& p) { return p.first == id; });
    };
    // A lifted tile put down where it was lifted from (or dropped nowhere) goes home.
    if (before && before != lifted) {
        const TileState* state = before->GetComponent<TileState>();
        const bool landed = state && std::any_of(placed.begin(), placed.end(), [&](const auto& p) {
                                return p.first == state->identifierNumber;
                            });
        if (!landed) said.push_back(texts::Returned(LetterOf(*before)));
    }
    if (lifted && lifted != before) said.push_back(texts::PickedUp(LetterOf(*lifted)));
    lifted_ = lifted ? RefTo(lifted) : ObjectRef{};
    // Finds new tiles and moved ones. A tile at {0, 1} on the last pass and at {0, 2} now is told
    // as row 1, square 3; one on an unchanged square is skipped.
    for (const auto& entry : placed) {
        const int id = entry.first;
        const std::pair<int, int> at = entry.second;
        const auto old = wasPlaced(id);
        if (old != placed_.end() && old->second == at) continue;
        if (GameObject* tile = tileWithId(id))
            said.push_back(texts::Placed(LetterOf(*tile), at.first + 1, at.second + 1));
    }
    // A tile taken off the board other than by lifting it (a swap, a hint's correction).
    for (const auto& entry : placed_) {
        const int id = entry.first;
        const bool still =
            std::any_of(placed.begin(), placed.end(), [&](const auto& p) { return p.first == id; });
        // The lifted tile has been told as picked up, and the one just let go was dealt with
        // above, so both are left out here to avoid a second sentence.
        GameObject* tile = tileWithId(id);
        if (!still && tile && tile != lifted && tile != before)
            said.push_back(texts::Returned(LetterOf(*tile)));
    }
    placed_ = std::move(placed);
    for (const std::vector<int32_t>* rows : {&c.rowsThatHaveCompletedWords, &c.indexesOfCorrectWords}) {
        for (int row : *rows) {
            if (Contains(completedRows_, row)) continue;
            // Remembered before the range check, so a row is handled once per level: row 2 in both
            // lists gives one sentence, and it is not told again if it leaves a list and returns.
            completedRows_.push_back(row);
            if (c.currentLevel && row >= 0 && row < c.currentLevel->NumberOfWords()) {
                said.push_back(texts::WordCompleted(Utf8ToUpper(c.currentLevel->puzzleWords[size_t(row)])));
            }
        }
    }
}

std::vector<std::pair<int, int>> ScreenReaderMirror::HintedSquares() const {
    std::vector<std::pair<int, int>> hinted;
    for (const GameObject* hint : controller->hintTiles) {
        const HintInfo* info = hint->GetComponent<HintInfo>();
        // A hint tile that is unplaced or switched off shows nothing on the board, so its square
        // does not count.
        if (info && info->HintPlaced() && hint->IsActiveSelf()) hinted.push_back({info->Row, info->Column});
    }
    return hinted;
}

void ScreenReaderMirror::ObserveHints(std::vector<std::string>& said) {
    auto hinted = HintedSquares();
    for (const auto& square : hinted) {
        if (std::find(hinted_.begin(), hinted_.end(), square) != hinted_.end()) continue;
        for (const GameObject* hint : controller->hintTiles) {
            const HintInfo* info = hint->GetComponent<HintInfo>();
            if (info && info->Row == square.first && info->Column == square.second) {
                said.push_back(texts::Hint(Utf8ToUpper(info->Letter), square.first + 1, square.second + 1));
                break;
            }
        }
    }
    // Squares no longer hinted drop out of the copy, so a later hint on the same square is told
    // again.
    hinted_ = std::move(hinted);
}

void ScreenReaderMirror::ObserveStars(std::vector<std::string>& said) {
    const gamecontroller& c = *controller;
    const MultiplierMode now = c.currentLevel ? c.currentLevel->MultiplierMode : MultiplierMode::None;
    if (now == stars_) return;
    // The old state is kept aside because the Over case needs it after stars_ has been
    // overwritten.
    const MultiplierMode before = stars_;
    stars_ = now;
    switch (now) {
        case MultiplierMode::Active:
        case MultiplierMode::Ending:
        case MultiplierMode::EndingVerySoon:
            // The time is told once on entering each of these states, not second by second. A
            // countdown of 4.3 is told as 5.
            said.push_back(texts::StarBonus(CeilSeconds(c.flickerCountDown)));
            break;
        case MultiplierMode::Over:
            // Won by filling the star row: the coins tell it; run out: the bonus is over.
            if (before != MultiplierMode::None && c.flickerCountDown < 0.0f)
                said.push_back(texts::StarBonusOver());
            break;
        case MultiplierMode::None:
            break;
    }
}

}  // namespace wordfill
