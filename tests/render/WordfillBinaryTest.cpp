#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SdlTestSupport.h"
#include "platform/FilePreferenceStore.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// The real executable, run as a tool would run it.
class WordfillBinaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();
        folder =
            fs::temp_directory_path() /
            ("wordfill_binary_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs wordfill with the arguments; returns its exit code, keeps what it logged.
    int Run(const std::string& arguments, const std::string& prefix = "") {
        const fs::path log = folder / "log.txt";
        const std::string command = prefix + "\"" + WORDFILL_BINARY + "\" " + arguments + " >\"" + log.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream file(log);
        std::stringstream text;
        text << file.rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    std::string output;
};

TEST_F(WordfillBinaryTest, ScreenshotIsAPngOfTheDeviceSize) {
    const fs::path png = folder / "shot.png";
    ASSERT_EQ(Run("--screenshot \"" + png.string() + "\" --at 0.5 --device 720x1280@320:ios --data-dir \"" +
                  (folder / "data").string() + "\""),
              0)
        << output;
    ASSERT_TRUE(fs::exists(png)) << output;
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 720);
    EXPECT_EQ(image->h, 1280);
    SDL_FreeSurface(image);
    EXPECT_TRUE(fs::exists(folder / "data")) << "the preference store lives in --data-dir";
}

TEST_F(WordfillBinaryTest, ABadScriptLineIsLoggedAndTheRunGoesOn) {
    const fs::path script = folder / "taps.txt";
    std::ofstream(script) << "0.1 down 100 100\n0.2 wiggle 1 2\n0.3 up 100 100\n";
    const fs::path png = folder / "shot.png";
    ASSERT_EQ(Run("--screenshot \"" + png.string() + "\" --at 0.4 --device 360x640@160 --input \"" +
                  script.string() + "\" --data-dir \"" + (folder / "data").string() + "\""),
              0)
        << output;
    EXPECT_NE(output.find("line 2: unknown event \"wiggle\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(png));
}

// A second copy on a data folder in use stops at once: exit 1, one line naming the folder, and
// nothing in the folder read or written (the other copy's files stay byte for byte).
TEST_F(WordfillBinaryTest, ASecondCopyOnAFolderInUseStopsAtOnce) {
    const fs::path data = folder / "data";
    const std::string dataArgument = " --data-dir \"" + data.string() + "\"";
    ASSERT_EQ(Run("--exit-after-first-frame --device 360x640@160" + dataArgument), 0) << output;
    const auto filesIn = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(data)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
    };
    const auto before = filesIn();
    // This test's process plays the first copy: it holds the folder's lock as the game does.
    const int lock =
        ::open((data / "wordfill.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const fs::path png = folder / "shot.png";
    EXPECT_EQ(Run("--screenshot \"" + png.string() + "\" --at 0.5 --device 360x640@160" + dataArgument), 1)
        << output;
    EXPECT_EQ(output, "wordfill: the data folder " + data.string() +
                          " is in use by another running copy of the game (only one at a time can use it)\n");
    EXPECT_FALSE(fs::exists(png));
    EXPECT_EQ(filesIn(), before);
    ::close(lock);
    EXPECT_EQ(Run("--screenshot \"" + png.string() + "\" --at 0.5 --device 360x640@160" + dataArgument), 0)
        << output;
}

// Remote settings present at the start take effect in the game itself: the first read comes before
// the controller listens for updates, and an unchanged file is never offered again.
TEST_F(WordfillBinaryTest, RemoteSettingsPresentAtTheStartTakeEffect) {
    const fs::path data = folder / "data";
    const fs::path settings = folder / "remote.json";
    std::ofstream(settings) << R"({"RateMode":"11"})";
    const fs::path png = folder / "shot.png";
    ASSERT_EQ(Run("--screenshot \"" + png.string() +
                  "\" --at 1 --device 1080x1920@420:android --remote-settings \"" + settings.string() +
                  "\" --data-dir \"" + data.string() + "\""),
              0)
        << output;
    EXPECT_NE(output.find("remote settings: read " + settings.string()), std::string::npos) << output;
    FilePreferenceStore store(data);
    EXPECT_EQ(store.readText("RateMode"), "11");
}

// A data folder that cannot hold the store (here a path under a regular file, which fails even for
// root) is told once; the game plays on from memory and still renders.
TEST_F(WordfillBinaryTest, AnUnusableDataFolderIsToldOnceAndTheGamePlaysOn) {
    std::ofstream(folder / "file") << "x";
    const fs::path png = folder / "shot.png";
    ASSERT_EQ(Run("--screenshot \"" + png.string() + "\" --at 0.5 --device 360x640@160 --data-dir \"" +
                  (folder / "file" / "data").string() + "\""),
              0)
        << output;
    EXPECT_TRUE(fs::exists(png)) << output;
    size_t told = 0;
    for (size_t at = output.find("progress cannot be saved"); at != std::string::npos;
         at = output.find("progress cannot be saved", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << output;
}

// In a window (SDL's dummy driver here) the bot drives the window's own frames; closing the window
// (SDL turns the interrupt into a quit) ends its play and the game saves and exits 0.
TEST_F(WordfillBinaryTest, AutoplayInAWindowPlaysUntilTheWindowCloses) {
    const fs::path data = folder / "data";
    ASSERT_EQ(Run("--autoplay --seed 3 --device 360x640@160 --data-dir \"" + data.string() + "\"",
                  "timeout --preserve-status -k 20 -s INT 10 "),
              0)
        << output;
    EXPECT_NE(output.find("autoplay: {\"event\":\"level_started\",\"number\":1,"), std::string::npos) << output;
    EXPECT_NE(output.find("window closed"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(data / "prefs.bin")) << output;
}

// The start-up measurement renders one frame and leaves nothing behind but the data folder.
TEST_F(WordfillBinaryTest, TheFirstFrameRunTellsHowLongTheStartTookAndWritesNoPicture) {
    const fs::path data = folder / "data";
    ASSERT_EQ(Run("--exit-after-first-frame --device 360x640@160 --data-dir \"" + data.string() + "\""), 0)
        << output;
    for (const char* step : {"first frame after ", " ms in main (sdl ", ", scene ", ", first render "})
        EXPECT_NE(output.find(step), std::string::npos) << step << " in " << output;
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_TRUE(entry.path() == data || entry.path().filename() == "log.txt") << entry.path();
}

// A later start reads its pictures from the cache the first start filled, with the frame waiting
// for them rather than drawing them; a damaged file among them is told, drawn anew and written
// again, and the start after reads it once more without a word.
TEST_F(WordfillBinaryTest, ALaterFirstFrameReadsItsPicturesAndTellsADamagedOne) {
    const fs::path data = folder / "data";
    const auto cacheLines = [&] {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("picture cache: ", 0) == 0) lines.push_back(line);
        return lines;
    };
    const auto bytesOf = [](const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // The first frame of a start on `device`, written as a PNG; and the same moment drawn by a
    // screenshot, which keeps no pictures between runs.
    const fs::path frame = folder / "first.png";
    const auto start = [&](const std::string& device) {
        fs::remove(frame);
        return Run("--exit-after-first-frame --device " + device + " --data-dir \"" + data.string() +
                   "\" --first-frame-png \"" + frame.string() + "\"");
    };
    const auto screenshot = [&](const std::string& device) {
        const fs::path png = folder / ("shot-" + device + ".png");
        EXPECT_EQ(Run("--screenshot \"" + png.string() + "\" --at 0 --device " + device + " --data-dir \"" +
                      (folder / "shot-data").string() + "\""),
                  0)
            << output;
        return bytesOf(png);
    };
    const auto largestKept = [&] {
        fs::path largest;
        for (const auto& entry : fs::directory_iterator(data / "picture-cache"))
            if (largest.empty() || entry.file_size() > fs::file_size(largest)) largest = entry.path();
        return largest;
    };
    const std::string small = "540x960@240", large = "720x1280@320";
    const std::string smallShot = screenshot(small), largeShot = screenshot(large);
    ASSERT_FALSE(smallShot.empty());

    ASSERT_EQ(start(small), 0) << output;
    EXPECT_TRUE(cacheLines().empty()) << output;
    EXPECT_TRUE(bytesOf(frame) == smallShot) << "a first start's frame differs from --screenshot --at 0";
    // The largest file is the background's part the screen shows, not the whole picture (which
    // reaches far past the screen): no more pixels than the screen has.
    const fs::path largest = largestKept();
    ASSERT_FALSE(largest.empty());
    const auto size = fs::file_size(largest);
    EXPECT_LE(size, uintmax_t(540 * 960 * 4 + 8192)) << "the cache keeps more than the screen shows";
    EXPECT_GE(size, uintmax_t(540 * 960 * 4 / 2));
    ASSERT_EQ(start(small), 0) << output;
    EXPECT_TRUE(cacheLines().empty()) << output;
    EXPECT_TRUE(bytesOf(frame) == smallShot) << "a later start's frame (pictures read back) differs";

    {
        std::fstream file(largest, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(std::streamoff(size - size / 3));
        file.put('\x5a');
    }
    ASSERT_EQ(start(small), 0) << output;
    std::vector<std::string> told = cacheLines();
    ASSERT_EQ(told.size(), 1u) << output;
    EXPECT_NE(told[0].find(largest.string() + " fails its checksum; drawing "), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("@part "), std::string::npos) << told[0];
    EXPECT_EQ(fs::file_size(largest), size) << "written again whole";
    EXPECT_TRUE(bytesOf(frame) == smallShot) << "the frame after a damaged part differs";
    ASSERT_EQ(start(small), 0) << output;
    EXPECT_TRUE(cacheLines().empty()) << output;
    const std::string smallPart = bytesOf(largest);

    // Another screen: the pictures kept for the first are not used (nor told: they are simply not
    // this screen's), and go.
    ASSERT_EQ(start(large), 0) << output;
    EXPECT_TRUE(cacheLines().empty()) << output;
    EXPECT_TRUE(bytesOf(frame) == largeShot) << "another screen's first frame differs";
    EXPECT_FALSE(fs::exists(largest)) << "the other screen's part is still kept";
    // Even put in its place, the other screen's part is refused and this screen's drawn anew.
    const fs::path largePart = largestKept();
    ASSERT_FALSE(largePart.empty());
    {
        std::ofstream file(largePart, std::ios::binary | std::ios::trunc);
        file << smallPart;
    }
    ASSERT_EQ(start(large), 0) << output;
    told = cacheLines();
    ASSERT_EQ(told.size(), 1u) << output;
    EXPECT_NE(told[0].find(largePart.string() + " holds another picture; drawing "), std::string::npos) << told[0];
    EXPECT_TRUE(bytesOf(frame) == largeShot) << "the frame after another screen's part differs";
    ASSERT_EQ(start(large), 0) << output;
    EXPECT_TRUE(cacheLines().empty()) << output;
    EXPECT_TRUE(bytesOf(frame) == largeShot);
}

// The timedemo's last line is its figures; every frame after the first is counted, and the plot is
// a picture of one column per frame.
TEST_F(WordfillBinaryTest, TheTimedemoEndsWithItsFiguresAndDrawsThePlot) {
    const fs::path plot = folder / "frames.png";
    ASSERT_EQ(Run("--timedemo 5 --seed 3 --device 360x640@160 --plot \"" + plot.string() + "\""), 0) << output;
    const size_t lastLine = output.find_last_of('\n', output.size() - 2);
    const std::string line = output.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    ASSERT_TRUE(json.is_object()) << output;
    EXPECT_EQ(json["frames"], 5 * 60 - 1) << line;
    EXPECT_GT(json["copy_ms"].get<double>(), 0.0) << line;
    EXPECT_LE(json["p50_ms"].get<double>(), json["p90_ms"].get<double>()) << line;
    EXPECT_LE(json["p99_ms"].get<double>(), json["max_ms"].get<double>()) << line;
    EXPECT_NE(output.find("autoplay: {\"event\":\"level_started\",\"number\":1,"), std::string::npos) << output;
    SDL_Surface* image = IMG_Load(plot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_GE(image->w, 5 * 60 - 1);
    SDL_FreeSurface(image);
    // A plot that cannot be written fails the run, after the figures.
    EXPECT_EQ(Run("--timedemo 0.5 --device 360x640@160 --plot \"" + (folder / "no" / "such.png").string() + "\""), 1);
    EXPECT_NE(output.find("\"rasterising_frames\""), std::string::npos) << output;
}

TEST_F(WordfillBinaryTest, ABadCommandLineExplainsItselfAndStops) {
    EXPECT_EQ(Run("--screenshot x.png"), 2);
    EXPECT_NE(output.find("--screenshot needs --at"), std::string::npos) << output;
    EXPECT_NE(output.find("usage: wordfill"), std::string::npos);
    EXPECT_EQ(Run("--device 12x@3"), 2);
    EXPECT_NE(output.find("--device"), std::string::npos) << output;
}

}  // namespace
}  // namespace wordfill
