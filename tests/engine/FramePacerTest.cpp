// The window's frame pacing on an injected clock: a display that holds the presents to its
// refresh, one that does not, and the change from one to the other, each played for a few
// hundred frames with frame work and sleeps that wake late, as on a busy machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/FramePacer.h"

namespace wordfill {
namespace {

constexpr double kPeriod = 1.0 / 60.0;
constexpr double kMs = 1e-3;

// How a present returns, after `flush` seconds of drawing: held to a refresh `refresh` seconds
// after the previous one, like a swap interval of 1 (0: not held at all); or, `queued`, on a grid
// of refreshes where a frame is shown at the first refresh after it was handed over and the
// present returns as soon as the frame before has been shown (one frame in the queue).
struct Display {
    double refresh = 0.0;
    double flush = 0.5 * kMs;
    bool queued = false;
    double lastSwap = -1.0;
    double lastShown = -1.0;

    double Present(double now) {
        double done = now + flush;
        if (refresh > 0.0 && queued) {
            const double handedOver = done;
            done = std::max(done, lastShown);
            const double refreshAfter = std::ceil(handedOver / refresh + 1e-9) * refresh;
            lastShown = std::max(refreshAfter, lastShown + refresh);
            return done;
        }
        if (refresh > 0.0 && lastSwap >= 0.0) done = std::max(done, lastSwap + refresh);
        lastSwap = done;
        return done;
    }
};

// The frame loop of the window on a fake clock: work, present, ask the pacer, wait.
struct Loop {
    FramePacer pacer;
    Display display;
    std::function<double(int)> work = [](int) { return 3 * kMs; };
    double sleepLate = 1.2 * kMs;  // every sleep of the OS wakes this late
    double now = 0.0;
    std::vector<double> starts, presents, waits;
    int frame = 0;

    explicit Loop(bool vsync, Display shown) : pacer(kPeriod, vsync), display(shown) {}

    void Run(int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            starts.push_back(now);
            now += work(frame);
            now = display.Present(now);
            presents.push_back(now);
            const double next = pacer.NextFrameStart(now);
            waits.push_back(next - now);
            WaitUntil(
                next, [this] { return now; },
                [this](double seconds) { now += seconds > 0.0 ? seconds + sleepLate : 0.01 * kMs; });
        }
    }
    std::vector<double> Intervals(size_t from = 1) const {
        std::vector<double> gaps;
        for (size_t i = std::max<size_t>(from, 1); i < presents.size(); ++i) gaps.push_back(presents[i] - presents[i - 1]);
        return gaps;
    }
};

double Longest(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }
double Shortest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// The display holds the rate: no frame waits on top of it, however the work varies up to nearly
// a refresh, so no frame misses one (the old fixed sleep after the present made frames of a
// 62.5 Hz X server miss theirs).
TEST(FramePacerTest, WhereTheDisplayPacesNoFrameWaitsOnTopOfIt) {
    struct Case {
        const char* name;
        double refresh;
        double maxWork;
        bool queued;
    };
    for (const Case& c : {Case{"60 Hz", kPeriod, 14 * kMs, false}, Case{"62.5 Hz (Xvfb)", 16 * kMs, 14 * kMs, false},
                          Case{"59.9 Hz", 1.0 / 59.9, 15 * kMs, false}, Case{"60 Hz queued", kPeriod, 14 * kMs, true},
                          Case{"62.5 Hz queued", 16 * kMs, 14 * kMs, true}}) {
        Display display{c.refresh};
        display.queued = c.queued;
        Loop loop(true, display);
        loop.work = [&](int frame) { return (1.0 + double((frame * 7) % 10) / 9.0 * (c.maxWork / kMs - 1.0)) * kMs; };
        loop.Run(600);
        EXPECT_TRUE(loop.pacer.DisplayPaces()) << c.name;
        EXPECT_EQ(Longest(loop.waits), 0.0) << c.name;
        // Queued, the first presents return before the queue fills.
        EXPECT_LE(Longest(loop.Intervals(3)), c.refresh + 1e-9) << c.name;
    }
}

// Without pacing by the display, frames begin on deadlines one period apart however late the
// sleeps wake: no drift over ten seconds, and the change to deadlines is found within a few
// frames even when vsync was granted.
TEST(FramePacerTest, WithoutPacingFramesBeginOnDeadlinesThatDoNotDrift) {
    for (const bool vsyncGranted : {false, true}) {
        for (const double late : {0.0, 0.3 * kMs, 1.2 * kMs}) {
            Loop loop(vsyncGranted, Display{0.0});
            loop.sleepLate = late;
            loop.Run(600);
            EXPECT_FALSE(loop.pacer.DisplayPaces());
            const size_t settled = FramePacer::kUnpacedFramesInARow + 1;
            const double first = loop.starts[settled];
            for (size_t i = settled; i < loop.starts.size(); ++i) {
                const double due = first + double(i - settled) * kPeriod;
                // Sleeps end a margin early and the rest is yields: a start is at most one yield off.
                ASSERT_GE(loop.starts[i], due - 0.011 * kMs) << i << " late " << late;
                ASSERT_LE(loop.starts[i], due + 0.011 * kMs) << i << " late " << late;
            }
        }
    }
}

// A long frame (a level's first) is followed at once by the next, and the cadence after it holds
// without frames hurried out back to back; one longer than two periods starts the count afresh.
TEST(FramePacerTest, AfterALongFrameTheCadenceResumesWithoutABurst) {
    for (const double longWork : {25 * kMs, 60 * kMs}) {
        Loop loop(false, Display{0.0});
        loop.work = [&](int frame) { return frame == 100 ? longWork : 3 * kMs; };
        loop.Run(200);
        // The frame after the long one waits for nothing.
        EXPECT_EQ(loop.waits[100], 0.0);
        const std::vector<double> intervals = loop.Intervals();
        const std::vector<double> after(intervals.begin() + 101, intervals.end());
        EXPECT_GE(Shortest(after), 3 * kMs + 0.5 * kMs - 1e-9) << longWork;
        EXPECT_LE(Longest(after), kPeriod + 3.5 * kMs) << longWork;
        // And from a few frames on, every frame is one period after the one before again.
        const std::vector<double> settled(intervals.begin() + 105, intervals.end());
        EXPECT_NEAR(Shortest(settled), kPeriod, 0.02 * kMs) << longWork;
        EXPECT_NEAR(Longest(settled), kPeriod, 0.02 * kMs) << longWork;
    }
}

// A fast display with vsync is held near the game's rate (as the fixed sleep did), not shown at
// 144 frames a second of 1/60 s steps.
TEST(FramePacerTest, AFastDisplayIsHeldNearTheGamesRate) {
    Loop loop(true, Display{1.0 / 144.0});
    loop.Run(600);
    const double seconds = loop.presents.back() - loop.presents[10];
    EXPECT_NEAR(double(loop.presents.size() - 11) / seconds, 60.0, 1.0);
    EXPECT_GE(Shortest(loop.Intervals(20)), 0.5 * kPeriod);
}

// The presents stop being held (a compositor hides the window without telling): the pacer goes
// over to deadlines within a few frames; after a pause it trusts the display again, and a display
// that paces keeps it there.
TEST(FramePacerTest, FindsOutWhenTheDisplayStopsPacingAndAsksAgainAfterAPause) {
    Loop loop(true, Display{kPeriod});
    loop.Run(60);
    EXPECT_TRUE(loop.pacer.DisplayPaces());
    loop.display.refresh = 0.0;
    loop.Run(FramePacer::kUnpacedFramesInARow);
    EXPECT_FALSE(loop.pacer.DisplayPaces());
    loop.Run(60);
    EXPECT_NEAR(loop.presents.back() - loop.presents[loop.presents.size() - 2], kPeriod, 0.02 * kMs);
    loop.pacer.Restart();
    loop.display.refresh = kPeriod;
    loop.now += 5.0;  // the time away
    loop.Run(60);
    EXPECT_TRUE(loop.pacer.DisplayPaces());
    EXPECT_EQ(Longest(std::vector<double>(loop.waits.end() - 59, loop.waits.end())), 0.0);
}

// The wait itself: sleeps end a margin before the deadline, so one that wakes late still wakes in
// time; the rest is yields; a deadline already past returns at once.
TEST(FramePacerTest, WaitingSleepsShortOfTheDeadlineThenYields) {
    struct Case {
        double wait;
        double sleepLate;
        int expectedSleeps;
    };
    for (const Case& c : {Case{10 * kMs, 0.9 * kMs, 1}, Case{10 * kMs, 0.0, 1}, Case{0.5 * kMs, 0.0, 0},
                          Case{-3 * kMs, 0.0, 0}}) {
        double now = 100.0;
        const double deadline = now + c.wait;
        int sleeps = 0, yields = 0;
        WaitUntil(
            deadline, [&] { return now; },
            [&](double seconds) {
                if (seconds > 0.0) {
                    ++sleeps;
                    now += seconds + c.sleepLate;
                } else {
                    ++yields;
                    now += 0.01 * kMs;
                }
            });
        EXPECT_EQ(sleeps, c.expectedSleeps) << c.wait;
        if (c.wait <= 0.0) {
            EXPECT_EQ(yields, 0);
            EXPECT_EQ(now, 100.0);
        } else {
            EXPECT_GE(now, deadline);
            EXPECT_LT(now, deadline + 0.011 * kMs) << c.wait;
        }
    }
}

}  // namespace
}  // namespace wordfill
