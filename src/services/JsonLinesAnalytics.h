#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/AnalyticsService.h"

namespace wordfill {

// The desktop edition's analytics service: every event becomes one JSON object on its own line,
// appended to a file: {"seq":N,"time":T,"event":NAME,"parameters":{NAME:VALUE}} (the sequence
// number counts from 1 in each run; the time is game seconds). Each line is flushed as it is
// written. Past 1 MiB the file is moved aside once (FILE.1, replacing an older one) and a new
// one begun. The answer is 0 when the line was written and 1 when it could not be.
class JsonLinesAnalytics : public AnalyticsService {
  public:
    static constexpr uintmax_t kRotateBytes = 1024 * 1024;

    JsonLinesAnalytics(std::filesystem::path file, std::function<double()> gameSeconds);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    int32_t ReportEvent(const std::string& eventName, const std::string& parameterName,
                        const AnalyticsValue& value) override;

    const std::filesystem::path& File() const { return file_; }

    // One event as its JSON line, without the line end (the browser's analytics keeps the same lines).
    static std::string EventLine(int64_t sequence, double seconds, const std::string& eventName,
                                 const std::string& parameterName, const AnalyticsValue& value);

  private:
    bool EnsureOpen();
    void RotateIfFull();

    std::filesystem::path file_;
    std::function<double()> gameSeconds_;
    std::FILE* out_ = nullptr;
    uintmax_t bytes_ = 0;
    int64_t sequence_ = 0;
    bool reportedOpenFailure_ = false;
};

}  // namespace wordfill
