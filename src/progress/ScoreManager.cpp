/*
 * Keeps the player's coins as one integer in the preference store. Each addition reads the stored
 * balance, adds to it, bounds the sum and writes it back, and the star and video rewards go
 * through the same flushing addition. The balance is never cached here, so a value changed in the
 * store shows at the next query.
 */
#include "progress/ScoreManager.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"

namespace wordfill {

namespace {

// A sum of two coin amounts, held within 0 ... the ceiling instead of wrapping.
int32_t BoundedSum(int64_t balance, int64_t added) {
    // For example, 999,999,990 + 20 comes back as 999,999,999 and 10 + -25 as 0. The addition runs
    // in 64 bits, so two int32_t amounts cannot overflow before the clamp.
    return static_cast<int32_t>(std::clamp<int64_t>(balance + added, 0, ScoreManager::kCOINS_CEILING));
}

}  // namespace

ScoreManager& ScoreManager::Instance() {
    static ScoreManager instance;
    return instance;
}

// Replaces the header's 60 with the configured price when the first Instance() call builds the
// object.
ScoreManager::ScoreManager() { coinsNeededForHint = Configuration::CoinsNeededForAHint; }

void ScoreManager::Setup(bool isInitialLaunch) {
    if (isInitialLaunch) SetCurrentCurrency(Configuration::StartCoinsAmount);
}

void ScoreManager::SetCurrentCurrency(int32_t amount) {
    auto& store = Platform::Store();
    store.writeInt(KEY_CURRENTCURRENCY, BoundedSum(amount, 0));
    store.flush();
}

int32_t ScoreManager::GetCurrentCurrency() const {
    const int32_t stored = Platform::Store().readInt(KEY_CURRENTCURRENCY);
    const int32_t balance = BoundedSum(stored, 0);
    // Said once for each bad value met, not on every read of it.
    if (balance != stored && stored != loggedOutOfRange_) {
        Log("coins: the stored balance " + std::to_string(stored) + " is outside 0 ... " +
            std::to_string(kCOINS_CEILING) + "; taken as " + std::to_string(balance));
        loggedOutOfRange_ = stored;
    } else if (balance == stored) {
        // A good balance clears the memory, so the same bad value is logged again if it returns
        // later.
        loggedOutOfRange_ = 0;
    }
    return balance;
}

int32_t ScoreManager::AddCurrentCurrency(int32_t addedAmount) {
    const int32_t balance = BoundedSum(GetCurrentCurrency(), addedAmount);
    SetCurrentCurrency(balance);
    return balance;
}

int32_t ScoreManager::AddCurrentCurrencyWithoutFlush(int32_t addedAmount) {
    const int32_t balance = BoundedSum(GetCurrentCurrency(), addedAmount);
    Platform::Store().writeInt(KEY_CURRENTCURRENCY, balance);
    return balance;
}

int32_t ScoreManager::AddCurrencyForStars(int32_t numberOfStars) {
    // The product is bounded while still 64 bits wide, before it narrows to the int32_t parameter;
    // a negative product adds 0.
    return AddCurrentCurrency(BoundedSum(int64_t{numberOfStars} * Configuration::RewardStar, 0));
}

int32_t ScoreManager::AddCurrencyForRewardedVideo() { return AddCurrentCurrency(Configuration::CoinsForVideo); }

}  // namespace wordfill
