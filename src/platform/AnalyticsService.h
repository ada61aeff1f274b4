#pragma once

#include <cstdint>
#include <string>

namespace wordfill {

// The outside analytics service: one named custom event with a one-entry parameter table. It
// answers with the service's result code (0: accepted).
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual int32_t ReportEvent(const std::string& eventName, const std::string& parameterName,
                                int32_t value) = 0;
};

// No analytics sink: every event is accepted and dropped.
class NullAnalyticsService : public AnalyticsService {
  public:
    int32_t ReportEvent(const std::string&, const std::string&, int32_t) override { return 0; }
    static NullAnalyticsService& Instance() {
        static NullAnalyticsService none;
        return none;
    }
};

}  // namespace wordfill
