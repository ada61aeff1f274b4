// The real wordfill-sim binary killed with SIGKILL again and again, at random moments and aimed
// inside the level-completed sequence of medal levels. After every kill the store file is read as
// the next run will find it and checked against a coin ledger kept from the runs' logs:
//   coins = start coins + every medal of a completed medal level + star coins - 60 x hints,
// every medal paid exactly once, "completedlevel" never going back, the store always readable.
//
// The sim prints each coin movement right before the flush that stores it, one whole line per
// write, so only the last line of a killed run can be in doubt; the store decides it.
//
// CI runs a bounded soak; WORDFILL_KILL_SOAK_KILLS and WORDFILL_KILL_SOAK_AIMED ask for more (for
// example 2000 and 300), WORDFILL_KILL_SOAK_SEED for another draw.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/StoreFileFormat.h"
#include "progress/Configuration.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::atoi(text);
}

// The medal levels of this build, from the build's own table.
std::vector<int32_t> MedalLevels() {
    std::vector<int32_t> levels;
    for (int32_t n = 1; n <= 2000; ++n) {
        if (Configuration::ShowMedal(n)) levels.push_back(n);
    }
    return levels;
}

int32_t MedalCoinsUpTo(int32_t fromExclusive, int32_t toInclusive) {
    int32_t coins = 0;
    for (int32_t n = fromExclusive + 1; n <= toInclusive; ++n) {
        if (const auto medal = Configuration::ShowMedal(n)) coins += medal->CoinsEarned;
    }
    return coins;
}

std::string LatestMedalUpTo(int32_t completed) {
    std::string name;
    for (int32_t n = 1; n <= completed; ++n) {
        if (const auto medal = Configuration::ShowMedal(n)) name = medal->Name;
    }
    return name;
}

// What one run of the sim printed before it ended or was killed.
struct RunOutput {
    std::vector<nlohmann::json> events;
    bool killed = false;
    bool hung = false;
    int exitCode = -1;
    std::string brokenLine;  // a line that did not parse: a torn write
};

// When to kill a run: after a delay from its start, or a delay after the last word of a level.
struct KillPlan {
    std::optional<std::chrono::microseconds> afterStart;
    int32_t aimedLevel = 0;
    std::chrono::microseconds afterLastWord{0};
};

class KillSoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = fs::temp_directory_path() /
                  ("wordfill-kill-soak-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        random.seed(static_cast<uint32_t>(EnvironmentNumber("WORDFILL_KILL_SOAK_SEED", 20261223)));
    }
    void TearDown() override { fs::remove_all(dataDir); }

    RunOutput RunSim(const std::vector<std::string>& arguments, const KillPlan& plan) {
        int fds[2];
        if (::pipe(fds) != 0) return {};
        std::vector<std::string> argv = {WORDFILL_SIM_PATH, "--data-dir", dataDir.string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, STDERR_FILENO);
            ::close(fds[0]);
            std::vector<char*> raw;
            for (auto& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            ::execv(raw[0], raw.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        RunOutput out;
        const auto started = Clock::now();
        std::optional<Clock::time_point> deadline;
        if (plan.afterStart) deadline = started + *plan.afterStart;
        std::string pending;
        size_t wordsOfAimedLevel = 0, wordsSeen = 0;
        for (;;) {
            int timeoutMs = 10'000;
            if (deadline) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
                timeoutMs = static_cast<int>(std::max<int64_t>(0, left.count()));
            }
            pollfd p{fds[0], POLLIN, 0};
            const int ready = ::poll(&p, 1, timeoutMs);
            if (deadline && Clock::now() >= *deadline) {
                ::kill(child, SIGKILL);
                out.killed = true;
                deadline.reset();
            } else if (ready == 0 && !deadline && !out.killed) {
                ::kill(child, SIGKILL);  // silent for 10 s: hung, reported by the caller
                out.hung = true;
            }
            if (ready <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<size_t>(n));
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
                if (event.is_discarded()) {
                    out.brokenLine = line;
                    continue;
                }
                out.events.push_back(event);
                if (plan.aimedLevel == 0 || out.killed || deadline) continue;
                const int32_t number = event.value("number", 0);
                if (event["event"] == "level_started" && number == plan.aimedLevel) {
                    if (event["restored"] == true) {
                        // Rows restored complete are never reported: aim from the level's start.
                        deadline = Clock::now() + plan.afterLastWord;
                    } else {
                        wordsOfAimedLevel = event["words"].size();
                        wordsSeen = 0;
                    }
                } else if (event["event"] == "level_started" && number > plan.aimedLevel) {
                    deadline = Clock::now();  // missed: kill at once
                } else if (event["event"] == "word_completed" && number == plan.aimedLevel &&
                           wordsOfAimedLevel > 0 && ++wordsSeen == wordsOfAimedLevel) {
                    deadline = Clock::now() + plan.afterLastWord;
                }
            }
        }
        if (!pending.empty()) out.brokenLine = pending;
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
        return out;
    }

    // The store as the next run finds it: its files copied as the kill left them and opened by
    // the real store (store file, backup and journal together), so that the folder itself is
    // left for the next run. A file that had to be set aside or restored makes it unreadable.
    std::optional<StoreValues> ReadStore(std::string& problem) {
        const fs::path copy = dataDir.string() + "-read";
        fs::remove_all(copy);
        fs::create_directories(copy);
        for (const char* name : {"prefs.bin", "prefs.bin.bak", "prefs.bin.journal"}) {
            std::error_code missing;
            fs::copy_file(dataDir / name, copy / name, missing);
        }
        std::string log;
        SetLogSink([&log](std::string_view line) { log.append(line).append("\n"); });
        std::optional<StoreValues> values;
        {
            FilePreferenceStore store(copy);
            values = store.snapshot();
        }
        SetLogSink({});
        fs::remove_all(copy);
        // A record torn by the kill itself is dropped: its flush never returned.
        for (const char* sign : {"unreadable", "set aside", "restored", "cannot"}) {
            if (log.find(sign) != std::string::npos) {
                problem = log;
                return std::nullopt;
            }
        }
        return values;
    }

    static int32_t IntOf(const StoreValues& values, const std::string& key) {
        const auto found = values.find(key);
        if (found == values.end()) return 0;
        const auto* number = std::get_if<int32_t>(&found->second);
        return number ? *number : 0;
    }
    static std::string TextOf(const StoreValues& values, const std::string& key) {
        const auto found = values.find(key);
        if (found == values.end()) return {};
        const auto* text = std::get_if<std::string>(&found->second);
        return text ? *text : std::string{};
    }

    // A store file as a tool writes it, alone in the folder.
    void WriteStore(const StoreValues& values) {
        fs::create_directories(dataDir);
        fs::remove(dataDir / "prefs.bin.journal");
        fs::remove(dataDir / "prefs.bin.bak");
        std::ofstream(dataDir / "prefs.bin", std::ios::binary) << EncodeStoreFile(values);
    }

    // The ledger of one data folder, from its start state and every run's log.
    struct Ledger {
        int32_t startCoins = 120;
        int32_t startCompleted = 0;
        int32_t starCoins = 0;
        int32_t hints = 0;
        int32_t lastCompleted = 0;
        bool started = false;  // the game's first start has been stored
    };

    // Adds a run's coin movements to the ledger and checks the store against it. Returns the
    // completed level of the store.
    int32_t CheckAfterRun(Ledger& ledger, const RunOutput& run, const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(run.brokenLine.empty()) << "torn line: " << run.brokenLine;
        std::optional<int32_t> doubtful;  // coin change of the last line when it may not be stored
        int32_t starCoins = 0, hints = 0;
        for (size_t i = 0; i < run.events.size(); ++i) {
            const auto& event = run.events[i];
            const bool last = i + 1 == run.events.size();
            if (event["event"] == "word_completed") {
                const int32_t coins = event["starCoins"].get<int32_t>();
                starCoins += coins;
                if (last && run.killed && coins != 0) doubtful = coins;
            } else if (event["event"] == "hint_used") {
                ++hints;
                if (last && run.killed) doubtful = -60;
            } else if (event["event"] == "level_started") {
                EXPECT_GE(event["number"].get<int32_t>(), ledger.lastCompleted + 1) << event.dump();
            }
        }
        std::string problem;
        const auto store = ReadStore(problem);
        EXPECT_TRUE(store.has_value()) << "the store cannot be read: " << problem;
        if (!store) return ledger.lastCompleted;
        const int32_t completed = IntOf(*store, "completedlevel");
        EXPECT_GE(completed, ledger.lastCompleted) << "completedlevel went back";
        if (store->count("isfirstrun")) ledger.started = true;
        const int32_t coins = IntOf(*store, "key_curent_currency");
        if (!ledger.started) {
            EXPECT_EQ(coins, 0);
            EXPECT_EQ(starCoins + hints, 0);
            return completed;
        }
        const int32_t medals = MedalCoinsUpTo(ledger.startCompleted, completed);
        int32_t expected = ledger.startCoins + medals + ledger.starCoins + starCoins - 60 * (ledger.hints + hints);
        if (doubtful && coins == expected - *doubtful) {
            // The last announcement's flush did not happen before the kill.
            expected -= *doubtful;
            if (*doubtful == -60) {
                --hints;
            } else {
                starCoins -= *doubtful;
            }
            ++doubtfulNotStored;
        }
        EXPECT_EQ(coins, expected) << "completed " << completed << ", medals " << medals << ", stars "
                                   << ledger.starCoins + starCoins << ", hints " << ledger.hints + hints;
        EXPECT_EQ(TextOf(*store, "latestrewardearned"), LatestMedalUpTo(completed));
        ledger.starCoins += starCoins;
        ledger.hints += hints;
        ledger.lastCompleted = completed;
        return completed;
    }

    std::vector<std::string> RandomOptions(uint32_t seed) {
        std::vector<std::string> options = {"--seed", std::to_string(seed)};
        if (random() % 3 == 0) options.insert(options.end(), {"--hints", "1"});
        if (random() % 3 == 0) options.push_back("--mistakes");
        return options;
    }

    fs::path dataDir;
    std::mt19937 random;
    int doubtfulNotStored = 0;
};

bool IsMedalLevel(int32_t n) { return Configuration::ShowMedal(n).has_value(); }

bool KilledInsideMedalWindow(const RunOutput& run, int32_t aimed, int32_t completedAfter) {
    if (!run.killed || completedAfter != aimed) return false;
    for (const auto& event : run.events) {
        if (event["event"] == "level_completed" && event["number"] == aimed) return false;
    }
    return true;
}

// One game from its first start, killed again and again: at random moments, and inside the
// level-completed sequence whenever the next level is a medal level.
TEST_F(KillSoakTest, RandomKillsNeverLoseOrDoubleCoinsOrGoBack) {
    const int kills = EnvironmentNumber("WORDFILL_KILL_SOAK_KILLS", 45);
    Ledger ledger;
    int insideWindows = 0, aimed = 0, levelsPlayed = 0, done = 0;
    for (int k = 0; k < kills && !HasFailure(); ++k, ++done) {
        KillPlan plan;
        std::vector<std::string> arguments = {"--levels", "1000"};
        const auto options = RandomOptions(static_cast<uint32_t>(k + 1));
        arguments.insert(arguments.end(), options.begin(), options.end());
        const int32_t next = ledger.lastCompleted + 1;
        if (IsMedalLevel(next) || IsMedalLevel(next + 1)) {
            // The 5.5 s of a medal sequence pass in about 0.2 s at this pace.
            plan.aimedLevel = IsMedalLevel(next) ? next : next + 1;
            plan.afterLastWord = std::chrono::microseconds(random() % 200'000);
            arguments.insert(arguments.end(), {"--frame-delay-us", "300"});
            ++aimed;
        } else {
            plan.afterStart = std::chrono::microseconds(40'000 + random() % 560'000);
        }
        const RunOutput run = RunSim(arguments, plan);
        ASSERT_FALSE(run.hung) << "run " << k << " hung";
        ASSERT_TRUE(run.killed) << "run " << k << " ended by itself with " << run.exitCode;
        const int32_t before = ledger.lastCompleted;
        const int32_t completed = CheckAfterRun(ledger, run, "after kill " + std::to_string(k));
        if (plan.aimedLevel && KilledInsideMedalWindow(run, plan.aimedLevel, completed)) ++insideWindows;
        levelsPlayed += completed - before;
    }
    // A last run without a kill plays on and must agree with the ledger too.
    const RunOutput finish = RunSim({"--levels", "3", "--seed", "99", "--hints", "1"}, {});
    ASSERT_EQ(finish.exitCode, 0);
    const int32_t completed = CheckAfterRun(ledger, finish, "after the last run");
    EXPECT_EQ(completed, ledger.lastCompleted);
    EXPECT_GE(completed, 5) << "the soak should cross a medal level at least";
    std::cout << "[ soak ] " << done << " kills, " << aimed << " aimed at medal sequences, " << insideWindows
              << " inside them; " << done + 1 << " restarts; " << levelsPlayed << " levels completed in killed runs; "
              << "completed level " << completed << "; "
              << doubtfulNotStored << " last announcements not stored" << std::endl;
}

// Every medal of the table, each from a store one or two levels before it, killed at a random
// moment from its last word to past its next button; then the game plays on to the following
// level without a kill.
TEST_F(KillSoakTest, KillsInsideMedalSequencesPayEveryMedalExactlyOnce) {
    const int episodes = EnvironmentNumber("WORDFILL_KILL_SOAK_AIMED", 30);
    const auto medals = MedalLevels();
    ASSERT_EQ(medals.size(), 15u);
    int insideWindows = 0, kills = 0;
    for (int e = 0; e < episodes && !HasFailure(); ++e) {
        const int32_t medalLevel = medals[static_cast<size_t>(e) % medals.size()];
        const int32_t startCompleted = medalLevel - 1 - static_cast<int32_t>(random() % 2);
        const int32_t startCoins = 40 + static_cast<int32_t>(random() % 200);
        SCOPED_TRACE("medal level " + std::to_string(medalLevel) + " from " + std::to_string(startCompleted));
        fs::remove_all(dataDir);
        // A player who got this far, with a star bonus on some level starts.
        std::string pattern;
        for (int i = 0; i < 10; ++i) pattern += std::to_string(random() % 4);
        WriteStore({{"isfirstrun", std::string("false")},
                    {"starpattern", pattern},
                    {"gamenumber", static_cast<int32_t>(random() % 40)},
                    {"key_curent_currency", startCoins},
                    {"completedlevel", startCompleted},
                    {"latestrewardearned", LatestMedalUpTo(startCompleted)}});
        Ledger ledger;
        ledger.startCoins = startCoins;
        ledger.startCompleted = startCompleted;
        ledger.lastCompleted = startCompleted;
        ledger.started = true;
        KillPlan plan;
        plan.aimedLevel = medalLevel;
        // From the last word to about the next button (5.5 s of game time take 0.2 s or more at
        // this pace).
        plan.afterLastWord = std::chrono::microseconds(random() % 220'000);
        auto arguments = RandomOptions(static_cast<uint32_t>(1000 + e));
        arguments.insert(arguments.end(), {"--levels", "4", "--frame-delay-us", "400"});
        const RunOutput run = RunSim(arguments, plan);
        ASSERT_FALSE(run.hung);
        ASSERT_TRUE(run.killed) << "the run ended by itself with " << run.exitCode;
        ++kills;
        const int32_t completed = CheckAfterRun(ledger, run, "after the kill");
        if (KilledInsideMedalWindow(run, medalLevel, completed)) ++insideWindows;
        const RunOutput finish = RunSim({"--levels", "1", "--seed", std::to_string(e)}, {});
        ASSERT_EQ(finish.exitCode, 0);
        const int32_t finished = CheckAfterRun(ledger, finish, "after playing on");
        EXPECT_GE(finished, medalLevel);
    }
    // Kills must land where the medal used to be lost: completion stored, next not yet pressed.
    EXPECT_GE(insideWindows * 3, kills) << insideWindows << " of " << kills << " inside the window";
    std::cout << "[ soak ] " << kills << " kills aimed at medal sequences, " << insideWindows << " inside them; "
              << doubtfulNotStored << " last announcements not stored" << std::endl;
}

}  // namespace
}  // namespace wordfill
