// Hints: revealing the letter of one square for coins, and the reminder lamp.
#include <algorithm>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "gameplay/HintInfo.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "progress/ScoreManager.h"
#include "services/AnalyticsManager.h"

namespace wordfill {

// Sells the reveal of one square's letter and gives a single lamp reminder when its countdown runs
// out. GetHintableTiles supplies the candidates: it drops a hint whose square holds a correct
// tile, and also revealed ones unless asked to keep them. PressedHintsButton calls it twice, first
// to pick what to reveal and then, with revealed hints included, to restart their flicker.
// HintReminderStep is driven by Update and keeps its own one-time flag.
std::vector<GameObject*> gamecontroller::GetHintableTiles(bool includeAlreadyPlacedHints) const {
    std::vector<GameObject*> hintable;
    for (GameObject* hint : hintTiles) {
        auto* info = hint->GetComponent<HintInfo>();
        if (!info) continue;
        if (info->hintPlaced && !includeAlreadyPlacedHints) continue;
        const bool inCompletedWord = std::any_of(placedPlayableTiles.begin(), placedPlayableTiles.end(), [&](GameObject* t) {
            const TileState* state = TileOf(t);
            return state && state->placedRow == info->Row && state->placedColumn == info->Column && state->IsCorrect;
        });
        if (!inCompletedWord) hintable.push_back(hint);
    }
    return hintable;
}

// Payment comes after the checks for coins and for something to reveal, so a press that is turned
// away costs nothing.
void gamecontroller::PressedHintsButton() {
    if (isAnimatingBackToPrepare || isAnimatingWordCompleted || gameIsPlayingLevelCompletedAnimations ||
        gameIsOverWaitingForRestart) {
        return;
    }
    if (IsShown(SettingsMenu2) || IsShown(ShopMenu) || IsShown(GameOverMenu) || IsShown(RewardsMenu)) return;

    auto& coins = ScoreManager::Instance();
    if (!coins.HasCurrencyForHint()) {
        ReportMenuEvent("open_shop_hints_unsufficient");
        OpenShop();
        return;
    }
    const auto hintable = GetHintableTiles(false);
    if (hintable.empty()) {
        PlayCantDo();
        return;
    }
    if (currentLevel && analyticsManager) analyticsManager->UsedAHint(currentLevel->Number);
    PlayHintUsed();
    const int32_t before = coins.GetCurrentCurrency();
    // The cost is added as a negative amount, and the returned balance is where the figure stops:
    // with 50 coins and a cost of 20 it runs from 50 to 30.
    const int32_t after = coins.AddCurrentCurrency(-coins.CostForOneHint());
    StartCoinCounter(before, after, 0.5f);

    GameObject* chosen = hintable[static_cast<size_t>(GlobalRandom::Range(0, static_cast<int32_t>(hintable.size())))];
    // While the level-1 hand shows, the hint reveals the square it points at, so that the two
    // teach the same move. The draw above is kept, so the random sequence is the same either way.
    if (isPlayingFingerAnimation) {
        // The random choice stands when no square is pointed at, or when that square's hint is not
        // among the candidates.
        if (const TileState* pointed = TileOf(FingerHintSquare())) {
            for (GameObject* hint : hintable) {
                const auto* info = hint->GetComponent<HintInfo>();
                if (info && info->Row == pointed->PuzzleRow && info->Column == pointed->PuzzleColumn) chosen = hint;
            }
        }
    }
    if (auto* info = chosen->GetComponent<HintInfo>()) info->PlaceHint();
    // Every revealed hint of an unfinished word restarts its flicker, in step with the new one.
    for (GameObject* hint : GetHintableTiles(true)) {
        if (hint == chosen) continue;
        auto* info = hint->GetComponent<HintInfo>();
        // This list also holds hints not revealed yet; they have no flicker to restart.
        if (info && info->hintPlaced) {
            info->ResetHintAnimationIfPlaying();
        } else {
            Log("Not placed");
        }
    }
}

void gamecontroller::HintReminderStep(float deltaSeconds) {
    if (!didFlickerLamp) lampFlickerCounter -= deltaSeconds;
    // Fires once the counter is below zero: 0.01 left and a step of 0.016 gives -0.006. The flag
    // is set before the menu check, so a reminder that falls due under the game over menu is used
    // up without lighting the lamp.
    if (lampFlickerCounter < 0.0f && !didFlickerLamp) {
        didFlickerLamp = true;
        if (IsShown(GameOverMenu)) {
            Log("DONT SHOW-------------------------------------------------->>>>");
            return;
        }
        if (LampAnimator) LampAnimator->SetTrigger("StartLampAnimation");
        Log("SHOW-------------------------------------------------->>>>");
    }
}

void gamecontroller::PlayHintUsed() { PlayClip(UseHintClip, 0.7f); }

}  // namespace wordfill
