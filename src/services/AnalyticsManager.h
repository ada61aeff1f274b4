#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "platform/AnalyticsService.h"

namespace wordfill {

// The companion of the controller that turns the game's reports into custom events of the
// analytics service. Reporting never changes the game.
class AnalyticsManager : public Cloneable<AnalyticsManager> {
  public:
    // Where events go; never null (no sink: events are dropped).
    AnalyticsService* service = &NullAnalyticsService::Instance();

    // One custom event named `eventName` whose single parameter, named after the event, is `value`.
    void ReportEventWithEventName(const std::string& eventName, int32_t value);
};

}  // namespace wordfill
