#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/FrameTimeFigures.h"
#include "app/FrameTimePlot.h"

namespace wordfill {
namespace {

// 100 frames of 1..100 ms: every order statistic and threshold can be told by hand.
FrameTimeFigures OneToAHundred() {
    FrameTimeFigures figures;
    for (int ms = 100; ms >= 1; --ms) figures.Add(double(ms), ms % 10 == 0);
    return figures;
}

TEST(FrameTimeFiguresTest, PercentilesAreNearestRankOverTheFrameTimes) {
    const FrameTimeFigures figures = OneToAHundred();
    struct Case {
        double p;
        double ms;
    };
    for (const Case& c :
         {Case{0.5, 50}, Case{0.9, 90}, Case{0.99, 99}, Case{1.0, 100}, Case{0.0, 1}, Case{0.001, 1}})
        EXPECT_EQ(figures.Percentile(c.p), c.ms) << c.p;
    EXPECT_EQ(figures.Worst(), 100.0);
    EXPECT_EQ(FrameTimeFigures().Percentile(0.5), 0.0);
    EXPECT_EQ(FrameTimeFigures().Worst(), 0.0);
}

TEST(FrameTimeFiguresTest, CountsFramesOverEachMarkAndTheRasterisingOnes) {
    FrameTimeFigures figures;
    for (const double ms : {16.7, 16.71, 25.0, 25.01, 33.0, 33.5, 2.0}) figures.Add(ms, ms > 30.0);
    EXPECT_EQ(figures.Over(16.7), 5);
    EXPECT_EQ(figures.Over(25.0), 3);
    EXPECT_EQ(figures.Over(33.0), 1);
    EXPECT_EQ(figures.Rasterising(), 2);
}

// The line is what scripts and bug reports read: exactly these keys, in this order, as numbers.
TEST(FrameTimeFiguresTest, TheJsonLineHasTheKeysInOrder) {
    const std::string line = OneToAHundred().JsonLine(0.5404);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto json = nlohmann::ordered_json::parse(line);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_number()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"frames", "p50_ms", "p90_ms", "p99_ms", "max_ms", "over_16_7",
                                              "over_25", "over_33", "rasterising_frames", "copy_ms"}));
    EXPECT_EQ(json["frames"], 100);
    EXPECT_EQ(json["p50_ms"], 50.0);
    EXPECT_EQ(json["p90_ms"], 90.0);
    EXPECT_EQ(json["p99_ms"], 99.0);
    EXPECT_EQ(json["max_ms"], 100.0);
    EXPECT_EQ(json["over_16_7"], 84);
    EXPECT_EQ(json["over_25"], 75);
    EXPECT_EQ(json["over_33"], 67);
    EXPECT_EQ(json["rasterising_frames"], 10);
    EXPECT_DOUBLE_EQ(json["copy_ms"].get<double>(), 0.54);
}

// A column per frame, as tall as its time, coloured by the mark it passed.
TEST(FrameTimePlotTest, DrawsAColumnPerFrameColouredByItsTime) {
    FrameTimeFigures figures;
    for (int i = 0; i < 400; ++i) figures.Add(i == 100 ? 40.0 : i == 200 ? 20.0 : 5.0, false);
    const PixelImage plot = PlotFrameTimes(figures);
    ASSERT_EQ(plot.height, 400);
    ASSERT_GE(plot.width, 400);
    const int bottom = plot.height - 12;
    const auto rgb = [&](int x, int y) { return plot.At(x, y) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(10 + 100, bottom), 0xE5484Du) << "a frame over 33 ms is red";
    EXPECT_EQ(rgb(10 + 200, bottom), 0xF5A524u) << "a frame over 16.7 ms is amber";
    EXPECT_EQ(rgb(10 + 50, bottom), 0x3FB950u) << "a frame within the budget is green";
    // The slow frame's column reaches higher than a quick one's (its topmost pixel of its colour;
    // the marks cross the columns).
    const auto top = [&](int x, uint32_t colour) {
        for (int y = 0; y < plot.height; ++y)
            if (rgb(x, y) == colour) return y;
        return plot.height;
    };
    EXPECT_LT(top(10 + 100, 0xE5484Du), top(10 + 50, 0x3FB950u) - 100);
    // A demo longer than the picture's columns keeps its slowest frame in view.
    FrameTimeFigures longDemo;
    for (int i = 0; i < 20000; ++i) longDemo.Add(i == 12345 ? 50.0 : 3.0, false);
    const PixelImage wide = PlotFrameTimes(longDemo);
    EXPECT_LE(wide.width, 3600 + 20);
    bool red = false;
    for (int x = 0; x < wide.width; ++x) red = red || (wide.At(x, bottom) & 0xFFFFFFu) == 0xE5484Du;
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace wordfill
