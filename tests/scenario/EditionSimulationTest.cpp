// The real wordfill-sim of this build's edition: a short run with a fixed seed prints the edition's
// checked-in log, and forty levels keep the coin economy adding up event by event.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "progress/Edition.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// Runs the simulator as a child process and judges it by its exit status and by what it prints,
// one JSON object per line. Each test has a data directory of its own, which Run hands to the
// child and TearDown deletes. One test compares the raw text with a stored log; the other parses
// it with Events and replays the coins beside the program, so a wrong amount shows at the event
// where it first appears.
class EditionSimulationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name are part of the path, so tests running side by side
        // do not share a store.
        dataDir =
            fs::temp_directory_path() / ("wordfill-edition-sim-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would carry old progress into
        // this run.
        fs::remove_all(dataDir);
    }
    void TearDown() override { fs::remove_all(dataDir); }

    // The sim's standard output; `exitCode` is its status.
    std::string Run(const std::string& arguments, int& exitCode) {
        const std::string command = std::string(WORDFILL_SIM_PATH) + " --data-dir " + dataDir.string() + " " +
                                    arguments + " 2>/dev/null";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        // exitCode keeps the caller's value here, which is why the tests start it at -1: their
        // check for 0 then fails.
        if (!pipe) return output;
        char buffer[4096];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
        const int status = ::pclose(pipe);
        // pclose returns a wait status, not an exit code; a child that did not exit normally
        // counts as -1.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return output;
    }

    static std::vector<nlohmann::json> Events(const std::string& output) {
        std::vector<nlohmann::json> events;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            // parse throws on a line that is not JSON, which fails the test. The printed order is
            // kept, and the running balance below depends on it.
            if (!line.empty()) events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }

    fs::path dataDir;
};

// The Russian edition's log is the one the main simulation test keeps; the others sit beside it.
fs::path GoldenLog() {
    // With code "nl" the name becomes sim_seed7_levels3_nl.jsonl.
    const std::string code(ThisEdition().code);
    return fs::path(WORDFILL_GOLDEN_DIR) /
           (code == "ru" ? "sim_seed7_levels3.jsonl" : "sim_seed7_levels3_" + code + ".jsonl");
}

TEST_F(EditionSimulationTest, AFixedSeedPrintsTheEditionsCheckedInLog) {
    int exitCode = -1;
    const std::string output = Run("--levels 3 --seed 7 --hints 1 --mistakes", exitCode);
    // Checked before the golden file is touched, so a failed run cannot replace the log.
    ASSERT_EQ(exitCode, 0) << output;
    const fs::path golden = GoldenLog();
    if (std::getenv("WORDFILL_UPDATE_GOLDEN")) {
        std::ofstream(golden) << output;
        GTEST_SKIP() << "golden log rewritten: " << golden;
    }
    std::ifstream file(golden);
    ASSERT_TRUE(file) << "missing golden log " << golden << " (run with WORDFILL_UPDATE_GOLDEN=1 to make it)";
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(output, expected.str());
}

// Every edition shares the economy: start coins, star coins, hint prices and the medals of levels
// 5, 10, 20 and 30, whatever words its levels hold.
TEST_F(EditionSimulationTest, FortyLevelsKeepTheEconomyAddingUp) {
    int exitCode = -1;
    const auto events = Events(Run("--levels 40 --seed 11 --hints 1 --mistakes", exitCode));
    ASSERT_EQ(exitCode, 0);
    const std::map<std::string, int32_t> medalValue = {
        {"bronze1", 10}, {"bronze2", 10}, {"bronze3", 10}, {"silver1", 30}};
    // The edition's words: its lists and its fixed levels.
    const auto words = ThisEdition().makeWords();
    std::set<std::string> editionWords;
    const std::vector<std::vector<std::string>> lists = {words->setup_3letters(), words->setup_4letters(),
                                                         words->setup_5letters(), words->setup_6letters()};
    for (const auto& list : lists) editionWords.insert(list.begin(), list.end());
    for (int32_t number = 1; number <= words->GetNumberOfFixedLevels(); ++number) {
        const auto level = words->GetFixedLevel(number);
        editionWords.insert(level->puzzleWords.begin(), level->puzzleWords.end());
    }
    // The running balance: 120 start coins, then changed event by event in printed order.
    int32_t expected = 120;
    int32_t hints = 0;
    int32_t starCoins = 0;
    int32_t completed = 0;
    std::vector<std::string> medals;
    for (const auto& event : events) {
        if (event["event"] == "level_started") {
            // The edition's fixed levels first (ids from 1001), then catalogue patterns (ids 1 to 30).
            const int32_t number = event["number"], levelId = event["levelId"];
            if (number <= words->GetNumberOfFixedLevels()) {
                EXPECT_EQ(levelId, 1000 + number);
            } else {
                EXPECT_TRUE(levelId >= 1 && levelId <= 30) << "level " << number << " has id " << levelId;
            }
            for (const auto& word : event["words"]) {
                EXPECT_EQ(editionWords.count(word.get<std::string>()), 1u)
                    << word << " of level " << event["number"] << " is not a word of this edition";
            }
        }
        if (event["event"] == "word_completed") {
            starCoins += event["starCoins"].get<int32_t>();
            expected += event["starCoins"].get<int32_t>();
        }
        if (event["event"] == "hint_used") {
            ++hints;
            // The price comes off before the comparison because the event carries the balance
            // after paying: a hint bought with 120 coins must report 60.
            expected -= 60;
            EXPECT_EQ(event["coins"], expected) << "hint at level " << event["number"];
        }
        if (event["event"] != "level_completed") continue;
        ++completed;
        EXPECT_EQ(event["number"], completed);
        if (!event["medal"].is_null()) {
            medals.push_back(event["medal"]);
            // The medal is added first, as the balance in this event includes it. A medal missing
            // from the table makes at() throw, so an unexpected one fails the test.
            expected += medalValue.at(event["medal"]);
        }
        EXPECT_EQ(event["coins"], expected) << "after level " << event["number"];
    }
    EXPECT_EQ(completed, 40);
    EXPECT_EQ(medals, (std::vector<std::string>{"bronze1", "bronze2", "bronze3", "silver1"}));
    // Without a hint or a star coin in the run, the sums above would agree without having tested
    // those amounts.
    EXPECT_GT(hints, 0);
    EXPECT_GT(starCoins, 0);
    ASSERT_FALSE(events.empty());
    const auto& store = events.back();
    ASSERT_EQ(store["event"], "store");
    EXPECT_EQ(store["values"]["completedlevel"], 40);
    EXPECT_EQ(store["values"]["key_curent_currency"], expected);
    // The same balance from totals: 60 is the four medals, 10 + 10 + 10 + 30. With 45 star coins
    // and 2 hints it would be 120 + 60 + 45 - 120 = 105.
    EXPECT_EQ(store["values"]["key_curent_currency"], 120 + 60 + starCoins - 60 * hints);
}

}  // namespace
}  // namespace wordfill
