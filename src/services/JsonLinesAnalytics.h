#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/AnalyticsService.h"

namespace wordfill {

// The desktop edition's analytics service: every event becomes one JSON object on its own line,
// appended to a file: {"seq":N,"time":T,"event":NAME,"parameters":{NAME:VALUE}} (the sequence
// number counts from 1 in each run; the time is game seconds). Each line is written as it comes.
// Past 1 MiB the file is moved aside once (FILE.1, replacing an older one) and a new one begun.
// The answer is 0 when the line was written and 1 when it could not be.
//
// The file lives in a folder others may write in, so it is opened as the store opens its files: no
// link at its name is followed, only a regular file of this user's with no other name is written
// to, and a new file is readable by this user only. When something goes wrong (a refused or
// unopenable file, a full disk, a rotation that fails) it is logged once, events are dropped, and
// the file is tried again at most every kRetrySeconds of real time; a file that reached 1 MiB and
// cannot be moved aside gets nothing more.
class JsonLinesAnalytics : public AnalyticsService {
  public:
    static constexpr uintmax_t kRotateBytes = 1024 * 1024;
    static constexpr double kRetrySeconds = 5.0;

    // `realSeconds` is a monotonic clock in seconds (the steady clock unless a test gives one).
    JsonLinesAnalytics(std::filesystem::path file, std::function<double()> gameSeconds,
                       std::function<double()> realSeconds = {});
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
    // The problem, or empty when the file is open and ready for a line.
    std::string EnsureOpen();
    std::string RotateIfFull();
    std::string Append(const std::string& text);
    void Close();
    void Failed(const std::string& problem);

    std::filesystem::path file_;
    std::function<double()> gameSeconds_;
    std::function<double()> realSeconds_;
    int fd_ = -1;
    uintmax_t bytes_ = 0;
    int64_t sequence_ = 0;
    // Set while failing: when the file was last tried, so that it is tried again only now and then.
    std::optional<double> failedAt_;
};

}  // namespace wordfill
