#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace wordfill {

// The one value of an analytics event: a number, a text or a yes/no.
using AnalyticsValue = std::variant<int32_t, std::string, bool>;

// The outside analytics service: one named custom event with a one-entry parameter table. It
// answers with the service's result code (0: accepted).
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual int32_t ReportEvent(const std::string& eventName, const std::string& parameterName,
                                const AnalyticsValue& value) = 0;
};

// No analytics sink: every event is accepted and dropped.
class NullAnalyticsService : public AnalyticsService {
  public:
    int32_t ReportEvent(const std::string&, const std::string&, const AnalyticsValue&) override { return 0; }
    static NullAnalyticsService& Instance() {
        static NullAnalyticsService none;
        return none;
    }
};

// The value as the log shows it.
inline std::string AnalyticsValueText(const AnalyticsValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::get<std::string>(value);
}

}  // namespace wordfill
