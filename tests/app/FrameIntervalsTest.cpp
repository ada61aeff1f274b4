#include <gtest/gtest.h>

#include "app/FrameIntervals.h"

namespace wordfill {
namespace {

// Intervals of a window that mostly keeps up: the shares count frames strictly later than each
// mark, and the line reads back to the same figures (a benchmark reads it from the timedemo).
TEST(FrameIntervalsTest, SharesOfLateFramesAndTheLineReadBack) {
    FrameTimeFigures intervals;
    for (int i = 0; i < 94; ++i) intervals.Add(16.0 + double(i % 5) * 0.1, false);
    for (const double ms : {16.7, 16.71, 25.0, 25.01, 33.0, 48.5}) intervals.Add(ms, false);
    const FrameIntervalsSummary summary = SummariseFrameIntervals(intervals);
    EXPECT_EQ(summary.frames, 100);
    EXPECT_DOUBLE_EQ(summary.over16_7Percent, 5.0);
    EXPECT_DOUBLE_EQ(summary.over25Percent, 3.0);
    EXPECT_DOUBLE_EQ(summary.over33Percent, 1.0);
    EXPECT_DOUBLE_EQ(summary.maxMs, 48.5);
    EXPECT_DOUBLE_EQ(summary.p99Ms, 33.0);

    const auto read = ParseFrameIntervalsLine("[12.5] " + FrameIntervalsLine(summary));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->frames, 100);
    EXPECT_DOUBLE_EQ(read->over16_7Percent, 5.0);
    EXPECT_DOUBLE_EQ(read->over25Percent, 3.0);
    EXPECT_DOUBLE_EQ(read->over33Percent, 1.0);
    EXPECT_DOUBLE_EQ(read->p50Ms, summary.p50Ms);
    EXPECT_DOUBLE_EQ(read->maxMs, 48.5);

    EXPECT_EQ(SummariseFrameIntervals(FrameTimeFigures()).frames, 0);
    EXPECT_EQ(SummariseFrameIntervals(FrameTimeFigures()).over25Percent, 0.0);
}

TEST(FrameIntervalsTest, OtherLinesAreNotReadAsIntervals) {
    for (const char* line : {"", "timedemo: stopped by a signal at 3.2 s; no figures",
                             "timedemo: 12 frames shown, later than 16.7 / 25 / 33 ms: 1 / 2 %",
                             "timedemo: -4 frames shown, later than 16.7 / 25 / 33 ms: 0 / 0 / 0 %; interval p50 1, "
                             "p99 1, max 1 ms",
                             "{\"frames\":10}"}) {
        EXPECT_FALSE(ParseFrameIntervalsLine(line).has_value()) << line;
    }
}

}  // namespace
}  // namespace wordfill
