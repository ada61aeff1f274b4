// The timed sequences that move the coin figure and play the coin sound.
#include "engine/GameObject.h"
#include "gameplay/gamecontroller.h"
#include "progress/CounterScript.h"
#include "progress/ScoreManager.h"

namespace wordfill {

void gamecontroller::StartCoinCounter(int32_t from, int32_t to, float durationSeconds) {
    if (auto* counter = CoinsText ? CoinsText->GetComponent<CounterScript>() : nullptr) {
        counter->StartCounterAnimation(from, to, durationSeconds, CounterScript::DEFAULT_FRAMERATE_COUNTER);
    } else {
        SetText(CoinsText, std::to_string(to));
    }
}

Coroutine gamecontroller::WaitAndStartCounter(float delayForCounter, int32_t oldScore, int32_t newScore,
                                              int32_t numberOfCoins) {
    co_await WaitForSeconds(delayForCounter);
    StartCoinCounter(oldScore, newScore, static_cast<float>(numberOfCoins) * 0.4f);
}

Coroutine gamecontroller::StartCounterAfterDelay(float delaySeconds, int32_t addedToScore, float durationAnimation) {
    co_await WaitForSeconds(delaySeconds);
    // The coins were stored with the level's completion (StoreMedalWithCompletion); the figure
    // counts them in only now, up to the stored balance, and adds nothing of its own.
    const int32_t after = ScoreManager::Instance().GetCurrentCurrency();
    StartCoinCounter(after - addedToScore, after, durationAnimation);
    PlayCoinsCollected();
}

void gamecontroller::PlayCoinsCollected() { PlayClip(CoinsCollected, 0.7f); }

Coroutine gamecontroller::PlaySoundAfterDelay(std::string soundName, float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    if (soundName == "CoinsCollected") PlayCoinsCollected();
}

}  // namespace wordfill
