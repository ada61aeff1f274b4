#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "platform/AnalyticsService.h"

namespace wordfill {

// The companion of the controller that turns the game's reports into custom events of the
// analytics service and keeps, in the store, the per-range hint and video counters that the
// milestone reports need. Reporting never changes the game.
class AnalyticsManager : public Cloneable<AnalyticsManager> {
  public:
    enum class AnalyticsEventType : int32_t {
        LevelCompleted = 0,
        NumberOfHintsUsedLevel_12 = 1,
        NumberOfHintsUsedLevel_13_30 = 2,
        NumberOfHintsUsedAtLevel_31_60 = 3,
        NumberOfHintsUsedAtLevel_61_90 = 4,
        NumberOfHintsUsedAtLevel_91_120 = 5,
        NumberOfRewardedAdsSeen_12 = 6,
        NumberOfRewardedAdsSeen_13_30 = 7,
        NumberOfRewardedAdsSeen_31_60 = 8,
        NumberOfRewardedAdsSeen_61_90 = 9,
        NumberOfRewardedAdsSeen_91_120 = 10,
        NumberOfHintsUsed = 16,
        RewardedAdOrvex = 17,
        NumberOfRewardedOrvexAdsSeen = 18,
        RewardedAdGoogle = 19,
        NumberOfRewardedGoogleAdsSeen = 20,
        HintUsed = 25,
        StoppedMusic = 26,
        StartedMusic = 27,
        StoppedSound = 28,
        StartedSound = 29,
        ChangedSkin = 30,
        Played5Levels = 31,
        Played10Levels = 32,
        Played25Levels = 33,
        Played50Levels = 34,
        Played100Levels = 35,
        Played250Levels = 36,
        Played500Levels = 37,
        Played750Levels = 38,
        Played1000Levels = 39,
        Played2000Levels = 40,
        Played5000Levels = 41,
        Played10000Levels = 42,
    };

    static constexpr const char* KEY_DID_USE_HINT = "pl_did_use_hint";

    // Where events go; none: the platform's analytics service (or none at all).
    AnalyticsService* service = nullptr;

    // The event name sent for the member ("unknown" for the counters and any other value).
    static std::string EventName(AnalyticsEventType eventType);
    // The member's own name, for the log ("unknown" outside the table).
    static std::string MemberName(AnalyticsEventType eventType);
    // The duration class 1-9 of a level's whole seconds, and the event that carries it.
    static int32_t DurationClass(int64_t levelSeconds);
    static std::string DurationEventName(int32_t levelNumber);
    // The store key of a counter ("stat_hints" or "stat_video") for the level, or none from 120 on.
    static std::optional<std::string> CounterKey(const std::string& prefix, int32_t levelNumber);

    void ReportEvent(AnalyticsEventType eventType, const AnalyticsValue& value);
    // Nothing for an empty name; the service's answer is not looked at.
    void ReportEventWithEventName(const std::string& eventName, const AnalyticsValue& value);
    // `levelTime` is the level's whole seconds, or -1 when it was not measured.
    void CompletedALevel(int32_t levelNumber, int32_t totalCoins, int64_t levelTime);
    void UsedAHint(int32_t levelNumber);
    void WatchedRewardedVideo(int32_t levelNumber);

  private:
    AnalyticsService& Service() const;
    static void CountInRange(const std::string& prefix, int32_t levelNumber);
};

using AnalyticsEventType = AnalyticsManager::AnalyticsEventType;

}  // namespace wordfill
