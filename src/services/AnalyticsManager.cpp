#include "services/AnalyticsManager.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace wordfill {
namespace {

struct EventNames {
    AnalyticsEventType type;
    const char* member;
    const char* eventName;
};

using T = AnalyticsEventType;
constexpr std::array kEvents{
    EventNames{T::LevelCompleted, "LevelCompleted", "LevelCompleted"},
    EventNames{T::NumberOfHintsUsedLevel_12, "NumberOfHintsUsedLevel_12", "unknown"},
    EventNames{T::NumberOfHintsUsedLevel_13_30, "NumberOfHintsUsedLevel_13_30", "unknown"},
    EventNames{T::NumberOfHintsUsedAtLevel_31_60, "NumberOfHintsUsedAtLevel_31_60", "unknown"},
    EventNames{T::NumberOfHintsUsedAtLevel_61_90, "NumberOfHintsUsedAtLevel_61_90", "unknown"},
    EventNames{T::NumberOfHintsUsedAtLevel_91_120, "NumberOfHintsUsedAtLevel_91_120", "unknown"},
    EventNames{T::NumberOfRewardedAdsSeen_12, "NumberOfRewardedAdsSeen_12", "unknown"},
    EventNames{T::NumberOfRewardedAdsSeen_13_30, "NumberOfRewardedAdsSeen_13_30", "unknown"},
    EventNames{T::NumberOfRewardedAdsSeen_31_60, "NumberOfRewardedAdsSeen_31_60", "unknown"},
    EventNames{T::NumberOfRewardedAdsSeen_61_90, "NumberOfRewardedAdsSeen_61_90", "unknown"},
    EventNames{T::NumberOfRewardedAdsSeen_91_120, "NumberOfRewardedAdsSeen_91_120", "unknown"},
    EventNames{T::NumberOfHintsUsed, "NumberOfHintsUsed", "NrHintsUsed"},
    EventNames{T::RewardedAdOrvex, "RewardedAdOrvex", "RewOrvexAd"},
    EventNames{T::NumberOfRewardedOrvexAdsSeen, "NumberOfRewardedOrvexAdsSeen", "NrRewOrvexAds"},
    EventNames{T::RewardedAdGoogle, "RewardedAdGoogle", "RewGoogleAd"},
    EventNames{T::NumberOfRewardedGoogleAdsSeen, "NumberOfRewardedGoogleAdsSeen", "NrRewGoogleAds"},
    EventNames{T::HintUsed, "HintUsed", "HintUsed"},
    EventNames{T::StoppedMusic, "StoppedMusic", "StoppedMusic"},
    EventNames{T::StartedMusic, "StartedMusic", "Startedmusic"},
    EventNames{T::StoppedSound, "StoppedSound", "Stoppedsound"},
    EventNames{T::StartedSound, "StartedSound", "Startedsound"},
    EventNames{T::ChangedSkin, "ChangedSkin", "Changedskin"},
    EventNames{T::Played5Levels, "Played5Levels", "Played5"},
    EventNames{T::Played10Levels, "Played10Levels", "Played10"},
    EventNames{T::Played25Levels, "Played25Levels", "Played25"},
    EventNames{T::Played50Levels, "Played50Levels", "Played50"},
    EventNames{T::Played100Levels, "Played100Levels", "Played100"},
    EventNames{T::Played250Levels, "Played250Levels", "Played250"},
    EventNames{T::Played500Levels, "Played500Levels", "Played500"},
    EventNames{T::Played750Levels, "Played750Levels", "Played750"},
    EventNames{T::Played1000Levels, "Played1000Levels", "Played1000"},
    EventNames{T::Played2000Levels, "Played2000Levels", "Played2000"},
    EventNames{T::Played5000Levels, "Played5000Levels", "Played5000"},
    EventNames{T::Played10000Levels, "Played10000Levels", "Played10000"},
};

const EventNames* Find(AnalyticsEventType type) {
    for (const auto& entry : kEvents) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

// The milestone reports: at the end of a range, its hint and video counters and the balance.
struct Milestone {
    int32_t level;
    const char* hintsEvent;
    const char* hintsKey;
    const char* videoEvent;
    const char* videoKey;
    const char* coinsEvent;
    bool coinsFirst;
};
constexpr std::array kMilestones{
    Milestone{12, "hints_1_12", "stat_hints_12", "video_1_12", "stat_video_12", "total_coins_12", true},
    Milestone{30, "hints_13_30", "stat_hints_30", "video_13_30", "stat_video_30", "total_coins_30", false},
    Milestone{60, "hints_31_60", "stat_hints_60", "video_31_60", "stat_video_60", "total_coins_60", false},
    Milestone{90, "hints_60_90", "stat_hints_90", "video_60_90", "stat_video_90", "total_coins_90", false},
    Milestone{120, "hints_90_120", "stat_hints_120", "video_90_120", "stat_video_120", "total_coins_120", false},
};

}  // namespace

std::string AnalyticsManager::EventName(AnalyticsEventType eventType) {
    const EventNames* entry = Find(eventType);
    return entry ? entry->eventName : "unknown";
}

std::string AnalyticsManager::MemberName(AnalyticsEventType eventType) {
    const EventNames* entry = Find(eventType);
    return entry ? entry->member : "unknown";
}

int32_t AnalyticsManager::DurationClass(int64_t levelSeconds) {
    constexpr std::array<int64_t, 8> kUpperBounds{30, 60, 90, 120, 150, 180, 240, 300};
    for (size_t i = 0; i < kUpperBounds.size(); ++i) {
        if (levelSeconds < kUpperBounds[i]) return static_cast<int32_t>(i) + 1;
    }
    return 9;
}

std::string AnalyticsManager::DurationEventName(int32_t levelNumber) {
    if (levelNumber <= 11) return "dur0-12";
    if (levelNumber <= 19) return "dur13-20";
    if (levelNumber <= 39) return "dur20-40";
    if (levelNumber <= 59) return "dur40-60";
    return "dur60plus";
}

std::optional<std::string> AnalyticsManager::CounterKey(const std::string& prefix, int32_t levelNumber) {
    if (levelNumber < 13) return prefix + "_12";
    if (levelNumber < 30) return prefix + "_30";
    if (levelNumber < 60) return prefix + "_60";
    if (levelNumber < 90) return prefix + "_90";
    if (levelNumber < 120) return prefix + "_120";
    return std::nullopt;
}

AnalyticsService& AnalyticsManager::Service() const { return service ? *service : Platform::Analytics(); }

void AnalyticsManager::ReportEvent(AnalyticsEventType eventType, const AnalyticsValue& value) {
    const std::string name = EventName(eventType);
    Log("SEND ANALYTICS " + MemberName(eventType) + AnalyticsValueText(value));
    const int32_t result = Service().ReportEvent(name, name, value);
    Log("analytics result " + std::to_string(result));
}

void AnalyticsManager::ReportEventWithEventName(const std::string& eventName, const AnalyticsValue& value) {
    if (eventName.empty()) return;
    Log("SEND ANALYTICS " + eventName + " " + AnalyticsValueText(value));
    Service().ReportEvent(eventName, eventName, value);
}

void AnalyticsManager::CompletedALevel(int32_t levelNumber, int32_t totalCoins, int64_t levelTime) {
    if (levelTime != -1) ReportEventWithEventName(DurationEventName(levelNumber), DurationClass(levelTime));
    auto& store = Platform::Store();
    for (const Milestone& m : kMilestones) {
        if (m.level != levelNumber) continue;
        if (m.coinsFirst) ReportEventWithEventName(m.coinsEvent, totalCoins);
        ReportEventWithEventName(m.hintsEvent, store.readInt(m.hintsKey));
        ReportEventWithEventName(m.videoEvent, store.readInt(m.videoKey));
        if (!m.coinsFirst) ReportEventWithEventName(m.coinsEvent, totalCoins);
    }
}

void AnalyticsManager::CountInRange(const std::string& prefix, int32_t levelNumber) {
    auto& store = Platform::Store();
    const auto key = CounterKey(prefix, levelNumber);
    if (!key) {
        store.flush();
        return;
    }
    // A counter at the top of its range stays there instead of wrapping round.
    const int32_t count = store.readInt(*key);
    store.writeInt(*key, count < INT32_MAX ? count + 1 : count);
    store.flush();
}

void AnalyticsManager::UsedAHint(int32_t levelNumber) {
    auto& store = Platform::Store();
    if (!store.contains(KEY_DID_USE_HINT)) {
        store.writeText(KEY_DID_USE_HINT, "yes");
        store.flush();
        ReportEventWithEventName("first_hint", levelNumber);
    }
    CountInRange("stat_hints", levelNumber);
}

void AnalyticsManager::WatchedRewardedVideo(int32_t levelNumber) { CountInRange("stat_video", levelNumber); }

}  // namespace wordfill
