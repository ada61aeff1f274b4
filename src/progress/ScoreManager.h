#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wordfill {

// The coin balance, kept only in the preference store and read anew on every query.
class ScoreManager {
public:
    static inline const std::string KEY_CURRENTCURRENCY = "key_curent_currency";
    static inline int32_t coinsNeededForHint = 60;
    // No coin sum goes past this balance; a stored balance outside 0 ... kCOINS_CEILING reads as the
    // nearest bound.
    static constexpr int32_t kCOINS_CEILING = 999'999'999;

    static ScoreManager& Instance();

    void Setup(bool isInitialLaunch);
    void SetCurrentCurrency(int32_t amount);
    int32_t GetCurrentCurrency() const;
    int32_t AddCurrentCurrency(int32_t addedAmount);
    // Writes the new balance without a flush, for a caller that flushes it together with what it
    // belongs to (a medal's coins go out with the level's completion).
    int32_t AddCurrentCurrencyWithoutFlush(int32_t addedAmount);
    int32_t AddCurrencyForStars(int32_t numberOfStars);
    int32_t AddCurrencyForRewardedVideo();
    int32_t CostForOneHint() const { return coinsNeededForHint; }
    bool HasCurrencyForHint() const { return GetCurrentCurrency() >= CostForOneHint(); }

private:
    ScoreManager();
    // The last out-of-range stored balance that was logged (0 is never out of range).
    mutable int32_t loggedOutOfRange_ = 0;
};

}  // namespace wordfill
