#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/FrameTimeFigures.h"

namespace wordfill {

// How regularly a window showed its frames: the wall time between one frame's present and the
// next, summed up as the share of frames that came later than a display's refresh allows.
struct FrameIntervalsSummary {
    int64_t frames = 0;
    double over16_7Percent = 0.0;
    double over25Percent = 0.0;
    double over33Percent = 0.0;
    double p50Ms = 0.0;
    double p99Ms = 0.0;
    double maxMs = 0.0;
};

FrameIntervalsSummary SummariseFrameIntervals(const FrameTimeFigures& intervals);

// The summary as one log line ("timedemo: N frames shown, later than 16.7 / 25 / 33 ms: …"), and
// read back from such a line (a benchmark reads it from a timedemo's output); nullopt when `line`
// is not one.
std::string FrameIntervalsLine(const FrameIntervalsSummary& summary);
std::optional<FrameIntervalsSummary> ParseFrameIntervalsLine(const std::string& line);

}  // namespace wordfill
