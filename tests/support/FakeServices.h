/*
 * Keeps remote settings, analytics events and rating prompts in memory, so a test can run game
 * code without the real services. A test fills the public settings maps and calls Deliver() to
 * announce a change, then reads the recorded events and prompts back. All state is public and
 * lives as long as the object, so counts add up until a test clears them.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"
#include "platform/RatingPrompt.h"
#include "platform/RemoteSettingsService.h"

namespace wordfill::testing {

// Remote settings whose values a test sets; Deliver() is the service's update notification.
class MemoryRemoteSettings : public RemoteSettingsService {
  public:
    // Texts and integers are separate maps: a key set in one is still missing, and gives the
    // default, when asked for through the other getter.
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        const auto it = texts.find(key);
        return it == texts.end() ? defaultValue : it->second;
    }
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override {
        const auto it = integers.find(key);
        return it == integers.end() ? defaultValue : it->second;
    }
    void SetUpdatedHandler(std::function<void()> handler) override {
        onUpdated = std::move(handler);
        ++handlersSet;
    }
    // Values must be in the maps before this call, because the handler runs at once. With no
    // handler set it does nothing.
    void Deliver() {
        if (onUpdated) onUpdated();
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, int32_t> integers;
    std::function<void()> onUpdated;
    int handlersSet = 0;
};

// Remembers every analytics event as "name=parameter:value".
class RecordingAnalyticsService : public AnalyticsService {
  public:
    int32_t ReportEvent(const std::string& eventName, const std::string& parameterName,
                        const AnalyticsValue& value) override {
        events.push_back(eventName + "=" + parameterName + ":" + AnalyticsValueText(value));
        return answer;
    }
    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        // rfind from position 0 matches at the very start or not at all, so "Shop=" counts
        // "Shop=item:x" but not "MyShop=item:x". An empty prefix counts every event.
        for (const auto& e : events) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> events;
    int32_t answer = 0;
};

// Remembers the prompts asked for.
class RecordingRatingPrompt : public RatingPrompt {
  public:
    void Initialize(const std::string& storeAddress, bool preferInAppReviewOnIOS) override {
        address = storeAddress;
        prefersInAppReview = preferInAppReviewOnIOS;
    }
    void ShowNow(const RatingPromptTexts& texts) override { shown.push_back(texts); }
    std::string address;
    bool prefersInAppReview = false;
    std::vector<RatingPromptTexts> shown;
};

}  // namespace wordfill::testing
