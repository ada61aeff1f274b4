/*
 * Checks how text from the command line becomes settings, through ParseDeviceSpec for a single
 * screen description and ParseCommandLine for a whole argument list. The first returns an optional
 * and explains a refusal through its error parameter; the second returns the options together with
 * a list of errors. Accepted input is compared field by field, while refused input runs through
 * tables of cases. The argument lists start at the first flag, without a program name.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace wordfill {
namespace {

// The platform suffix is optional and its absence means Android, as the first case shows. The
// density may have a fraction; 320.5 has an exact float value, so comparing for equality is sound.
TEST(DeviceSpecTest, ReadsSizeDensityAndPlatform) {
    struct Case {
        const char* text;
        DeviceSpec expected;
    };
    const std::vector<Case> cases = {
        {"1080x1920@420", {1080, 1920, 420.0f, PlatformKind::Android}},
        {"1536x2048@264:ios", {1536, 2048, 264.0f, PlatformKind::IOS}},
        {"720x1280@320.5:android", {720, 1280, 320.5f, PlatformKind::Android}},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto spec = ParseDeviceSpec(c.text, error);
        // ASSERT rather than EXPECT, because the next line dereferences the optional. A failure
        // here leaves the whole test, so later cases are not tried.
        ASSERT_TRUE(spec.has_value()) << c.text << ": " << error;
        EXPECT_EQ(*spec, c.expected) << c.text;
    }
}

// The refused texts cover missing parts, stray spaces and signs, an unknown or empty platform, and
// sizes or densities out of range. "nan" deserves its own case: every ordered comparison with NaN
// is false, so a check written as "too small or too large" would let it through.
TEST(DeviceSpecTest, RefusesMalformedAndImplausibleScreens) {
    for (const char* text : {"", "1080x1920", "1080@420", "1080x@420", "x1920@420", "1080x1920@",
                             "1080x1920@420:win", "1080 x1920@420", "-1080x1920@420", "10x10@420",
                             "9000x1920@420", "1080x1920@0", "1080x1920@nan", "1080x1920@420:"}) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // check that a refusal is explained.
        std::string error;
        EXPECT_FALSE(ParseDeviceSpec(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(CommandLineTest, ReadsEveryFlag) {
    const auto result =
        ParseCommandLine({"--data-dir", "/tmp/w", "--device", "1536x2048@264:ios", "--screenshot", "out.png",
                          "--at", "2.5", "--input", "taps.txt", "--seed", "7", "--log-fps", "--autoplay"});
    // The text after << is evaluated only when the assertion fails, so front() is never called on
    // an empty list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const AppOptions& o = result.options;
    EXPECT_EQ(o.dataDir, "/tmp/w");
    ASSERT_TRUE(o.device.has_value());
    EXPECT_EQ(o.device->platform, PlatformKind::IOS);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.screenshotAtSeconds, 2.5);
    EXPECT_EQ(o.inputScriptPath, "taps.txt");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.logFps);
    EXPECT_TRUE(o.autoplay);
    EXPECT_FALSE(o.showHelp);
}

// The first-frame run is accepted along with a screen, a data folder, a seed and a picture path.
// The table in ReportsEachProblem holds the flags it refuses.
TEST(CommandLineTest, TheFirstFrameRunTakesTheScreenTheFolderAndTheSeed) {
    const auto result = ParseCommandLine(
        {"--exit-after-first-frame", "--device", "720x1280@320", "--data-dir", "/tmp/w", "--seed", "3",
         "--first-frame-png", "first.png"});
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_TRUE(result.options.exitAfterFirstFrame);
    EXPECT_EQ(result.options.firstFramePath, "first.png");
    EXPECT_EQ(result.options.device->widthPixels, 720);
    EXPECT_FALSE(ParseCommandLine({}).options.exitAfterFirstFrame);
}

TEST(CommandLineTest, TheTimedemoTakesItsTimeTheWindowThePlotTheScreenAndTheSeed) {
    const auto result = ParseCommandLine(
        {"--timedemo", "12.5", "--window", "--plot", "frames.png", "--device", "720x1280@320", "--seed", "4"});
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_EQ(result.options.timedemoSeconds, 12.5);
    EXPECT_TRUE(result.options.timedemoWindow);
    EXPECT_EQ(result.options.plotPath, "frames.png");
    EXPECT_EQ(result.options.seed, 4u);
    // A second run without --window and --plot shows that neither is switched on by --timedemo
    // itself.
    const auto plain = ParseCommandLine({"--timedemo", "1"});
    ASSERT_TRUE(plain.errors.empty());
    EXPECT_FALSE(plain.options.timedemoWindow);
    EXPECT_FALSE(plain.options.plotPath.has_value());
    EXPECT_FALSE(ParseCommandLine({}).options.timedemoSeconds.has_value());
}

TEST(CommandLineTest, NoArgumentsMeansTheGameInAWindow) {
    const auto result = ParseCommandLine({});
    EXPECT_TRUE(result.errors.empty());
    EXPECT_FALSE(result.options.screenshotPath.has_value());
    EXPECT_FALSE(result.options.device.has_value());
}

// Each case passes if some reported error contains the expected words; further errors and their
// order do not matter.
TEST(CommandLineTest, ReportsEachProblem) {
    struct Case {
        std::vector<std::string> arguments;
        const char* mentions;
    };
    // The cases cover flags that need a partner, values that are missing or malformed, and flags
    // that exclude each other. The wording of an exclusion does not follow the order typed: with
    // --input first, the message still begins with --exit-after-first-frame. The timedemo's time
    // must be above 0 and finite, and 3601 is already too long.
    const std::vector<Case> cases = {
        {{"--screenshot", "a.png"}, "--screenshot needs --at"},
        {{"--at", "1"}, "--at needs --screenshot"},
        {{"--at"}, "--at needs a value"},
        {{"--screenshot", "a.png", "--at", "soon"}, "--at: expected seconds"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at: expected seconds"},
        {{"--device", "big"}, "--device: expected WIDTHxHEIGHT@DPI"},
        {{"--data-dir", ""}, "--data-dir: expected a folder"},
        {{"--seed", "-3"}, "--seed: expected a whole number"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"--exit-after-first-frame", "--screenshot", "a.png", "--at", "0"},
         "--exit-after-first-frame cannot go with --screenshot"},
        {{"--input", "taps.txt", "--exit-after-first-frame"}, "--exit-after-first-frame cannot go with --input"},
        {{"--exit-after-first-frame", "--autoplay"}, "--exit-after-first-frame cannot go with --autoplay"},
        {{"--first-frame-png", "a.png"}, "--first-frame-png needs --exit-after-first-frame"},
        {{"--exit-after-first-frame", "--first-frame-png"}, "--first-frame-png needs a value"},
        {{"--timedemo"}, "--timedemo needs a value"},
        {{"--timedemo", "0"}, "--timedemo: expected seconds"},
        {{"--timedemo", "-5"}, "--timedemo: expected seconds"},
        {{"--timedemo", "3601"}, "--timedemo: expected seconds"},
        {{"--timedemo", "inf"}, "--timedemo: expected seconds"},
        {{"--timedemo", "ten"}, "--timedemo: expected seconds"},
        {{"--window"}, "--window needs --timedemo"},
        {{"--plot", "f.png"}, "--plot needs --timedemo"},
        {{"--timedemo", "5", "--plot"}, "--plot needs a value"},
        {{"--timedemo", "5", "--screenshot", "a.png", "--at", "1"}, "--timedemo cannot go with --screenshot"},
        {{"--timedemo", "5", "--exit-after-first-frame"}, "--timedemo cannot go with --exit-after-first-frame"},
        {{"--timedemo", "5", "--input", "taps.txt"}, "--timedemo cannot go with --input"},
    };
    for (const auto& c : cases) {
        const auto result = ParseCommandLine(c.arguments);
        // Stops before the failure message below, which calls front() and needs at least one
        // error.
        ASSERT_FALSE(result.errors.empty()) << c.mentions;
        bool found = false;
        for (const auto& e : result.errors) found = found || e.find(c.mentions) != std::string::npos;
        EXPECT_TRUE(found) << "expected \"" << c.mentions << "\", got \"" << result.errors.front() << "\"";
    }
}

}  // namespace
}  // namespace wordfill
