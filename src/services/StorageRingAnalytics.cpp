/*
 * Keeps the latest event lines as one newline-separated text in key-value storage. ReportEvent
 * builds and shows the line before it touches the storage, then splits the stored text, adds the
 * line at the end, drops the oldest from the front and writes the whole text back.
 */
#include "services/StorageRingAnalytics.h"

#include <deque>
#include <sstream>

#include "platform/Log.h"
#include "services/JsonLinesAnalytics.h"

namespace wordfill {

// A capacity of 0 is raised to 1, so the ring has room for the line just reported.
StorageRingAnalytics::StorageRingAnalytics(TextStorage& storage, std::function<double()> gameSeconds,
                                           std::function<void(const std::string&)> showLine, size_t capacity)
    : storage_(storage),
      gameSeconds_(std::move(gameSeconds)),
      showLine_(std::move(showLine)),
      capacity_(capacity == 0 ? 1 : capacity) {}

int32_t StorageRingAnalytics::ReportEvent(const std::string& eventName, const std::string& parameterName,
                                          const AnalyticsValue& value) {
    const double seconds = gameSeconds_ ? gameSeconds_() : 0.0;
    // The number counts per object, so lines from other tabs or earlier runs can carry the same
    // "seq".
    const std::string line = JsonLinesAnalytics::EventLine(++sequence_, seconds, eventName, parameterName, value);
    if (showLine_) showLine_(line);

    // The ring is read again at every event, so lines another tab of the game wrote stay in it.
    std::deque<std::string> lines;
    if (storage_.Available()) {
        std::istringstream kept(storage_.Get(kRingKey).value_or(""));
        for (std::string old; std::getline(kept, old);) {
            if (!old.empty()) lines.push_back(std::move(old));
        }
    }
    // With 200 lines stored and a capacity of 200, this makes 201 and the oldest one goes.
    lines.push_back(line);
    while (lines.size() > capacity_) lines.pop_front();
    std::string ring;
    for (const std::string& kept : lines) ring += kept + "\n";

    if (!storage_.Available() || !storage_.Set(kRingKey, ring)) {
        if (!reportedFailure_) Log("analytics: the browser's storage did not keep the event lines");
        reportedFailure_ = true;
        return 1;
    }
    reportedFailure_ = false;
    return 0;
}

}  // namespace wordfill
