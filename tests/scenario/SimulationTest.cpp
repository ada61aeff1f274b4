// The real wordfill-sim binary: a golden run, the coin economy over 35 levels, and resuming after
// being killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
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

// With refused drops, pick-ups and hints the log still accounts for every coin: a mistake that
// completes the star row logs the coins it paid, and a medal paid with the completion is not taken
// for star coins.
TEST_F(SimulationTest, WithMistakesAndHintsTheLoggedCoinsAddUp) {
    const std::map<std::string, int32_t> medalValue = {{"bronze1", 10}, {"bronze2", 10}, {"bronze3", 10}, {"silver1", 30}};
    for (const char* seed : {"5", "6"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        // Both seeds use the same directory. Without this the second run would resume after level
        // 32 with the first run's coins, and the start value of 120 would be wrong.
        fs::remove_all(dataDir);
        const SimRun run = Run(std::string("--levels 32 --seed ") + seed + " --hints 1 --mistakes");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        int32_t expected = 120;
        int32_t hintEvents = 0;
        int32_t starCoins = 0;
        for (const auto& event : run.events) {
            if (event["event"] == "word_completed") {
                starCoins += event["starCoins"].get<int32_t>();
                expected += event["starCoins"].get<int32_t>();
            }
            // Hints are charged at their own event here, so the level_completed branch must not
            // subtract them again.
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
        for (const auto& event : Of(run, "level_completed")) hintsByLevel += event["hints"].get<int32_t>();
        // Two counts of the same hints: one event for each use, and the sum each completed level
        // reports.
        EXPECT_EQ(hintEvents, hintsByLevel);
        EXPECT_GT(hintEvents, 0);
        EXPECT_GT(starCoins, 0);
        EXPECT_EQ(Of(run, "store").at(0)["values"]["key_curent_currency"], expected);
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
