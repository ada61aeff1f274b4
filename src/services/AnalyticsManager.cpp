/*
 * Sends one event to the analytics service, with the event's name doubling as its parameter's
 * name, and logs the call and the result code.
 */
#include "services/AnalyticsManager.h"

#include "platform/Log.h"

namespace wordfill {

void AnalyticsManager::ReportEventWithEventName(const std::string& eventName, int32_t value) {
    Log("SEND ANALYTICS " + eventName + " " + std::to_string(value));
    AnalyticsService& sink = service ? *service : NullAnalyticsService::Instance();
    const int32_t result = sink.ReportEvent(eventName, eventName, value);
    Log("analytics result " + std::to_string(result));
}

}  // namespace wordfill
