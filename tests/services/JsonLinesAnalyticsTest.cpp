// The desktop analytics file: one JSON object a line, escaped texts, the write-failure answer and
// the rotation past 1 MiB.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "services/JsonLinesAnalytics.h"

namespace wordfill::testing {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder and a path for the analytics file. The tests report events
// through JsonLinesAnalytics and read the file back as JSON, or look at the sizes and number of
// files when rotation is the subject.
class AnalyticsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("wordfill-analytics-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "analytics.jsonl";
    }
    void TearDown() override { fs::remove_all(folder); }
    // Each line is parsed by itself, and the parser throws on anything that is not complete JSON,
    // so a cut line or an unescaped line break fails the test.
    std::vector<nlohmann::json> Lines(const fs::path& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    fs::path folder;
    fs::path file;
};

TEST_F(AnalyticsFile, EachEventIsOneLineWithItsNumberTimeNameAndParameter) {
    double time = 12.3456;
    {
        // The inner block ends this service before the file is opened by a second one further
        // down.
        JsonLinesAnalytics analytics(file, [&] { return time; });
        EXPECT_EQ(analytics.ReportEvent("LevelCompleted", "LevelCompleted", 7), 0);
        time = 20.0;
        EXPECT_EQ(analytics.ReportEvent("RewardedVideoWatch", "RewardedVideoWatch", std::string("shop")), 0);
        // The name holds a quote, a line break and a backslash, which must be escaped to keep the
        // event on one line. The byte FF cannot occur in UTF-8.
        EXPECT_EQ(analytics.ReportEvent("odd \"name\"\n\\", "odd \"name\"\n\\", std::string("\xFF\x01 text")), 0);
        EXPECT_EQ(analytics.ReportEvent("Flag", "Flag", true), 0);
        // Lines are in the file at once, before the service goes away.
        EXPECT_EQ(Lines(file).size(), 4u);
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    // Numbering starts at 1, and the time 12.3456 is rounded to three decimals, giving 12.346.
    EXPECT_EQ(lines[0], nlohmann::json::parse(
                            R"({"seq":1,"time":12.346,"event":"LevelCompleted","parameters":{"LevelCompleted":7}})"));
    EXPECT_EQ(lines[1]["seq"], 2);
    EXPECT_EQ(lines[1]["time"], 20.0);
    EXPECT_EQ(lines[1]["parameters"]["RewardedVideoWatch"], "shop");
    EXPECT_EQ(lines[2]["event"], "odd \"name\"\n\\");
    // The invalid byte was replaced by U+FFFD, whose UTF-8 form is EF BF BD, while the control
    // character 01 came through unchanged.
    EXPECT_EQ(lines[2]["parameters"]["odd \"name\"\n\\"], "\xEF\xBF\xBD\x01 text");
    EXPECT_EQ(lines[3]["parameters"]["Flag"], true);
    // A second run appends after the first.
    JsonLinesAnalytics again(file, [] { return 0.0; });
    // Opening an existing file must not empty it: four lines from the first service and one from
    // this make five.
    EXPECT_EQ(again.ReportEvent("LevelCompleted", "LevelCompleted", 8), 0);
    EXPECT_EQ(Lines(file).size(), 5u);
}

TEST_F(AnalyticsFile, AFileThatCannotBeWrittenAnswersWithAFailureCode) {
    JsonLinesAnalytics analytics(folder / "no-such-folder" / "analytics.jsonl", [] { return 0.0; });
    EXPECT_NE(analytics.ReportEvent("LevelCompleted", "LevelCompleted", 1), 0);
    // The missing folder is not created, and the second call must fail as well; one failure does
    // not turn later ones into a success.
    EXPECT_NE(analytics.ReportEvent("LevelCompleted", "LevelCompleted", 2), 0);
    // On Linux /dev/full can be opened but every write to it fails for lack of space, so this
    // covers a failure after a successful open. Systems without it skip the step.
    if (fs::exists("/dev/full")) {
        JsonLinesAnalytics full("/dev/full", [] { return 0.0; });
        EXPECT_NE(full.ReportEvent("LevelCompleted", "LevelCompleted", 1), 0);
    }
}

TEST_F(AnalyticsFile, PastOneMebibyteTheFileIsMovedAsideOnce) {
    JsonLinesAnalytics analytics(file, [] { return 1.0; });
    const std::string padding(1000, 'p');
    int written = 0;
    // The aside file appearing is the sign of a rotation. Each line is a little over 1000 bytes,
    // so about a thousand events are needed, and the limit of 3000 ends the loop if no rotation
    // ever happens.
    while (!fs::exists(folder / "analytics.jsonl.1")) {
        ASSERT_EQ(analytics.ReportEvent("e", "e", padding), 0);
        ASSERT_LT(++written, 3000);
    }
    EXPECT_GE(fs::file_size(folder / "analytics.jsonl.1"), JsonLinesAnalytics::kRotateBytes);
    // Two such lines would exceed 2000 bytes, so the new file holds at most the one event written
    // around the move.
    EXPECT_LT(fs::file_size(file), 2000u);
    // The next rotation replaces the old aside file; there are never more than two.
    for (int i = 0; i < written + 5; ++i) ASSERT_EQ(analytics.ReportEvent("e", "e", padding), 0);
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2u);
    // The extra 2000 bytes leave room for a line that carries the file past the limit.
    EXPECT_LE(fs::file_size(file), JsonLinesAnalytics::kRotateBytes + 2000u);
}

}  // namespace
}  // namespace wordfill::testing
