// The real wordfill binary plays offscreen from a script: it presses play, drags a tile onto its
// square, and the screenshot and the store show the result.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/GameSession.h"
#include "engine/UIButton.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// Screen positions in pixels, worked out in this process and then written into the script the
// binary plays.
struct ScreenPoints {
    Vec2 play;
    Vec2 firstTile;      // Я, the first loose tile of level 1
    Vec2 fingerForDrop;  // where the finger goes so that the lifted tile lands on ЯХТА's first square
    Vec2 square;
};

// The same scene headless tells where things are on a 1080 x 1920 screen.
ScreenPoints PointsOnScreen() {
    SetLogSink([](std::string_view) {});
    GameSessionOptions options;
    // Has to describe the same screen as the --device argument in RunGame, or the points would
    // miss their targets in the binary.
    options.device = DeviceInfo{1080, 1920, 420.0f, PlatformKind::Android, 30, "1.0"};
    GameSession session(options);
    gamecontroller& game = session.controller();
    session.StepUntil([&] { return game.isWaitingForPlayButton; }, 5.0);
    ScreenPoints points;
    points.play = session.ScreenPointOfUI(game.StartMenu->GetComponentInChildren<UIButton>()->gameObject());
    game.PressedPlayButtonInStartMenu();
    session.StepUntil([&] { return game.currentLevel != nullptr; }, 5.0);
    session.StepSeconds(1.5);  // the board has grown in
    GameObject* tile = game.puzzleTiles.at(0);
    // The tile's stored home is used, not its current position, so the point does not depend on a
    // motion still under way.
    const Vec3 home = tile->GetComponent<TileState>()->originalPosition;
    points.firstTile = session.ScreenPointOfWorld(home);
    GameObject* square = nullptr;
    for (GameObject* candidate : game.emptyTilesOnBoard) {
        // Rows count from zero, so row 1 is the second word. The loop keeps the last match, which
        // is enough because this row lacks a single tile.
        if (candidate->GetComponent<TileState>()->PuzzleRow == 1) square = candidate;
    }
    const Vec3 at = square->WorldPosition();
    points.square = session.ScreenPointOfWorld(at);
    // A lifted tile sits at the finger plus playableTileOffset, so the offset is subtracted to
    // bring the tile, not the finger, onto the square.
    points.fingerForDrop = session.ScreenPointOfWorld(at - gamecontroller::playableTileOffset);
    SetLogSink({});
    return points;
}

// Reads one pixel as ARGB; the point is cut to whole pixels and must lie inside the image. A file
// that cannot be loaded gives 0.
uint32_t PixelAt(const fs::path& png, Vec2 point) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return 0;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // The pitch is the row length in bytes and may include padding, so the row is found with a
    // byte pointer before it is read as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    SDL_FreeSurface(surface);
    return pixel;
}

class GameEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::HeadlessSdl();
        // The process id keeps test processes running at the same time out of each other's
        // folders; anything left under the same name is removed first.
        folder = fs::temp_directory_path() / ("wordfill_e2e_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // With WORDFILL_KEEP_E2E set, the scripts, stores and screenshots stay for inspection.
        if (!std::getenv("WORDFILL_KEEP_E2E")) fs::remove_all(folder);
    }

    // Plays a script in the binary, takes a screenshot at the given second and returns the exit
    // code, or -1 if the process did not exit normally. The paths are quoted so that spaces in
    // them survive the shell.
    int RunGame(const fs::path& dataDir, const fs::path& script, const fs::path& shot, double at) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", at);
        const std::string command = std::string("\"") + WORDFILL_BINARY + "\" --device 1080x1920@420:android --data-dir \"" +
                                    dataDir.string() + "\" --input \"" + script.string() + "\" --screenshot \"" +
                                    shot.string() + "\" --at " + seconds + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs the binary offscreen on a 1080 x 1920 phone with `arguments`; keeps what it logged.
    int RunWith(const std::string& arguments, std::string& log) {
        // Each run overwrites this file, so the log handed back holds the output and errors of the
        // latest run only.
        const fs::path logPath = folder / "log.txt";
        const std::string command = std::string("\"") + WORDFILL_BINARY +
                                    "\" --device 1080x1920@420:android " + arguments + " >\"" +
                                    logPath.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream file(logPath);
        log.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Reads what a finished run left on disk through a store of its own; the log is silenced while
    // the store opens.
    static StoreValues StoreIn(const fs::path& dataDir) {
        SetLogSink([](std::string_view) {});
        FilePreferenceStore store(dataDir);
        SetLogSink({});
        return store.snapshot();
    }

    fs::path folder;
};

// A tap by name finds the play button wherever the layout put it; an unknown name is logged and
// the game stays on the start screen.
TEST_F(GameEndToEndTest, TapThePlayButtonByName) {
    struct Case {
        const char* name;
        bool levelStarts;
    };
    for (const Case& c : {Case{"StartButton", true}, Case{"NoSuchButton", false}}) {
        const fs::path script = folder / "tap.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the binary starts.
        std::ofstream(script) << "# the start screen takes presses after its intro\n3.0 tap " << c.name << "\n";
        // Each case has its own data folder; otherwise the level stored by the first would be
        // found again by the second.
        const fs::path data = folder / (std::string("data-") + c.name);
        std::string log;
        ASSERT_EQ(RunWith("--data-dir \"" + data.string() + "\" --input \"" + script.string() +
                              "\" --screenshot \"" + (folder / "tap.png").string() + "\" --at 5 --seed 1",
                          log),
                  0)
            << log;
        const StoreValues values = StoreIn(data);
        const auto number = values.find("level_number");
        if (c.levelStarts) {
            // An assertion that stops the test, because the next line reads through the iterator.
            ASSERT_NE(number, values.end()) << log;
            EXPECT_EQ(std::get<int32_t>(number->second), 1);
            EXPECT_EQ(std::get<std::string>(values.at("level_puzzlewords")), "САД&ЯХТА&БЕРЕГ");
            EXPECT_EQ(log.find("tap:"), std::string::npos) << log;
        } else {
            EXPECT_EQ(number, values.end()) << "no level without a press on play";
            EXPECT_NE(log.find("tap: no active object named \"NoSuchButton\""), std::string::npos) << log;
        }
    }
}

// The bot plays in the real binary: forty seconds in it is past level 1, and a seed repeats the
// run to the pixel and to the stored value.
TEST_F(GameEndToEndTest, AutoplayPlaysOnAndRepeatsWithASeed) {
    std::vector<std::string> pngs;
    std::vector<StoreValues> stores;
    // Both runs get the same arguments apart from their paths, and each starts with a data folder
    // of its own, so nothing carries over from the first to the second.
    for (const char* run : {"first", "second"}) {
        const fs::path data = folder / (std::string("data-") + run);
        const fs::path shot = folder / (std::string(run) + ".png");
        std::string log;
        ASSERT_EQ(RunWith("--autoplay --seed 5 --screenshot \"" + shot.string() + "\" --at 40 --data-dir \"" +
                              data.string() + "\"",
                          log),
                  0)
            << log;
        ASSERT_TRUE(fs::exists(shot)) << log;
        std::ifstream file(shot, std::ios::binary);
        // The raw bytes of the file are kept, so the comparison below covers the encoded PNG as
        // well as its pixels.
        pngs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        stores.push_back(StoreIn(data));
        EXPECT_NE(log.find("autoplay: {\"event\":\"level_completed\",\"number\":1,"), std::string::npos) << log;
    }
    // Stops here if the key is absent, since at() would throw below.
    ASSERT_TRUE(stores[0].count("completedlevel"));
    EXPECT_GE(std::get<int32_t>(stores[0].at("completedlevel")), 1);
    EXPECT_GE(std::get<int32_t>(stores[0].at("level_number")), 2);
    EXPECT_TRUE(pngs[0] == pngs[1]) << "the same seed must show the same moment";
    EXPECT_EQ(stores[0], stores[1]);
}

TEST_F(GameEndToEndTest, PlayAndDragATileThroughTheRealBinary) {
    const ScreenPoints points = PointsOnScreen();
    const fs::path script = folder / "play-and-drag.txt";
    {
        std::ofstream out(script);
        out << "3.0 down " << points.play.x << ' ' << points.play.y << "\n";
        out << "3.05 up " << points.play.x << ' ' << points.play.y << "\n";
        // A first star level explains its bonus once; a player reads it and closes it (a level
        // without the bonus has nothing to close, and the tap is skipped).
        out << "4.5 tap StarExplanationCloseButton\n";
        out << "5.0 down " << points.firstTile.x << ' ' << points.firstTile.y << "\n";
        for (int i = 1; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            const Vec2 p = Lerp(points.firstTile, points.fingerForDrop, t);
            out << 5.0 + 0.05 * i << " move " << p.x << ' ' << p.y << "\n";
        }
        out << "5.4 up " << points.fingerForDrop.x << ' ' << points.fingerForDrop.y << "\n";
    }
    const fs::path before = folder / "before.png";
    const fs::path after = folder / "after.png";
    ASSERT_EQ(RunGame(folder / "data-before", script, before, 4.9), 0);
    ASSERT_EQ(RunGame(folder / "data-after", script, after, 7.0), 0);

    // The square showed its empty look before the drop and shows the tile afterwards.
    const uint32_t emptyLook = PixelAt(before, points.square);
    const uint32_t filled = PixelAt(after, points.square);
    EXPECT_GT(testing::ChannelDistance(emptyLook, filled), 40) << std::hex << emptyLook << " vs " << filled;

    // Я completes ЯХТА: the store keeps the tile on row 1, column 0, as part of a completed word.
    SetLogSink([](std::string_view) {});
    FilePreferenceStore store(folder / "data-after");
    SetLogSink({});
    EXPECT_EQ(store.readInt("level_number"), 1);
    EXPECT_EQ(store.readText("level_placedtiles"), "1010");
    EXPECT_EQ(store.readInt("key_curent_currency") >= 120, true);
    EXPECT_EQ(store.readText("isfirstrun"), "false");
}

}  // namespace
}  // namespace wordfill
