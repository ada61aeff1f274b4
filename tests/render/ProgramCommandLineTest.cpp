// The three programs as a user meets them: --help answers with the usage and exit 0, every wrong
// command line is refused with exit 2 and one line saying why, every count has an upper bound, the
// tools keep the game's diagnostic log for --verbose, and a window game with no display stops
// with exit 1 instead of running unseen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;
using wordfill::testing::RunChild;

// The path to run, and the name the program gives itself in its usage and error lines.
struct Program {
    const char* binary;
    const char* name;
};
// The order matters: the test of wrong command lines picks the game, the simulator and the level
// tool by index 0, 1 and 2.
const std::vector<Program> kPrograms = {{WORDFILL_BINARY, "wordfill"},
                                        {WORDFILL_SIM_BINARY, "wordfill-sim"},
                                        {WORDFILL_LEVELS_BINARY, "wordfill-levels"}};

// Counts line ends, so a last line without one is not counted.
size_t Lines(const std::string& text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

class ProgramCommandLineTest : public ::testing::Test {
  protected:
    // Process id and test name together keep test processes running side by side out of each
    // other's folders. The removal clears what a killed run with the same id may have left.
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("wordfill_program_command_line_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(ProgramCommandLineTest, HelpShowsTheUsageOnStandardOutput) {
    for (const Program& program : kPrograms) {
        // Help wins wherever it stands: after valid options, and even after an option that would
        // be refused by itself.
        for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
                 {"--help"}, {"-h"}, {"--seed", "1", "--help"}, {"--nonsense", "-h"}}) {
            SCOPED_TRACE(std::string(program.name) + " " + ::testing::PrintToString(arguments));
            const auto run = RunChild(program.binary, arguments, {}, 30);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            // rfind with position 0 can match only at the start, so this asks whether the output
            // begins with the usage line.
            EXPECT_EQ(run.out.rfind(std::string("usage: ") + program.name + " ", 0), 0u) << run.out;
            EXPECT_NE(run.out.find("--help"), std::string::npos);
            EXPECT_EQ(run.err, "") << "help is not an error";
        }
    }
}

TEST_F(ProgramCommandLineTest, EveryWrongCommandLineIsRefusedWithOneReason) {
    // Only a path: the folder is not created here, so its existence after a run means that the
    // simulator started work before refusing.
    const std::string data = (folder / "data").string();
    struct Case {
        const Program& program;
        std::vector<std::string> arguments;
        // The start of the text expected after the program's name and a colon. More may follow it
        // on the line.
        const char* reason;
    };
    const Program& game = kPrograms[0];
    const Program& sim = kPrograms[1];
    const Program& levels = kPrograms[2];
    // The bounds are tried one step past the limit: 101 videos, 1000001 levels, and levels 1 to
    // 100001, which are 100001 levels because both ends count. An option in the place of a value,
    // as in --data-dir --levels, counts as a missing value, while the -1 after --at is taken as a
    // value and refused for its range.
    const std::vector<Case> cases = {
        {game, {"yes"}, "unknown argument \"yes\""},
        {game, {"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {game, {"--screenshot", "a.png", "--at", "-1"}, "--at: expected seconds from 0 to 3600"},
        {game, {"--data-dir"}, "--data-dir needs a value"},
        {game, {"--autoplay", "--autoplay"}, "--autoplay is given twice"},
        {sim, {"--data-dir", data, "--levels", "1", "yes"}, "unknown argument \"yes\""},
        {sim, {"--data-dir", data, "--levels", "1", "--levels", "2"}, "--levels is given twice"},
        {sim, {"--data-dir", data, "--levels", "1", "--mistakes", "--mistakes"}, "--mistakes is given twice"},
        {sim,
         {"--data-dir", data, "--levels", "1", "--videos", "2147483647"},
         "--videos: expected a whole number from 0 to 100"},
        {sim,
         {"--data-dir", data, "--levels", "1", "--videos", "101"},
         "--videos: expected a whole number from 0 to 100"},
        {sim,
         {"--data-dir", data, "--levels", "1", "--hints", "101"},
         "--hints: expected a whole number from 0 to 100"},
        {sim,
         {"--data-dir", data, "--levels", "1000001"},
         "--levels: expected a whole number from 0 to 1000000"},
        {sim, {"--data-dir", "--levels", "1"}, "--data-dir needs a value"},
        {sim, {"--levels", "1"}, "--data-dir is needed"},
        {levels, {"--from", "1", "--to", "3", "yes"}, "unknown argument \"yes\""},
        {levels, {"--from", "1", "--from", "2", "--to", "3"}, "--from is given twice"},
        {levels, {"--from", "1", "--to", "100001"}, "at most 100000 levels a run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program.name) + " " + ::testing::PrintToString(c.arguments));
        const auto run = RunChild(c.program.binary, c.arguments, {}, 30);
        // Exit 2 marks a wrong command line; a run that fails for another reason gives 1, as the
        // tests further down expect.
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.out, "") << "a refused command line does nothing";
        // Cuts off the first line without its line end, which is why the usage is looked for one
        // character after it.
        const std::string first = run.err.substr(0, run.err.find('\n'));
        EXPECT_EQ(first.rfind(std::string(c.program.name) + ": " + c.reason, 0), 0u) << run.err;
        // One mistake, one line: then comes the usage.
        const std::string second = run.err.substr(first.size() + 1);
        EXPECT_EQ(second.rfind("usage: ", 0), 0u) << run.err;
        EXPECT_FALSE(fs::exists(data)) << "nothing was played";
    }
}

// Counterpart of the refusals above: the largest values that are accepted must also come to an end
// within the time given.
TEST_F(ProgramCommandLineTest, TheLargestCountsStillFinish) {
    // The bounds are counts a run gets through: a level with a hundred videos and a hundred hints
    // ends, as does the widest preview.
    const auto sim = RunChild(WORDFILL_SIM_BINARY,
                              {"--data-dir", (folder / "data").string(), "--levels", "1", "--seed", "3",
                               "--videos", "100", "--hints", "100"},
                              {}, 280);
    ASSERT_EQ(sim.exitCode, 0) << sim.err;
    EXPECT_NE(sim.out.find("\"event\":\"level_completed\""), std::string::npos);
    const auto levels =
        RunChild(WORDFILL_LEVELS_BINARY, {"--from", "2147383648", "--to", "2147483647"}, {}, 280);
    // The error text is cut to 2000 characters, so a failure does not flood the test report.
    ASSERT_EQ(levels.exitCode, 0) << levels.err.substr(0, 2000);
    // 2147483647 - 2147383648 + 1 = 100000 levels, the most one run allows. The range ends at the
    // largest 32-bit int, so a level counter of that type stepped once past the end would
    // overflow.
    EXPECT_EQ(Lines(levels.out), 100000u);
}

// Each pair of runs has the same seed and counts, so their standard output can be compared byte
// for byte and any difference comes from --verbose.
TEST_F(ProgramCommandLineTest, ToolsLogOnlyWithVerbose) {
    const auto quiet =
        RunChild(WORDFILL_LEVELS_BINARY, {"--from", "1", "--to", "1000", "--seed", "9"}, {}, 120);
    ASSERT_EQ(quiet.exitCode, 0);
    // The level tool prints one line for each level.
    EXPECT_EQ(Lines(quiet.out), 1000u);
    EXPECT_EQ(quiet.err, "");
    const auto verbose = RunChild(WORDFILL_LEVELS_BINARY,
                                  {"--from", "1", "--to", "1000", "--seed", "9", "--verbose"}, {}, 120);
    ASSERT_EQ(verbose.exitCode, 0);
    EXPECT_TRUE(verbose.out == quiet.out) << "--verbose changes standard error only";
    EXPECT_GT(Lines(verbose.err), 100u);

    // The two simulator runs get folders of their own, a and b, because progress is saved there
    // and a second run in the same folder would not begin from nothing. Equal output then also
    // means that the folder's path is not printed.
    const auto simQuiet = RunChild(WORDFILL_SIM_BINARY,
                                   {"--data-dir", (folder / "a").string(), "--levels", "2", "--seed", "4"});
    ASSERT_EQ(simQuiet.exitCode, 0) << simQuiet.err;
    EXPECT_EQ(simQuiet.err, "");
    const auto simVerbose = RunChild(WORDFILL_SIM_BINARY, {"--data-dir", (folder / "b").string(), "--levels",
                                                           "2", "--seed", "4", "--verbose"});
    ASSERT_EQ(simVerbose.exitCode, 0) << simVerbose.err;
    EXPECT_TRUE(simVerbose.out == simQuiet.out) << "--verbose changes standard error only";
    // A line from the game's own log, which shows that --verbose lets through more than the tool's
    // messages.
    EXPECT_NE(simVerbose.err.find("get next level 2"), std::string::npos) << simVerbose.err.substr(0, 2000);
    // An error is printed without --verbose, with a word on the lines held back.
    const auto refused = RunChild(WORDFILL_SIM_BINARY, {"--data-dir", "/dev/null", "--levels", "1"});
    // /dev/null is not a folder, so nothing can be stored under it, even by root. The command line
    // itself is well formed, hence exit 1 and not 2.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("wordfill-sim: the game's progress cannot be saved"), std::string::npos)
        << refused.err;
}

// The variables that could lead SDL to a display or name a driver are passed without a value, and
// the runtime folder is the empty test folder, where no Wayland socket can be found. The result
// therefore does not depend on the desktop the tests run on.
TEST_F(ProgramCommandLineTest, AWindowGameWithoutADisplayStopsWithExit1) {
    // Without a display SDL would fall back to a driver that shows nothing.
    const auto run = RunChild(WORDFILL_BINARY, {"--data-dir", (folder / "data").string()},
                              {{"DISPLAY", std::nullopt},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"SDL_VIDEODRIVER", std::nullopt},
                               {"XDG_RUNTIME_DIR", folder.string()}},
                              60);
    EXPECT_EQ(run.exitCode, 1) << "-1 means it ran unseen until killed\n" << run.err;
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace wordfill
