// The desktop analytics file: one JSON object a line, escaped texts, the write-failure answer and
// the rotation past 1 MiB.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "services/JsonLinesAnalytics.h"

namespace wordfill::testing {
namespace {

namespace fs = std::filesystem;

class AnalyticsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("wordfill-analytics-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "analytics.jsonl";
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        SetLogSink({});
        fs::remove_all(folder);
    }
    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> logLines;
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

// The file is opened as the store opens its files: a link planted at its name or at the rotated
// name is never written through, what is no regular file is refused (once, in the log), and a new
// file is the player's alone.
TEST_F(AnalyticsFile, NeverWritesThroughAPlantedLinkAndCreatesPrivateFiles) {
    {
        JsonLinesAnalytics analytics(file, [] { return 0.0; });
        ASSERT_EQ(analytics.ReportEvent("e", "e", 1), 0);
    }
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    fs::remove(file);

    const fs::path outside = folder / "outside";
    std::ofstream(outside) << "not yours\n";
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* said;
    };
    const Case cases[] = {
        {"a link to a file", [&] { fs::create_symlink(outside, file); }, "link"},
        {"a dangling link", [&] { fs::create_symlink(folder / "nowhere", file); }, "link"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"a hard link", [&] { fs::create_hard_link(outside, file); }, "another name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        logLines.clear();
        JsonLinesAnalytics analytics(file, [] { return 0.0; });
        for (int i = 0; i < 20; ++i) EXPECT_NE(analytics.ReportEvent("e", "e", i), 0);
        EXPECT_EQ(Read(outside), "not yours\n");
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
        ASSERT_EQ(logLines.size(), 1u) << "a refusal is logged once";
        EXPECT_NE(logLines[0].find(c.said), std::string::npos) << logLines[0];
        fs::remove(file);
    }

    // The rotated name: a link there is replaced, not followed.
    fs::create_symlink(outside, folder / "analytics.jsonl.1");
    JsonLinesAnalytics analytics(file, [] { return 0.0; });
    const std::string padding(1000, 'p');
    for (int i = 0; i < 1100; ++i) ASSERT_EQ(analytics.ReportEvent("e", "e", padding), 0);
    EXPECT_FALSE(fs::is_symlink(folder / "analytics.jsonl.1"));
    EXPECT_EQ(Read(outside), "not yours\n");
}

// A failure is logged once, and the file is tried again only every few seconds of real time, not
// on every event; a full file that cannot be moved aside is never written past its cap.
TEST_F(AnalyticsFile, FailuresAreLoggedOnceRetriedNowAndThenAndTheCapHolds) {
    double now = 1000.0;
    const std::string padding(1000, 'p');
    {
        // The rotated name is taken by a folder with something in it: the rename fails.
        fs::create_directories(folder / "analytics.jsonl.1" / "inside");
        JsonLinesAnalytics analytics(
            file, [] { return 0.0; }, [&] { return now; });
        int written = 0;
        while (analytics.ReportEvent("e", "e", padding) == 0) ASSERT_LT(++written, 3000);
        const uintmax_t full = fs::file_size(file);
        EXPECT_GE(full, JsonLinesAnalytics::kRotateBytes);
        EXPECT_LT(full, JsonLinesAnalytics::kRotateBytes + 2000u);
        for (int i = 0; i < 3000; ++i) {
            EXPECT_NE(analytics.ReportEvent("e", "e", padding), 0);
            now += 0.01;  // 30 s of play
        }
        EXPECT_EQ(fs::file_size(file), full) << "nothing is written past the cap";
        EXPECT_EQ(logLines.size(), 1u) << "said once";
        EXPECT_NE(logLines.at(0).find("cannot be moved aside"), std::string::npos) << logLines[0];
        // Once the way is clear, the next try moves the file aside and goes on.
        fs::remove_all(folder / "analytics.jsonl.1");
        now += JsonLinesAnalytics::kRetrySeconds;
        EXPECT_EQ(analytics.ReportEvent("e", "e", 1), 0);
        EXPECT_EQ(fs::file_size(folder / "analytics.jsonl.1"), full);
        EXPECT_NE(logLines.back().find("works again"), std::string::npos);
    }
    fs::remove_all(folder);
    fs::create_directories(folder);

    // A full disk (a file size limit stands in for it): one line, and a try at most every few seconds.
    logLines.clear();
    JsonLinesAnalytics analytics(
        file, [] { return 0.0; }, [&] { return now; });
    ASSERT_EQ(analytics.ReportEvent("e", "e", 0), 0);
    const uintmax_t before = fs::file_size(file);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = old;
    limit.rlim_cur = before + 300;  // room for a short line, not for a padded one
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    int answeredFailure = 0;
    for (int i = 0; i < 4000; ++i) {
        answeredFailure += analytics.ReportEvent("e", "e", padding) != 0;
        now += 0.01;  // 40 s: about eight tries
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(answeredFailure, 4000);
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(fs::file_size(file), before) << "no torn line is left";
    now += JsonLinesAnalytics::kRetrySeconds;
    EXPECT_EQ(analytics.ReportEvent("e", "e", 1), 0);
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace wordfill::testing
