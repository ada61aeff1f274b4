// Reading the board after every drop: completed words lock, the star row pays, the level ends.
#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "gameplay/HintInfo.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/ShakeMotion.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "services/AnalyticsManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "progress/ScoreManager.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

// Compares what lies on the board with the level's words and acts on the difference. LaidWords
// turns squares and placed tiles into one string per row; the checks compare those strings with
// puzzleWords at the same index, ignoring case. GameIsCompleted locks newly completed rows, pays
// for the starred one and reports whether the level is done, while AnswerFullWrongRow shakes a
// full row that is wrong. Coroutines undo the temporary drawing order and the animation flag
// later, and LevelEndSteps stores and reports the finished level.
bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The animation controller of the object or its nearest parent.
Animator* AnimatorOf(GameObject* object) { return object ? object->GetComponentInParent<Animator>() : nullptr; }

}  // namespace

// The laid word of every row: letter squares give their letter, empty squares the letter of the
// first tile placed on them, "_" when none is.
std::vector<std::string> gamecontroller::LaidWords() const {
    std::vector<std::string> laidWords;
    for (const auto& row : boardTiles) {
        std::string laid;
        for (GameObject* object : row) {
            const TileState* state = TileOf(object);
            // An object without a TileState adds no character, not even "_", so the laid word
            // comes out shorter.
            if (!state) continue;
            if (state->Function == TileFunction::LetterTileOnBoard) {
                laid += state->Letter;
                continue;
            }
            std::string letter = "_";
            for (GameObject* tile : placedPlayableTiles) {
                const TileState* placed = TileOf(tile);
                // Tiles are matched by row and column, not by their position on screen, so a tile
                // still moving to its square already counts.
                if (placed && placed->placedRow == state->PuzzleRow && placed->placedColumn == state->PuzzleColumn) {
                    letter = placed->Letter;
                    break;
                }
            }
            laid += letter;
        }
        laidWords.push_back(std::move(laid));
    }
    return laidWords;
}

// A plain query that changes nothing, unlike GameIsCompleted. The number of rows must equal the
// number of words, so a missing or surplus row answers false.
bool gamecontroller::BoardSpellsEveryWord() const {
    if (!currentLevel || !boardBuilt) return false;
    const auto laidWords = LaidWords();
    if (laidWords.size() != currentLevel->puzzleWords.size()) return false;
    for (size_t i = 0; i < laidWords.size(); ++i) {
        if (Utf8ToUpper(laidWords[i]) != Utf8ToUpper(currentLevel->puzzleWords[i])) return false;
    }
    return true;
}

// Returns true only when every word is complete, and leaves two answers in fields:
// didPlaceNewWord, and isLastWordWithStars when coins were sent flying. Calling it has effects, as
// each newly completed row is locked, animated and perhaps paid.
bool gamecontroller::GameIsCompleted() {
    isLastWordWithStars = false;
    if (!boardBuilt || !currentLevel) {
        didPlaceNewWord = false;
        return false;
    }

    const std::vector<std::string> laidWords = LaidWords();

    if (isPlayingFingerAnimation) StopFingerAnimation();

    playableTilesTemporaryChangedZOrder.clear();
    playableLettersTemporaryChangedZOrder.clear();
    boardTilesTemporaryChangedZOrder.clear();
    boardLettersTemporaryChangedZOrder.clear();
    bool allComplete = true;
    bool anyNew = false;
    const auto wordCount = static_cast<int32_t>(currentLevel->puzzleWords.size());
    for (int32_t i = 0; i < wordCount; ++i) {
        const bool complete = static_cast<size_t>(i) < laidWords.size() &&
                              Utf8ToUpper(laidWords[static_cast<size_t>(i)]) ==
                                  Utf8ToUpper(currentLevel->puzzleWords[static_cast<size_t>(i)]);
        if (!complete) {
            // One incomplete row settles the return value, but the loop goes on so that other rows
            // completed by the same drop are still handled.
            allComplete = false;
            continue;
        }
        // Rows dealt with earlier still count towards allComplete, but must not be animated or
        // paid a second time.
        if (Contains(indexesOfCorrectWords, i) || Contains(rowsThatHaveCompletedWords, i)) continue;

        Log("Laid word of " + std::to_string(currentLevel->NumberOfLettersForWord(i)) + " positions");
        indexesOfCorrectWords.push_back(i);
        std::vector<Vec3> coinPoints;
        std::vector<int32_t> starColumns;
        // Read once, before the tiles are visited, so the whole row is judged by the same phase.
        // The bonus holds through all three running phases; None and Over pay nothing.
        const MultiplierMode mode = currentLevel->MultiplierMode;
        const bool starRowWhileBonusRuns =
            (mode == MultiplierMode::Active || mode == MultiplierMode::Ending || mode == MultiplierMode::EndingVerySoon) &&
            currentLevel->LineMultiplier == i;
        for (GameObject* tile : placedPlayableTiles) {
            TileState* state = TileOf(tile);
            if (!state || state->placedRow != i) continue;
            state->IsCorrect = true;
            Level::SetAsCorrect(*state, true);
            if (Animator* animator = AnimatorOf(tile)) animator->SetTrigger("StartCompletedTrigger");
            if (starRowWhileBonusRuns) {
                isAnimatingWordCompleted = true;
                // One point for each tile the player placed; the row's fixed letters add none. A
                // five-letter word with two fixed letters therefore gives three points, and that
                // number goes to AddCurrencyForStars.
                coinPoints.push_back(tile->WorldPosition());
                starColumns.push_back(state->placedColumn);
                GameObject* look = tile->Find("Tile");
                GameObject* letter = tile->Find("LetterText");
                if (auto* sprite = look ? look->GetComponent<SpriteRenderer>() : nullptr) {
                    // Lifts the tile to 10 and its letter to 11, keeping the letter above its tile
                    // during the animation. The lists remember what was lifted, for
                    // WaitAndResetAnimationWord to set back to 6 and 7.
                    sprite->sortingOrder = 10;
                    playableTilesTemporaryChangedZOrder.push_back(sprite);
                }
                if (auto* text = letter ? letter->GetComponent<TextComponent>() : nullptr) {
                    text->sortingOrder = 11;
                    playableLettersTemporaryChangedZOrder.push_back(text);
                }
                // Reached for every tile of the row, but the first call that empties the list
                // makes the later ones do nothing.
                PoolAllMultipliers();
            }
        }
        if (static_cast<size_t>(i) < boardTiles.size()) {
            for (GameObject* object : boardTiles[static_cast<size_t>(i)]) {
                isAnimatingWordCompleted = true;
                TileState* state = TileOf(object);
                if (!state) continue;
                state->IsCorrect = true;
                // Empty squares are marked correct too but play no animation, since the tile lying
                // on them was triggered above.
                if (state->Function != TileFunction::EmptyTileOnBoard) {
                    if (auto* animator = object->GetComponent<Animator>()) animator->SetTrigger("StartCompletedTrigger");
                }
            }
        }
        if (!coinPoints.empty()) {
            for (const Vec3& point : coinPoints) {
                // A missing template or mover costs only the flying coin. The currency is added
                // after this loop from the number of points, so the player is paid all the same.
                if (!CoinTemplate) {
                    Log("move script still nul");
                    continue;
                }
                GameObject& coin = scene().Instantiate(*CoinTemplate, point, nullptr);
                coin.SetActive(true);
                auto* mover = coin.GetComponentInParent<MoveScript>();
                if (!mover) {
                    Log("move script still nul");
                    continue;
                }
                isLastWordWithStars = true;
                // The last argument has the coin destroyed on arrival; no handler is given because
                // nothing waits for a single coin.
                StartCoroutine(WaitAndStartMoving(0.02f, mover, {positionOfCoinsToFlyTo.x, positionOfCoinsToFlyTo.y, -2.0f},
                                                  20.0f, std::nullopt, true));
            }
            const int32_t before = ScoreManager::Instance().GetCurrentCurrency();
            const int32_t after = ScoreManager::Instance().AddCurrencyForStars(static_cast<int32_t>(coinPoints.size()));
            StartCoroutine(WaitAndStartCounter(0.3f, before, after, static_cast<int32_t>(coinPoints.size())));
            // Ends the bonus as won: StarCountdownStep does nothing in this phase, so EndStars
            // neither runs nor plays its sound.
            currentLevel->MultiplierMode = MultiplierMode::Over;
            StartCoroutine(WaitAndResetAnimationWord(0.35f));
            // The sound waits longer for lower rows and for later columns. For row 2 with a first
            // column of 1 the delay is 0.10 + 0.24 + one kDelayPerWord. The column is that of the
            // row's first tile in placedPlayableTiles, not necessarily the leftmost. It exists
            // here because starColumns is filled together with coinPoints.
            StartCoroutine(PlaySoundAfterDelay(
                "CoinsCollected", static_cast<float>(i) * 0.05f + 0.24f + kDelayPerWord * static_cast<float>(starColumns.front())));
        } else {
            playableTilesTemporaryChangedZOrder.clear();
            playableLettersTemporaryChangedZOrder.clear();
            // A word without stars needs the reset too, because visiting its board squares has set
            // isAnimatingWordCompleted.
            StartCoroutine(WaitAndResetAnimationWord(0.1f));
        }
        anyNew = true;
    }
    // The completed words' saved records go out at once, so that a level resumed after the app
    // was killed shows them complete.
    if (anyNew) Platform::Store().flush();

    if (allComplete) {
        didPlaceNewWord = true;
        CancelHintsInCorrectWord();
        PlayWordCompleted();
        return true;
    }
    if (anyNew) {
        CancelHintsInCorrectWord();
        didPlaceNewWord = true;
        PlayWordCompleted();
        return false;
    }
    didPlaceNewWord = false;
    return false;
}

// Answers true only when the row is full and wrong, and then shakes it and plays the sound. An
// index out of range, a gap or the right word returns false with no effect.
bool gamecontroller::AnswerFullWrongRow(int32_t row) {
    if (!currentLevel || row < 0 || static_cast<size_t>(row) >= boardTiles.size()) return false;
    const auto laidWords = LaidWords();
    if (static_cast<size_t>(row) >= laidWords.size() || static_cast<size_t>(row) >= currentLevel->puzzleWords.size()) {
        return false;
    }
    const std::string& laid = laidWords[static_cast<size_t>(row)];
    // LaidWords writes "_" for an uncovered square, so finding one means the row is not full yet.
    if (laid.find('_') != std::string::npos) return false;
    if (Utf8ToUpper(laid) == Utf8ToUpper(currentLevel->puzzleWords[static_cast<size_t>(row)])) return false;
    Log("full row " + std::to_string(row) + " is not the word");
    // Works on a copy, because the squares added below must not become part of boardTiles.
    std::vector<GameObject*> looks = boardTiles[static_cast<size_t>(row)];
    // The plain squares under the row's fixed letters move with them, or they would show at rest.
    if (!looks.empty() && looks.front()) {
        const float rowY = looks.front()->localPosition.y;
        for (GameObject* square : emptyTilesOnBoardUnderFixedTileOnBoard) {
            // These squares are matched by height alone, so the exact comparison relies on them
            // having the very same local y as the row's first square.
            if (square && square->localPosition.y == rowY) looks.push_back(square);
        }
    }
    for (GameObject* object : looks) {
        if (auto* shake = object ? object->GetComponent<ShakeMotion>() : nullptr) shake->StartShake();
    }
    for (GameObject* tile : placedPlayableTiles) {
        const TileState* state = TileOf(tile);
        if (!state || state->placedRow != row) continue;
        if (auto* shake = tile->GetComponent<ShakeMotion>()) shake->StartShake();
    }
    PlayWrongWord();
    return true;
}

void gamecontroller::PlayWrongWord() { PlayClip(wrongWordAudio, 0.45f); }

// Stops the hints whose square is now covered by a tile marked correct. GameIsCompleted calls it
// after its loop, as it depends on the IsCorrect marks set there; hints on other squares keep
// running.
void gamecontroller::CancelHintsInCorrectWord() {
    for (GameObject* hint : hintTiles) {
        if (placedPlayableTiles.empty()) return;
        auto* info = hint->GetComponent<HintInfo>();
        if (!info) continue;
        const bool onCompletedTile = std::any_of(placedPlayableTiles.begin(), placedPlayableTiles.end(), [&](GameObject* t) {
            TileState* state = TileOf(t);
            return state && state->placedRow == info->Row && state->placedColumn == info->Column && state->IsCorrect;
        });
        if (onCompletedTile) info->StopHint(true);
    }
}

// Clearing the list after handing the stars back keeps a star from being pooled twice. Without a
// pool the list is left as it is.
void gamecontroller::PoolAllMultipliers() {
    if (multipliers.empty() || !objectPool) return;
    for (GameObject* star : multipliers) objectPool->PoolObject(star, PoolType::Star);
    multipliers.clear();
}

Coroutine gamecontroller::WaitAndResetAnimationWord(float seconds) {
    co_await WaitForSeconds(seconds);
    // Restores the resting order, tiles at 6 and letters at 7. The lists hold plain pointers, so
    // the listed components must still exist when the wait ends.
    for (SpriteRenderer* sprite : playableTilesTemporaryChangedZOrder) sprite->sortingOrder = 6;
    for (TextComponent* text : playableLettersTemporaryChangedZOrder) text->sortingOrder = 7;
    playableTilesTemporaryChangedZOrder.clear();
    playableLettersTemporaryChangedZOrder.clear();
    isAnimatingWordCompleted = false;
}

Coroutine gamecontroller::WaitAndStartMoving(float delaySeconds, ComponentRef<MoveScript> moveScript, Vec3 moveTo,
                                             float speed, std::optional<MoveAnimationEndedHandler> handler,
                                             bool destroyAfterCompleted) {
    co_await WaitForSeconds(delaySeconds);
    // The mover is looked up after the wait, not before it, because the coin may have gone in the
    // meantime.
    if (MoveScript* mover = moveScript.Get()) {
        mover->StartMoving(moveTo, handler ? &*handler : nullptr, speed, destroyAfterCompleted);
    }
}

void gamecontroller::PlayWordCompleted() {
    HapticCue(HapticEvent::WordCompleted);
    PlayClip(wordCompleted, 0.2f);
}

void gamecontroller::LevelEndSteps() {
    if (!currentLevel) return;
    // The last completed level and a medal level's medal are written first, so that they reach
    // the disk in the flush that stores the level as completed: a kill at any instant leaves the
    // level either still to play or completed, numbered and paid, never played or paid twice.
    SettingsHelper::Instance().WriteCompletedLevelForOneLanguageApp(currentLevel->Number);
    StoreMedalWithCompletion(currentLevel->Number);
    Level::SetCurrentLevelAsCompleted(currentLevel->Number);
    const double now = Platform::NowSeconds();
    if (analyticsManager) {
        analyticsManager->ReportEvent(AnalyticsEventType::LevelCompleted, currentLevel->Number);
        // Sends -1 instead of a duration when the app went to the background or no start was
        // recorded. Otherwise the fraction is cut off: 83.9 seconds are reported as 83.
        const int64_t analyticsSeconds = analyticsDidGoBackground || !analyticsStartTimeLevel
                                             ? -1
                                             : static_cast<int64_t>(std::trunc(now - *analyticsStartTimeLevel));
        analyticsManager->CompletedALevel(currentLevel->Number, ScoreManager::Instance().GetCurrentCurrency(),
                                          analyticsSeconds);
    }
    // This duration has its own start time and falls back to 0, not -1, when that is unset.
    const auto seconds = startTimeLevel ? static_cast<int64_t>(std::trunc(now - *startTimeLevel)) : int64_t{0};
    // The performance line is for developers: it goes to the log; its label stays hidden.
    const std::string performance =
        currentLevel->GetLevelPerformanceText(std::to_string(seconds)) + " id:" + std::to_string(currentLevel->LevelId);
    SetText(GameOverText, performance);
    Log(performance);
    // Both flags are raised before the animation coroutine starts, so that its first step already
    // finds them set.
    gameIsPlayingLevelCompletedAnimations = true;
    gameIsOverWaitingForRestart = true;
    // The next level's background, if it changes, is drawn ahead while the level's end plays.
    AnnounceNextBackground();
    StartCoroutine(StartLevelCompletedAnimation(0.0f, 0.0f, 0.0f));
}

}  // namespace wordfill
