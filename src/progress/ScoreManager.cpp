/*
 * Reads, raises and writes the coin balance, with the preference store as its only holder, so no
 * copy in memory can go stale. The adding methods read the balance, add the amount, write the sum
 * and return it; the reward methods turn stars or a video into such an amount.
 */
#include "progress/ScoreManager.h"

#include "platform/Platform.h"
#include "progress/Configuration.h"

namespace wordfill {

ScoreManager& ScoreManager::Instance() {
    static ScoreManager instance;
    return instance;
}

ScoreManager::ScoreManager() { coinsNeededForHint = Configuration::CoinsNeededForAHint; }

void ScoreManager::Setup(bool isInitialLaunch) {
    // Only the initial launch writes the starting 120 coins; doing so on a later one would
    // overwrite the player's balance.
    if (isInitialLaunch) SetCurrentCurrency(Configuration::StartCoinsAmount);
}

void ScoreManager::SetCurrentCurrency(int32_t amount) {
    auto& store = Platform::Store();
    store.writeInt(KEY_CURRENTCURRENCY, amount);
    store.flush();
}

int32_t ScoreManager::GetCurrentCurrency() const { return Platform::Store().readInt(KEY_CURRENTCURRENCY); }

int32_t ScoreManager::AddCurrentCurrency(int32_t addedAmount) {
    const int32_t balance = GetCurrentCurrency() + addedAmount;
    SetCurrentCurrency(balance);
    return balance;
}

int32_t ScoreManager::AddCurrentCurrencyWithoutFlush(int32_t addedAmount) {
    const int32_t balance = GetCurrentCurrency() + addedAmount;
    Platform::Store().writeInt(KEY_CURRENTCURRENCY, balance);
    return balance;
}

// Four stars at 3 coins each add 12.
int32_t ScoreManager::AddCurrencyForStars(int32_t numberOfStars) {
    return AddCurrentCurrency(numberOfStars * Configuration::RewardStar);
}

int32_t ScoreManager::AddCurrencyForRewardedVideo() { return AddCurrentCurrency(Configuration::CoinsForVideo); }

}  // namespace wordfill
