#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/AnalyticsService.h"
#include "platform/TextStorage.h"

namespace wordfill {

// The browser edition's analytics service: every event becomes the same JSON line as on desktop
// (see JsonLinesAnalytics), handed to `showLine` (the browser's console) and kept in a ring of the
// last kCapacity lines under one storage key, oldest first, one line each. The answer is 0 when
// the ring was written and 1 when the storage is missing or refused it (the line was shown all
// the same; the refusal is logged once until a write succeeds again).
class StorageRingAnalytics : public AnalyticsService {
  public:
    static constexpr size_t kCapacity = 200;
    static constexpr const char* kRingKey = "wordfill.analytics";

    StorageRingAnalytics(TextStorage& storage, std::function<double()> gameSeconds,
                         std::function<void(const std::string&)> showLine, size_t capacity = kCapacity);

    int32_t ReportEvent(const std::string& eventName, const std::string& parameterName,
                        const AnalyticsValue& value) override;

  private:
    TextStorage& storage_;
    std::function<double()> gameSeconds_;
    std::function<void(const std::string&)> showLine_;
    size_t capacity_;
    int64_t sequence_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace wordfill
