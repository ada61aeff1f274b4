// The three executables given hostile command lines and files: each refuses with a non-zero exit
// and says why on standard error, within seconds.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// SetUp lays out the files and folders that the command lines name, and Run puts this test's own
// folder into those command lines before starting a binary.
class ToolRefusalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep test processes running at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("wordfill_refusal_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "folder");
        std::ofstream(folder / "file") << "not a folder\n";
        fs::create_directories(folder / "locked");
        // Read and search stay allowed but writing is not, so the folder can be opened yet nothing
        // can be created in it.
        fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        {
            std::ofstream many(folder / "many.txt");
            // Counting from 0 through 100000 writes 100001 events, one more than the 100000 named
            // in the expected message.
            for (int i = 0; i <= 100000; ++i) many << "0 back\n";
        }
        {
            std::ofstream huge(folder / "huge.txt");
            const std::string line(1023, '#');
            // Each line is 1023 characters plus a newline, so 1025 lines make 1049600 bytes, 1024
            // past 1 MiB.
            for (int i = 0; i <= 1024; ++i) huge << line << '\n';
        }
    }
    void TearDown() override {
        // Anything created inside can be deleted only once the folder is writable again, so this
        // comes before remove_all.
        fs::permissions(folder / "locked", fs::perms::owner_all);
        fs::remove_all(folder);
    }

    // Runs a binary with `arguments` (with {} standing for the test's folder) under a time limit;
    // keeps standard error.
    int Run(const std::string& binary, std::string arguments) {
        // Each pass replaces one pair of braces and searches again from the start, so the loop
        // ends only if the folder's path holds no braces pair itself.
        for (size_t at = arguments.find("{}"); at != std::string::npos; at = arguments.find("{}"))
            arguments.replace(at, 2, folder.string());
        const fs::path errors = folder / "stderr.txt";
        // The shell splits the unquoted arguments into words, so the substituted path must hold no
        // spaces. A binary that hangs is ended by timeout, whose exit code 124 matches no expected
        // status. Standard output is dropped, so a reason printed there does not count.
        const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 \"" + binary + "\" " +
                                    arguments + " >/dev/null 2>\"" + errors.string() + "\"";
        const int status = std::system(command.c_str());
        std::ifstream file(errors);
        std::stringstream text;
        text << file.rdbuf();
        stderrText = text.str();
        // system() returns a wait status, not the exit code itself; -1 stands for a run that did
        // not exit normally and equals no expected status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    // Holds the latest Run only; each call replaces it.
    std::string stderrText;
};

TEST_F(ToolRefusalTest, BadCommandLinesAndFilesFailWithAReason) {
    struct Case {
        const char* binary;
        const char* arguments;
        // In the table, 2 goes with arguments refused as written and 1 with files or folders that
        // turn out unusable.
        int status;
        const char* message;
        bool needsPermissions = false;  // root writes into a read-only folder anyway
    };
    // Several numbers sit at or past a type's edge: 2147483647 is the largest 32-bit int,
    // 4294967296 is one past the largest unsigned 32-bit value, and 1e400 is beyond a double.
    const std::vector<Case> cases = {
        {WORDFILL_LEVELS_BINARY, "--from 1 --to 2147483647", 2, "at most"},
        {WORDFILL_LEVELS_BINARY, "--from 0 --to 5", 2, "--from: expected a whole number from 1"},
        {WORDFILL_LEVELS_BINARY, "--from 1 --to 99999999999", 2, "--to: expected a whole number"},
        {WORDFILL_SIM_BINARY, "--data-dir {}/file --levels 1", 1, "cannot be saved"},
        {WORDFILL_SIM_BINARY, "--data-dir /dev/null --levels 1", 1, "cannot be saved"},
        {WORDFILL_SIM_BINARY, "--data-dir {}/file/sub --levels 1", 1, "cannot be saved"},
        {WORDFILL_SIM_BINARY, "--data-dir {}/locked --levels 1", 1, "cannot be saved", true},
        {WORDFILL_SIM_BINARY, "--data-dir {}/data --levels 99999999999", 2, "--levels: expected a whole number"},
        {WORDFILL_SIM_BINARY, "--data-dir {}/data --levels 1 --hints", 2, "--hints needs a value"},
        {WORDFILL_BINARY, "--input /dev/zero --screenshot {}/shot.png --at 0.2 --data-dir {}/data", 1,
         "not a regular file"},
        {WORDFILL_BINARY, "--input {}/missing.txt --screenshot {}/shot.png --at 0.2 --data-dir {}/data", 1,
         "cannot be read"},
        {WORDFILL_BINARY, "--input {}/folder --screenshot {}/shot.png --at 0.2 --data-dir {}/data", 1,
         "not a regular file"},
        {WORDFILL_BINARY, "--input {}/huge.txt --screenshot {}/shot.png --at 0.2 --data-dir {}/data", 1,
         "larger than"},
        {WORDFILL_BINARY, "--input {}/many.txt --screenshot {}/shot.png --at 0.2 --data-dir {}/data", 1,
         "more than 100000 events"},
        {WORDFILL_BINARY, "--screenshot {}/file/shot.png --at 0.1 --data-dir {}/data", 1, "cannot be written"},
        {WORDFILL_BINARY, "--at 1e400 --screenshot {}/shot.png", 2, "--at: expected seconds"},
        {WORDFILL_BINARY, "--seed 4294967296", 2, "--seed: expected a whole number"},
    };
    for (const Case& c : cases) {
        if (c.needsPermissions && ::geteuid() == 0) continue;
        // EXPECT rather than ASSERT lets the remaining cases run after a failure. Run must come
        // before the message check below, which reads the text it stored.
        EXPECT_EQ(Run(c.binary, c.arguments), c.status) << c.binary << ' ' << c.arguments << '\n' << stderrText;
        EXPECT_NE(stderrText.find(c.message), std::string::npos)
            << c.binary << ' ' << c.arguments << ": expected \"" << c.message << "\" in\n"
            << stderrText.substr(0, 2000);
    }
}

// The largest level numbers end the run instead of counting on past the end of the number range.
TEST_F(ToolRefusalTest, TheLastLevelNumbersEndTheRun) {
    // Both numbers fit an int, but stepping a signed int past 2147483647 would overflow.
    EXPECT_EQ(Run(WORDFILL_LEVELS_BINARY, "--from 2147483646 --to 2147483647"), 0) << stderrText;
    // The undefined behaviour sanitizer reports with these words and by default lets the program
    // carry on, so exit code 0 alone would not reveal an overflow.
    EXPECT_EQ(stderrText.find("runtime error"), std::string::npos) << stderrText;
}

}  // namespace
}  // namespace wordfill
