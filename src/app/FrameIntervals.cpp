/*
 * Condenses the intervals between shown frames into a few figures, and carries them through one
 * line of text: FrameIntervalsLine prints a summary and ParseFrameIntervalsLine reads it back. The
 * two agree only through the wording of the line.
 */
#include "app/FrameIntervals.h"

#include <cstdio>

namespace wordfill {
namespace {
// Must match the printed text word for word. It is a separate string because scanf takes no
// precision such as %.2f.
constexpr const char* kLineFormat =
    "timedemo: %lld frames shown, later than 16.7 / 25 / 33 ms: %lf / %lf / %lf %%; "
    "interval p50 %lf, p99 %lf, max %lf ms";
}  // namespace

FrameIntervalsSummary SummariseFrameIntervals(const FrameTimeFigures& intervals) {
    FrameIntervalsSummary summary;
    summary.frames = int64_t(intervals.Frames().size());
    const auto share = [&](double ms) {
        // Without frames the share is 0 instead of 0 / 0; 3 late frames of 200 give 1.5.
        return summary.frames == 0 ? 0.0 : 100.0 * double(intervals.Over(ms)) / double(summary.frames);
    };
    summary.over16_7Percent = share(16.7);
    summary.over25Percent = share(25.0);
    summary.over33Percent = share(33.0);
    summary.p50Ms = intervals.Percentile(0.5);
    summary.p99Ms = intervals.Percentile(0.99);
    summary.maxMs = intervals.Worst();
    return summary;
}

std::string FrameIntervalsLine(const FrameIntervalsSummary& summary) {
    char line[256];
    // Two decimals are kept, so 33.333 is read back as 33.33.
    std::snprintf(line, sizeof line,
                  "timedemo: %lld frames shown, later than 16.7 / 25 / 33 ms: %.2f / %.2f / %.2f %%; "
                  "interval p50 %.2f, p99 %.2f, max %.2f ms",
                  static_cast<long long>(summary.frames), summary.over16_7Percent, summary.over25Percent,
                  summary.over33Percent, summary.p50Ms, summary.p99Ms, summary.maxMs);
    return line;
}

std::optional<FrameIntervalsSummary> ParseFrameIntervalsLine(const std::string& line) {
    FrameIntervalsSummary summary;
    long long frames = 0;
    // Text in front of the marker, such as a log prefix, is skipped.
    const size_t at = line.find("timedemo: ");
    if (at == std::string::npos) return std::nullopt;
    const int read = std::sscanf(line.c_str() + at, kLineFormat, &frames, &summary.over16_7Percent,
                                 &summary.over25Percent, &summary.over33Percent, &summary.p50Ms, &summary.p99Ms,
                                 &summary.maxMs);
    // All seven numbers must be there; what follows the last one is not checked.
    if (read != 7 || frames < 0) return std::nullopt;
    summary.frames = frames;
    return summary;
}

}  // namespace wordfill
