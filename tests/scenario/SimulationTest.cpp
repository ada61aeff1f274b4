// The real wordfill-sim binary: a golden run, the coin economy over 35 levels, and resuming after
// being killed at random moments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// The -1 stands for a pipe that could not be opened or a process that did not exit normally, so a
// test expecting 0 or 2 fails in both cases.
struct SimRun {
    int exitCode = -1;
    std::string output;
    std::vector<nlohmann::json> events;
};

// Runs made within one test share dataDir, so a second Run picks up the store the first one left.
// Tests that need a fresh game in between must clear the directory themselves.
class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests running side by side out of each other's
        // stores. Clearing the path first removes what an earlier process with the same id may
        // have left.
        dataDir = fs::temp_directory_path() /
                  ("wordfill-sim-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
    }
    void TearDown() override { fs::remove_all(dataDir); }

    // The command goes through a shell, so quotes inside the arguments are taken off there. Only
    // standard output is captured, and each non-empty line of it has to be a JSON value: parse
    // throws on anything else and the test fails.
    SimRun Run(const std::string& arguments) {
        const std::string command = std::string(WORDFILL_SIM_PATH) + " --data-dir " + dataDir.string() + " " +
                                    arguments + " 2>/dev/null";
        SimRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
        // pclose waits for the process to end and returns a wait status, not the exit code, so the
        // code has to be unpacked from it.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) run.events.push_back(nlohmann::json::parse(line));
        }
        return run;
    }

    // Copies the events of one kind in the order they were printed. Each event must have an
    // "event" key, because operator[] on a const JSON object cannot add a missing one.
    static std::vector<nlohmann::json> Of(const SimRun& run, const std::string& kind) {
        std::vector<nlohmann::json> found;
        for (const auto& event : run.events) {
            if (event["event"] == kind) found.push_back(event);
        }
        return found;
    }

    fs::path dataDir;
};

TEST_F(SimulationTest, AFixedSeedPrintsTheCheckedInLog) {
    const SimRun run = Run("--levels 3 --seed 7 --hints 1 --mistakes");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const fs::path golden = fs::path(WORDFILL_GOLDEN_DIR) / "sim_seed7_levels3.jsonl";
    // With the variable set the output becomes the new golden log and the test is skipped rather
    // than passed, as nothing was compared. The exit code was checked above, so a failed run never
    // replaces the log.
    if (std::getenv("WORDFILL_UPDATE_GOLDEN")) {
        std::ofstream(golden) << run.output;
        GTEST_SKIP() << "golden log rewritten: " << golden;
    }
    std::ifstream file(golden);
    ASSERT_TRUE(file) << "missing golden log " << golden << " (run with WORDFILL_UPDATE_GOLDEN=1 to make it)";
    std::stringstream expected;
    expected << file.rdbuf();
    // The comparison is byte for byte, so a change in key order, number format or line ends fails
    // it as well as a change in play.
    EXPECT_EQ(run.output, expected.str());
}

// Shape cues and calm motion change looks only: a run with either stored logs the checked-in log,
// level times included, but for the stored option itself; and a longer run with mistakes (tiles
// sent home) and star bonuses logs with calm motion what it logs without.
TEST_F(SimulationTest, ShapeCuesAndCalmMotionLogWhatTheRunWithoutThemLogs) {
    std::ifstream file(fs::path(WORDFILL_GOLDEN_DIR) / "sim_seed7_levels3.jsonl");
    ASSERT_TRUE(file);
    std::vector<nlohmann::json> golden;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) golden.push_back(nlohmann::json::parse(line));
    }
    ASSERT_FALSE(golden.empty());
    const auto withOption = [&](const std::string& key, const std::string& arguments) {
        fs::remove_all(dataDir);
        if (!key.empty()) {
            FilePreferenceStore store(dataDir);
            store.writeInt(key, 1);
            store.flush();
        }
        SimRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        if (!key.empty() && !run.events.empty()) {
            EXPECT_EQ(run.events.back()["values"][key], 1) << key << " stays stored";
            run.events.back()["values"].erase(key);
        }
        return run.events;
    };
    for (const std::string key : {"shapes", "calmmotion"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(withOption(key, "--levels 3 --seed 7 --hints 1 --mistakes"), golden);
    }
    const std::string longer = "--levels 10 --seed 5 --hints 1 --mistakes";
    const auto plain = withOption("", longer);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(withOption("calmmotion", longer), plain);
}

TEST_F(SimulationTest, ThirtyFiveLevelsPayMedalsStarsAndHintsExactly) {
    const SimRun run = Run("--levels 35 --seed 3 --hints 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto completed = Of(run, "level_completed");
    ASSERT_EQ(completed.size(), 35u);
    std::vector<std::string> medals;
    int32_t medalCoins = 0;
    int32_t starCoins = 0;
    int32_t hints = 0;
    // The balance a new store starts with. The loop keeps this running figure, while the separate
    // totals serve the check against the store at the end.
    int32_t expected = 120;
    // A medal missing from this table makes at() throw, so an unexpected one fails the test. The
    // four expected medals come to 10 + 10 + 10 + 30 = 60 coins.
    const std::map<std::string, int32_t> medalValue = {{"bronze1", 10}, {"bronze2", 10}, {"bronze3", 10}, {"silver1", 30}};
    size_t next = 0;
    // Level by level the balance is the start coins plus medals plus star coins minus hints.
    for (const auto& event : run.events) {
        // Star coins are added as their words complete, so they are already in the expected
        // balance when the level's own event is compared.
        if (event["event"] == "word_completed") {
            starCoins += event["starCoins"].get<int32_t>();
            expected += event["starCoins"].get<int32_t>();
        }
        if (event["event"] != "level_completed") continue;
        EXPECT_EQ(event["number"], static_cast<int32_t>(next + 1));
        hints += event["hints"].get<int32_t>();
        // A hint costs 60 coins. Here the cost is taken off per level: two hints in a level lower
        // the expected balance by 120.
        expected -= 60 * event["hints"].get<int32_t>();
        if (!event["medal"].is_null()) {
            medals.push_back(event["medal"]);
            medalCoins += medalValue.at(event["medal"]);
            expected += medalValue.at(event["medal"]);
        }
        EXPECT_EQ(event["coins"], expected) << "after level " << event["number"];
        ++next;
    }
    EXPECT_EQ(medals, (std::vector<std::string>{"bronze1", "bronze2", "bronze3", "silver1"}));
    EXPECT_GT(starCoins, 0) << "the bot completes the star row first, so bonus levels pay";
    EXPECT_GT(hints, 0);
    const auto store = Of(run, "store");
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0]["values"]["completedlevel"], 35);
    // The same sum built from the totals, this time against the saved balance, so coins shown in
    // the log but not stored would be noticed.
    EXPECT_EQ(store[0]["values"]["key_curent_currency"], 120 + medalCoins + starCoins - 60 * hints);
}

// Goes through a run's log and checks that it accounts for every coin: each hint's balance, each
// level's balance with its medal and star coins, and the stored balance at the end.
void ExpectTheLoggedCoinsAddUp(const SimRun& run) {
    const std::map<std::string, int32_t> medalValue = {
        {"bronze1", 10}, {"bronze2", 10}, {"bronze3", 10}, {"silver1", 30}};
    int32_t expected = 120;
    int32_t hintEvents = 0;
    int32_t starCoins = 0;
    for (const auto& event : run.events) {
        if (event["event"] == "word_completed") {
            starCoins += event["starCoins"].get<int32_t>();
            expected += event["starCoins"].get<int32_t>();
        }
        if (event["event"] == "hint_used") {
            ++hintEvents;
            expected -= 60;
            EXPECT_EQ(event["coins"], expected) << "hint at level " << event["number"];
        }
        if (event["event"] != "level_completed") continue;
        if (!event["medal"].is_null()) expected += medalValue.at(event["medal"]);
        EXPECT_EQ(event["coins"], expected) << "after level " << event["number"];
    }
    int32_t hintsByLevel = 0;
    for (const auto& event : run.events) {
        if (event["event"] == "level_completed") hintsByLevel += event["hints"].get<int32_t>();
    }
    EXPECT_EQ(hintEvents, hintsByLevel);
    EXPECT_GT(hintEvents, 0);
    EXPECT_GT(starCoins, 0);
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.back()["event"], "store");
    EXPECT_EQ(run.events.back()["values"]["key_curent_currency"], expected);
}

// With refused drops, pick-ups and hints the log still accounts for every coin: a mistake that
// completes the star row logs the coins it paid, and a medal paid with the completion is not taken
// for star coins. Tapping tiles into place, or playing by the keyboard, accounts the same way.
TEST_F(SimulationTest, WithMistakesAndHintsTheLoggedCoinsAddUp) {
    for (const char* playBy : {"drag", "tap", "keys"}) {
        for (const char* seed : {"5", "6"}) {
            SCOPED_TRACE(std::string("seed ") + seed + ", played by " + playBy);
            fs::remove_all(dataDir);
            const SimRun run =
                Run(std::string("--levels 32 --seed ") + seed + " --hints 1 --mistakes --play-by " + playBy);
            ASSERT_EQ(run.exitCode, 0) << run.output;
            ASSERT_EQ(Of(run, "level_completed").size(), 32u);
            ExpectTheLoggedCoinsAddUp(run);
            EXPECT_EQ(Of(run, "store").at(0)["values"].contains("taptoplace"), std::string(playBy) == "tap");
        }
    }
}

// Without mistakes the bot taps, or reaches with Tab and presses with Enter, what it would drag
// and tap, so a run by taps or keys logs the same levels, words, coins and medals as the run by
// drags of the same seed; only the level times and the stored tap-to-place option differ.
TEST_F(SimulationTest, RunsByTapsAndByKeysLogWhatTheRunByDragsLogs) {
    const auto comparable = [](SimRun run) {
        for (auto& event : run.events) {
            event.erase("seconds");
            if (event["event"] == "store") event["values"].erase("taptoplace");
        }
        return run.events;
    };
    const SimRun drags = Run("--levels 12 --seed 3 --hints 1");
    ASSERT_EQ(drags.exitCode, 0) << drags.output;
    EXPECT_EQ(Of(drags, "level_completed").size(), 12u);
    for (const char* playBy : {"tap", "keys"}) {
        SCOPED_TRACE(playBy);
        fs::remove_all(dataDir);
        const SimRun run = Run(std::string("--levels 12 --seed 3 --hints 1 --play-by ") + playBy);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Of(run, "store").at(0)["values"].contains("taptoplace"), std::string(playBy) == "tap");
        EXPECT_EQ(comparable(run), comparable(drags));
    }
}

// A player who needs every option at once: the largest text, shape cues, calm motion and tap to
// place stored before the first start. Each way of playing still finishes every level, accounts
// for every coin, and logs what it logs without the options (level times and the stored options
// aside), mistakes and hints included.
TEST_F(SimulationTest, EveryWayOfPlayingFinishesItsLevelsWithEveryOptionOn) {
    const std::vector<std::pair<std::string, int>> options = {
        {"textsize", 150}, {"shapes", 1}, {"calmmotion", 1}, {"taptoplace", 1}};
    const auto comparable = [&](SimRun run) {
        for (auto& event : run.events) {
            event.erase("seconds");
            if (event["event"] != "store") continue;
            for (const auto& [key, value] : options) event["values"].erase(key);
        }
        return run.events;
    };
    for (const char* playBy : {"drag", "tap", "keys"}) {
        SCOPED_TRACE(playBy);
        const std::string arguments =
            std::string("--levels 12 --seed 6 --hints 1 --mistakes --play-by ") + playBy;
        fs::remove_all(dataDir);
        const SimRun plain = Run(arguments);
        ASSERT_EQ(plain.exitCode, 0) << plain.output;
        fs::remove_all(dataDir);
        {
            FilePreferenceStore store(dataDir);
            for (const auto& [key, value] : options) store.writeInt(key, value);
            store.flush();
        }
        const SimRun run = Run(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(Of(run, "level_completed").size(), 12u);
        ExpectTheLoggedCoinsAddUp(run);
        for (const auto& [key, value] : options) {
            EXPECT_EQ(Of(run, "store").back()["values"][key], value) << key << " stays stored";
        }
        EXPECT_EQ(comparable(run), comparable(plain));
    }
}

TEST_F(SimulationTest, AFrameDelayOutsideItsRangeIsRefused) {
    // "1e3" would pass as 1000 if read as a floating-point number, and "1000001" is a plain
    // integer that is too large. The shell turns the quoted pair into an empty argument.
    for (const char* value : {"-1", "abc", "1000001", "1e3", "''"}) {
        SCOPED_TRACE(value);
        const SimRun run = Run(std::string("--levels 1 --frame-delay-us ") + value);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.events.empty());
        // Checks that the command line is refused before a store file is written, not after play
        // has begun.
        EXPECT_FALSE(fs::exists(dataDir / "prefs.bin")) << "a refused command line plays nothing";
    }
    const SimRun paced = Run("--levels 1 --seed 2 --frame-delay-us 50");
    ASSERT_EQ(paced.exitCode, 0);
    EXPECT_EQ(Of(paced, "level_completed").size(), 1u);
}

TEST_F(SimulationTest, KilledAtAnyMomentItResumesWithoutError) {
    // The fixed seed repeats the same delays on each run, but how far the child gets within them
    // still depends on the machine.
    std::mt19937 random(12345);
    int32_t lastCompleted = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The killed run's output is of no interest; only what it left in the store is.
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
            // The string has to stay alive until execl has read the pointer from c_str().
            const std::string dir = dataDir.string();
            ::execl(WORDFILL_SIM_PATH, WORDFILL_SIM_PATH, "--data-dir", dir.c_str(), "--levels", "50", "--seed", "5",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Waits 100 to 999 ms. SIGKILL cannot be caught, so the child gets no chance to save on
        // the way out.
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 900));
        ::kill(child, SIGKILL);
        // The child is reaped before the next Run, so two processes never work on the same store
        // at once.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Each interrupted run continues where the last one stopped and plays on.
        const SimRun check = Run("--levels 1 --seed 5");
        ASSERT_EQ(check.exitCode, 0) << check.output;
        const auto store = Of(check, "store");
        ASSERT_EQ(store.size(), 1u);
        const int32_t completed = store[0]["values"].value("completedlevel", 0);
        // At least one more, not exactly one, because the killed run may have completed levels
        // too. If the last count was 3 and the child finished 4 and 5, the check run finishes 6,
        // and 6 >= 4 holds.
        EXPECT_GE(completed, lastCompleted + 1);
        lastCompleted = completed;
    }
    const SimRun finish = Run("--levels 2 --seed 5");
    ASSERT_EQ(finish.exitCode, 0) << finish.output;
    const auto completed = Of(finish, "level_completed");
    ASSERT_EQ(completed.size(), 2u);
    // The check run ended normally, so the next level must follow directly, with none repeated or
    // skipped.
    EXPECT_EQ(completed[0]["number"], lastCompleted + 1);
}

// Two copies on one data folder: the second is refused at once, with one line naming the folder and
// exit 1, and the first keeps every level it plays. The first holds the folder from its start; once
// it ended (or was killed, above) the folder is free again.
TEST_F(SimulationTest, ASecondCopyOnTheSameFolderIsRefusedAndNoProgressIsLost) {
    const std::string first = std::string(WORDFILL_SIM_PATH) + " --data-dir " + dataDir.string() +
                              " --levels 6 --seed 9 --frame-delay-us 2000 2>/dev/null";
    FILE* firstOutput = ::popen(first.c_str(), "r");
    ASSERT_NE(firstOutput, nullptr);
    // Its first event means it opened the store and plays.
    char line[8192];
    ASSERT_NE(std::fgets(line, sizeof line, firstOutput), nullptr);
    std::string firstLog = line;

    // The second copy, started while the first plays, both output streams together.
    const std::string second =
        std::string(WORDFILL_SIM_PATH) + " --data-dir " + dataDir.string() + " --levels 6 --seed 4 2>&1";
    FILE* secondOutput = ::popen(second.c_str(), "r");
    ASSERT_NE(secondOutput, nullptr);
    std::string secondLog;
    for (size_t got = 0; (got = std::fread(line, 1, sizeof line, secondOutput)) > 0;)
        secondLog.append(line, got);
    const int secondStatus = ::pclose(secondOutput);

    for (size_t got = 0; (got = std::fread(line, 1, sizeof line, firstOutput)) > 0;)
        firstLog.append(line, got);
    const int firstStatus = ::pclose(firstOutput);

    EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 1) << secondLog;
    EXPECT_EQ(std::count(secondLog.begin(), secondLog.end(), '\n'), 1) << secondLog;
    EXPECT_NE(secondLog.find("wordfill-sim: the data folder " + dataDir.string() + " is in use"),
              std::string::npos)
        << secondLog;
    ASSERT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << firstLog;
    std::istringstream lines(firstLog);
    nlohmann::json last;
    int levels = 0;
    for (std::string text; std::getline(lines, text);) {
        last = nlohmann::json::parse(text);
        if (last["event"] == "level_completed") ++levels;
    }
    EXPECT_EQ(levels, 6);
    EXPECT_EQ(last["event"], "store");
    EXPECT_EQ(last["values"]["completedlevel"], 6);

    // The next run finds the first one's six levels and plays on from them.
    const SimRun next = Run("--levels 1 --seed 9");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const auto completed = Of(next, "level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["number"], 7);
}

// A text that is not UTF-8 (a damaged or hand-edited store) is printed with U+FFFD for each bad
// byte, so the log stays valid JSON; valid texts print unchanged.
TEST_F(SimulationTest, ATextThatIsNotUtf8IsPrintedWithReplacementCharacters) {
    {
        // Silences the log while this process writes the store. The inner block closes the store
        // before the binary opens the same directory.
        SetLogSink([](std::string_view) {});
        FilePreferenceStore store(dataDir);
        // FF can never occur in UTF-8, C3 lacks its second byte because a bracket follows, and E2
        // 82 is a three-byte character cut off at the end of the text.
        store.writeText("note_bad", std::string("ok\xff\xc3(") + "\xe2\x82");
        store.writeText("note_good", "ЯХТА \xe2\x82\xac");
        store.flush();
        // The data must be on disk before another process reads it.
        store.waitUntilSynced();
        SetLogSink({});
    }
    // Zero levels print the store without any play that could change it.
    const SimRun run = Run("--levels 0 --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto store = Of(run, "store");
    ASSERT_EQ(store.size(), 1u) << run.output;
    // Three replacement characters for four bad bytes: one for FF, one for C3, and one for the
    // cut-off E2 82 together. The bracket after C3 is kept.
    EXPECT_EQ(store[0]["values"]["note_bad"], "ok\xef\xbf\xbd\xef\xbf\xbd(\xef\xbf\xbd");
    EXPECT_EQ(store[0]["values"]["note_good"], "ЯХТА \xe2\x82\xac");
}

}  // namespace
}  // namespace wordfill

namespace wordfill {
namespace {

std::vector<nlohmann::json> JsonLines(const fs::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& lines, const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const auto& line : lines) {
        if (line["event"] == name) found.push_back(line);
    }
    return found;
}

// The one value of an analytics line (its parameter is named after the event).
nlohmann::json ValueOf(const nlohmann::json& line) { return line["parameters"][line["event"].get<std::string>()]; }

TEST_F(SimulationTest, ThirtyOneLevelsWithOneHintAndRateModeElevenReportEveryEvent) {
    fs::create_directories(dataDir);
    // The remote settings come from the data folder's file when no other is named.
    std::ofstream(dataDir / "remote-settings.json") << R"({"RateMode": "11"})";
    const fs::path analyticsFile = dataDir / "a.jsonl";
    const SimRun run = Run("--levels 31 --seed 7 --hints 1 --analytics-out " + analyticsFile.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto lines = JsonLines(analyticsFile);
    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["seq"], static_cast<int64_t>(i + 1));
        EXPECT_EQ(lines[i]["parameters"].size(), 1u);
    }

    const auto completed = Named(lines, "LevelCompleted");
    ASSERT_EQ(completed.size(), 31u);
    for (size_t i = 0; i < completed.size(); ++i) EXPECT_EQ(ValueOf(completed[i]), static_cast<int32_t>(i + 1));
    // Every level's time is known (the bot never leaves the app): one duration event each, by range.
    const std::pair<const char*, size_t> durations[] = {
        {"dur0-12", 11}, {"dur13-20", 8}, {"dur20-40", 12}, {"dur40-60", 0}, {"dur60plus", 0}};
    for (const auto& [name, count] : durations) {
        const auto events = Named(lines, name);
        EXPECT_EQ(events.size(), count) << name;
        for (const auto& event : events) EXPECT_EQ(ValueOf(event), 1) << "the bot plays each level in under 30 s";
    }

    // Hints by range, as the sim log counts them.
    std::map<std::string, int32_t> hintsByRange;
    std::vector<int32_t> hintLevels;
    for (const auto& event : Of(run, "hint_used")) {
        const int32_t level = event["number"];
        hintLevels.push_back(level);
        ++hintsByRange[level < 13 ? "12" : level < 30 ? "30" : "60"];
    }
    ASSERT_FALSE(hintLevels.empty());
    const auto firstHint = Named(lines, "first_hint");
    ASSERT_EQ(firstHint.size(), 1u);
    EXPECT_EQ(ValueOf(firstHint[0]), hintLevels.front());
    const auto values = Of(run, "store").at(0)["values"];
    EXPECT_EQ(values["pl_did_use_hint"], "yes");
    for (const char* range : {"12", "30", "60"}) {
        const std::string key = std::string("stat_hints_") + range;
        EXPECT_EQ(values.value(key, 0), hintsByRange[range]) << key;
    }

    // The milestones of levels 12 and 30, with the balance and the counters of their range.
    const auto levelsLog = Of(run, "level_completed");
    const std::vector<std::pair<std::string, nlohmann::json>> milestones = {
        {"total_coins_12", levelsLog.at(11)["coins"]}, {"hints_1_12", hintsByRange["12"]}, {"video_1_12", 0},
        {"hints_13_30", hintsByRange["30"]},           {"video_13_30", 0},             {"total_coins_30", levelsLog.at(29)["coins"]},
    };
    for (const auto& [name, value] : milestones) {
        const auto events = Named(lines, name);
        ASSERT_EQ(events.size(), 1u) << name;
        EXPECT_EQ(ValueOf(events[0]), value) << name;
    }
    EXPECT_TRUE(Named(lines, "total_coins_60").empty());

    // The rating prompt came once, after level 20, and the bot put it off.
    const auto prompts = Of(run, "rating_prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]["number"], 20);
    EXPECT_EQ(values["DidShowRate"], 1);
    EXPECT_EQ(values["RateMode"], "11");
}

TEST_F(SimulationTest, VideosFromTheShopPayFifteenEachAndAreCounted) {
    const fs::path analyticsFile = dataDir / "a.jsonl";
    const SimRun run = Run("--levels 14 --seed 4 --hints 1 --videos 2 --analytics-out " + analyticsFile.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::map<std::string, int32_t> medalValue = {{"bronze1", 10}, {"bronze2", 10}};
    int32_t expected = 120;
    int32_t videos = 0;
    // A flag beside a plain value rather than std::optional: GCC 12 at -O3 calls the optional's
    // value maybe-uninitialised here.
    bool videoSeenThisLevel = false;
    int32_t lastVideoCoins = 0;
    for (const auto& event : run.events) {
        if (event["event"] == "word_completed") expected += event["starCoins"].get<int32_t>();
        if (event["event"] == "hint_used") expected -= 60;
        if (event["event"] == "video_watched") {
            ++videos;
            expected += 15;
            // A medal's coins are stored with the completion, before the videos of its level.
            if (videoSeenThisLevel) {
                EXPECT_EQ(event["coins"], lastVideoCoins + 15);
            }
            lastVideoCoins = event["coins"].get<int32_t>();
            videoSeenThisLevel = true;
        }
        if (event["event"] == "level_started") videoSeenThisLevel = false;
        if (event["event"] != "level_completed") continue;
        EXPECT_EQ(event["videos"], 2);
        if (!event["medal"].is_null()) expected += medalValue.at(event["medal"]);
        EXPECT_EQ(event["coins"], expected) << "after level " << event["number"];
    }
    EXPECT_EQ(videos, 28);
    const auto values = Of(run, "store").at(0)["values"];
    EXPECT_EQ(values["key_curent_currency"], expected);
    EXPECT_EQ(values.value("stat_video_12", 0) + values.value("stat_video_30", 0), 28);
    EXPECT_EQ(values.value("stat_video_30", 0), 4) << "levels 13 and 14";
    const auto lines = JsonLines(analyticsFile);
    const auto watched = Named(lines, "RewardedVideoWatch");
    ASSERT_EQ(watched.size(), 28u);
    for (const auto& line : watched) EXPECT_EQ(ValueOf(line), "shop");
    // Reported when level 12 is completed, before that level's own videos.
    EXPECT_EQ(ValueOf(Named(lines, "video_1_12").at(0)), 22);
}

TEST_F(SimulationTest, BadServiceOptionsAreRefused) {
    for (const char* arguments : {"--videos -1", "--videos x", "--videos", "--remote-settings", "--analytics-out",
                                  "--analytics-out ''"}) {
        SCOPED_TRACE(arguments);
        const SimRun run = Run(std::string("--levels 1 ") + arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.events.empty());
    }
}

TEST_F(SimulationTest, AnUnknownWayOfPlayingIsRefusedBeforeAnythingIsStored) {
    for (const char* arguments : {"--play-by", "--play-by walk", "--play-by ''", "--play-by TAP",
                                  "--play-by tap,drag", "--play-by keyboard"}) {
        SCOPED_TRACE(arguments);
        fs::remove_all(dataDir);
        const SimRun run = Run(std::string("--levels 1 ") + arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.events.empty());
        EXPECT_FALSE(fs::exists(dataDir / "prefs.bin"));
    }
}

}  // namespace
}  // namespace wordfill
