// The real game binary run the way scripts and tests run it (a screenshot, the bot offscreen, the
// start-up timing), with HOME and XDG_DATA_HOME pointing at a home of the test's own that holds a
// player's save: the save stays byte for byte as it was, two runs give the same picture, and the
// temporary data folder of each run is gone when it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "support/ChildProcess.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;
using wordfill::testing::ReadWholeFile;
using wordfill::testing::RunChild;
using wordfill::testing::RunChildAndSignal;

// Every file under `root` with its bytes (folders as empty entries), so that a new, removed or
// changed file shows as a difference.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        files[name] = entry.is_regular_file() ? ReadWholeFile(entry.path()) : std::string("<folder>");
    }
    return files;
}

class SaveIsolationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("wordfill-save-isolation-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        home = root / "home";
        temporary = root / "tmp";
        pictures = root / "pictures";
        fs::create_directories(temporary);
        fs::create_directories(pictures);
        environment = {{"HOME", home.string()},
                       {"XDG_DATA_HOME", (home / ".local" / "share").string()},
                       {"TMPDIR", temporary.string()}};
        // A player's real save, where the window game keeps it: a few levels played.
        playersSave = home / ".local" / "share" / "Wordfill" / "Wordfill";
        const auto played = RunChild(WORDFILL_SIM_PATH,
                                     {"--data-dir", playersSave.string(), "--levels", "3", "--seed", "11"});
        ASSERT_EQ(played.exitCode, 0) << played.err;
        ASSERT_TRUE(fs::exists(playersSave / "prefs.bin"));
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root, home, temporary, pictures, playersSave;
    std::map<std::string, std::optional<std::string>> environment;
};

TEST_F(SaveIsolationTest, OffscreenRunsNeverTouchThePlayersSaveAndLeaveNoFolderBehind) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;  // "PNG" stands for the picture's path
    };
    const std::vector<Case> cases = {
        {"bot screenshot", {"--autoplay", "--seed", "5", "--screenshot", "PNG", "--at", "40"}},
        {"start screenshot", {"--screenshot", "PNG", "--at", "3", "--device", "640x960@326"}},
        {"first frame", {"--exit-after-first-frame", "--seed", "5"}},
    };
    const auto saveBefore = Snapshot(home);
    for (const Case& c : cases) {
        std::vector<std::string> picturesWritten;
        for (int run = 0; run < 2; ++run) {
            const fs::path picture = pictures / (std::string(c.name) + std::to_string(run) + ".png");
            std::vector<std::string> arguments = c.arguments;
            for (auto& argument : arguments) {
                if (argument == "PNG") argument = picture.string();
            }
            const auto result = RunChild(WORDFILL_GAME_PATH, arguments, environment);
            ASSERT_EQ(result.exitCode, 0) << c.name << " run " << run << ":\n" << result.err;
            EXPECT_EQ(Snapshot(home), saveBefore) << c.name << " run " << run << " changed the player's save";
            EXPECT_TRUE(fs::is_empty(temporary))
                << c.name << " run " << run << " left its data folder behind";
            EXPECT_NE(result.err.find("a fresh one for this run"), std::string::npos) << result.err;
            if (fs::exists(picture)) picturesWritten.push_back(ReadWholeFile(picture));
        }
        if (!picturesWritten.empty()) {
            ASSERT_EQ(picturesWritten.size(), 2u) << c.name;
            EXPECT_EQ(picturesWritten[0], picturesWritten[1]) << c.name << ": two runs, two pictures";
        }
    }
}

TEST_F(SaveIsolationTest, AnInterruptedRunStillRemovesItsFolder) {
    // A long bot run stopped by Ctrl+C or a plain kill in the middle of its play ends at its next
    // frame, writes no picture and removes its data folder.
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        const fs::path picture = pictures / ("stopped" + std::to_string(signalNumber) + ".png");
        const auto result = RunChildAndSignal(
            WORDFILL_GAME_PATH,
            {"--autoplay", "--seed", "5", "--screenshot", picture.string(), "--at", "3600"}, environment,
            [](const std::string& err) {
                return err.find("autoplay: {\"event\":\"level_started\",\"number\":2,") != std::string::npos;
            },
            signalNumber);
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_NE(result.err.find("stopped by a signal"), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(picture));
        EXPECT_TRUE(fs::is_empty(temporary)) << "signal " << signalNumber << " left the data folder behind";
    }
}

TEST_F(SaveIsolationTest, WithoutATemporaryFolderItStopsRatherThanFallBackOnTheSave) {
    auto noTemporary = environment;
    noTemporary["TMPDIR"] = (root / "missing").string();
    const auto saveBefore = Snapshot(home);
    const auto result = RunChild(WORDFILL_GAME_PATH, {"--exit-after-first-frame"}, noTemporary);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find("temporary"), std::string::npos) << result.err;
    EXPECT_EQ(Snapshot(home), saveBefore);
}

TEST_F(SaveIsolationTest, AnOffscreenRunWithADataDirKeepsWhatItPlayedThere) {
    const fs::path chosen = root / "chosen";
    const auto saveBefore = Snapshot(home);
    const auto result =
        RunChild(WORDFILL_GAME_PATH,
                 {"--autoplay", "--seed", "5", "--screenshot", (pictures / "chosen.png").string(), "--at",
                  "20", "--data-dir", chosen.string()},
                 environment);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Snapshot(home), saveBefore);
    // The bot played into the named folder, and the folder stays for the next run: its store
    // holds the levels completed and the starting coins.
    SetLogSink([](std::string_view) {});
    FilePreferenceStore store(chosen);
    SetLogSink({});
    EXPECT_GE(store.readInt("completedlevel"), 1);
    EXPECT_GE(store.readInt("key_curent_currency"), 120);
    EXPECT_EQ(result.err.find("a fresh one for this run"), std::string::npos);
}

}  // namespace
}  // namespace wordfill
