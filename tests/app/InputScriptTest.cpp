/*
 * Turns small text scripts into timed pointer, key, back and tap events and checks both the parsed
 * events and their effect on a Scene. ParseInputScript drops a bad line and logs it, while
 * LoadInputScript refuses a whole file and gives the reason in an error string. An
 * InputScriptPlayer then replays the parsed events: QueueDue has to run before Scene::Step in the
 * same frame, and the scene's rawPointer afterwards shows what arrived. The fixtures share a
 * captured log, so a test can tell a silent success from a reported skip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/InputScript.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

class InputScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so it must not outlive logLines; TearDown
        // replaces it before the fixture is destroyed.
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override { SetLogSink({}); }

    std::vector<std::string> logLines;
};

TEST_F(InputScriptTest, ReadsPointerAndBackEvents) {
    // The comment line and the blank line give neither an event nor a log line. The move line
    // separates its fields with a tab and ends in \r\n, so both must count as white space.
    const auto events = ParseInputScript(
        "# a tap and a drag\n"
        "0.5 down 540 960\n"
        "0.6\tmove 545.5 900\r\n"
        "\n"
        "0.7 up 550 880\n"
        "1 back\n",
        "taps.txt");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_DOUBLE_EQ(events[0].timeSeconds, 0.5);
    EXPECT_EQ(events[0].event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].event.position, Vec2(540, 960));
    EXPECT_EQ(events[1].event.type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[1].event.position, Vec2(545.5f, 900));
    EXPECT_EQ(events[2].event.type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[3].event.type, InputEvent::Type::Back);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(InputScriptTest, KeyLinesNameAFocusKeyOrEscape) {
    // The first ten lines are valid. The last four are refused in turn for wrong case, a missing
    // name, two names and an unsupported key.
    const auto events = ParseInputScript(
        "1 key Tab\n1.1 key ShiftTab\n1.2 key Return\n1.3 key Enter\n1.4 key Space\n1.5 key Escape\n"
        "1.6 key Left\n1.7 key Right\n1.8 key Up\n1.9 key Down\n"
        "2 key tab\n2.1 key\n2.2 key Tab Tab\n2.3 key F1\n",
        "keys.txt");
    ASSERT_EQ(events.size(), 10u);
    // Indexed like the events. Entry 1 is Tab because ShiftTab arrives as Tab with the shift flag,
    // Return and Enter share one key, and entry 5 is only a filler: Escape becomes a Back event
    // and the loop never compares its key.
    const FocusKey expected[] = {FocusKey::Tab,   FocusKey::Tab, FocusKey::Enter, FocusKey::Enter,
                                 FocusKey::Space, FocusKey::Tab, FocusKey::Left,  FocusKey::Right,
                                 FocusKey::Up,    FocusKey::Down};
    for (size_t i = 0; i < events.size(); ++i) {
        if (i == 5) {
            EXPECT_EQ(events[i].event.type, InputEvent::Type::Back) << "Escape is the back key";
            continue;
        }
        EXPECT_EQ(events[i].event.type, InputEvent::Type::KeyDown) << i;
        EXPECT_EQ(events[i].event.key.key, expected[i]) << i;
        EXPECT_EQ(events[i].event.key.shift, i == 1) << i;
        EXPECT_TRUE(events[i].tapName.empty());
    }
    ASSERT_EQ(logLines.size(), 4u) << "names are case-sensitive; a key line names exactly one key";
    EXPECT_NE(logLines[0].find("unknown key \"tab\""), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[3].find("unknown key \"F1\""), std::string::npos) << logLines[3];
}

TEST_F(InputScriptTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    const auto events = ParseInputScript(
        "0.1 down 10 10\n"
        "soon down 10 10\n"
        "0.2 jump 10 10\n"
        "0.3 down 10\n"
        "0.4 back 3 4\n"
        "-1 up 10 10\n"
        "0.5 up x 10\n"
        "0.6 up 10 10",
        "script.txt");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_DOUBLE_EQ(events[1].timeSeconds, 0.6);
    ASSERT_EQ(logLines.size(), 6u);
    for (int line = 2; line <= 7; ++line) {
        const std::string expected = "input script script.txt line " + std::to_string(line) + ": ";
        EXPECT_EQ(logLines[size_t(line - 2)].rfind(expected, 0), 0u) << logLines[size_t(line - 2)];
    }
    EXPECT_NE(logLines[1].find("unknown event \"jump\""), std::string::npos);
}

TEST_F(InputScriptTest, EventsComeOutInTimeOrderKeepingTiesInFileOrder) {
    // The file order is up at 2, down at 1, move at 1. Sorting by time puts up last, and the sort
    // must be stable or the move could come before its press.
    const auto events = ParseInputScript("2 up 1 1\n1 down 1 1\n1 move 2 2\n", "s");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[1].event.type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[2].event.type, InputEvent::Type::PointerUp);
}

TEST_F(InputScriptTest, FilesThatCannotPlayAreRefusedWithAReason) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("wordfill_input_script_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // One byte over the limit, and all of it a single comment: without the size check this
        // file would load as an empty script.
        std::ofstream(folder / "huge.txt") << std::string(kMaxInputScriptBytes + 1, '#');
        // This named stream is flushed and closed by the end of the block, so the file is complete
        // before it is loaded.
        std::ofstream many(folder / "many.txt");
        // The <= writes one event more than allowed. At 7 bytes a line, 100001 events take 700007
        // bytes, below the size limit, so the event count has to be what refuses the file.
        for (size_t i = 0; i <= kMaxInputScriptEvents; ++i) many << "1 back\n";
        // The newline and "1 back" are 7 bytes, which brings the file to exactly
        // kMaxInputScriptBytes. The only event sits at the very end, so a read that stopped short
        // would lose it.
        std::ofstream(folder / "full.txt") << std::string(kMaxInputScriptBytes - 7, '#') << "\n1 back";
    }
    struct Case {
        std::string path;
        const char* problem;
    };
    // The device has to be refused for its kind before it is read, since reading /dev/zero never
    // reaches an end.
    const std::vector<Case> cases = {
        {"/nonexistent/taps.txt", "cannot be read: No such file or directory"},
        {folder.string(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {(folder / "huge.txt").string(), "is larger than 1048576 bytes"},
        {(folder / "many.txt").string(), "has more than 100000 events"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that text left by an earlier case cannot satisfy the checks
        // of this one.
        std::string error;
        EXPECT_FALSE(LoadInputScript(c.path, error).has_value()) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    // A script of exactly the largest size still plays.
    std::string error;
    const auto full = LoadInputScript((folder / "full.txt").string(), error);
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(full.has_value()) << error;
    EXPECT_EQ(full->size(), 1u);
}

TEST_F(InputScriptTest, LoadReadsAFile) {
    const auto path = std::filesystem::temp_directory_path() / "wordfill_input_script_test.txt";
    std::ofstream(path) << "0 down 1 2\n0.1 up 1 2\n";
    std::string error;
    const auto events = LoadInputScript(path.string(), error);
    std::filesystem::remove(path);
    ASSERT_TRUE(events.has_value()) << error;
    EXPECT_EQ(events->size(), 2u);
}

TEST_F(InputScriptTest, TapLinesNameOneObjectAndPositionsStayNearTheScreen) {
    struct Case {
        const char* line;
        const char* name;     // the tap's object, or nullptr when the line is refused
                              // ("" for a pointer event that is kept)
        const char* problem;  // part of the log line of a refused line
    };
    // The accepted tap names cover repeated blanks, a trailing \r that must not become part of the
    // name, and non-ASCII text. Positions are accepted up to 1000000 in either direction and
    // refused one unit further; 1e308 is a valid double but too large for a float.
    const std::vector<Case> cases = {
        {"1.5 tap StartButton", "StartButton", ""},
        {"0\ttap   Button_Hint\r", "Button_Hint", ""},
        {"2 tap ИГРАТЬ", "ИГРАТЬ", ""},
        {"1 down -1000000 1000000", "", ""},
        {"1 tap", nullptr, "tap needs one object name"},
        {"1 tap Start Button", nullptr, "tap needs one object name"},
        {"-1 tap StartButton", nullptr, "expected a time"},
        {"inf tap StartButton", nullptr, "expected a time"},
        {"1 TAP StartButton", nullptr, "unknown event \"TAP\""},
        {"1 down 1e308 5", nullptr, "position out of range"},
        {"1 move 5 -1000001", nullptr, "position out of range"},
    };
    for (const Case& c : cases) {
        // The log belongs to the fixture and would otherwise carry over from the case before.
        logLines.clear();
        const auto events = ParseInputScript(c.line, "s");
        if (c.name) {
            ASSERT_EQ(events.size(), 1u) << c.line;
            EXPECT_EQ(events[0].tapName, c.name);
            // The streamed message is evaluated only when the check fails, so front() is never
            // called on an empty log.
            EXPECT_TRUE(logLines.empty()) << logLines.front();
        } else {
            EXPECT_TRUE(events.empty()) << c.line;
            ASSERT_EQ(logLines.size(), 1u) << c.line;
            EXPECT_NE(logLines[0].find(c.problem), std::string::npos) << logLines[0];
        }
    }
}

// A 1080 x 1920 screen at one pixel a canvas unit, with a 200 x 100 target in the middle.
class InputScriptTapTest : public InputScriptTest {
  protected:
    // Runs before SetUp, so anything logged while the scene is built does not reach logLines.
    InputScriptTapTest() {
        scene.SetScreenSize(1080, 1920);
        GameObject& canvas = scene.CreateObject("UICanvas");
        canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        GameObject& target = canvas.CreateChild("Target");
        targetRect = &target.AddComponent<RectTransform>();
        targetRect->sizeDelta = {200, 100};
        GameObject& hidden = canvas.CreateChild("Hidden");
        hidden.AddComponent<RectTransform>();
        // Exists but is inactive, so a tap on it tests the lookup by name and not a missing
        // object.
        hidden.SetActive(false);
    }

    struct Press {
        int frame;
        bool down;
        Vec2 at;
    };
    // Plays the script for `frames` frames; gives every press and release the scene saw.
    std::vector<Press> Play(InputScriptPlayer& player, int frames) {
        std::vector<Press> presses;
        for (int frame = 1; frame <= frames; ++frame) {
            // Queued before the step so that the events belong to the input of this same frame.
            // Frames count from 1, so frame n ends n / 60 s after the start of the call.
            player.QueueDue(scene, kDt);
            scene.Step(kDt);
            const PointerInput& pointer = scene.Input().rawPointer;
            if (pointer.wentDown) presses.push_back({frame, true, pointer.position});
            if (pointer.wentUp) presses.push_back({frame, false, pointer.position});
        }
        return presses;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    Scene scene;
    RectTransform* targetRect = nullptr;
};

TEST_F(InputScriptTapTest, ATapPressesAndReleasesWhereTheObjectIsWhenItPlays) {
    // The tap and the first press are both due at 0.5 s, to show that a tap's press and release
    // are not mixed with another press.
    InputScriptPlayer player(ParseInputScript("0.5 tap Target\n0.5 down 10 20\n0.6 up 10 20\n", "s"));
    // The target moves after the script was read; the tap follows it.
    targetRect->anchoredPosition = {100, 0};
    const auto presses = Play(player, 60);
    EXPECT_TRUE(player.Finished());
    ASSERT_EQ(presses.size(), 4u);
    // 0.5 s at 60 frames a second is frame 30; the tap's release follows one frame later.
    EXPECT_EQ(presses[0].frame, 30);
    EXPECT_TRUE(presses[0].down);
    // The screen centre (540, 960) moved right by 100 gives 640, so the position was looked up
    // during play and not at parsing.
    EXPECT_EQ(presses[0].at, Vec2(640, 960));
    EXPECT_EQ(presses[1].frame, 31);
    EXPECT_FALSE(presses[1].down);
    EXPECT_EQ(presses[1].at, Vec2(640, 960));
    // The press due with the tap waits for its release.
    EXPECT_GT(presses[2].frame, 31);
    EXPECT_EQ(presses[2].at, Vec2(10, 20));
    // 0.6 s is frame 36: holding back the second press does not delay its release.
    EXPECT_EQ(presses[3].frame, 36);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(InputScriptTapTest, AWorldObjectIsTappedThroughTheMainCamera) {
    GameObject& tile = scene.CreateObject("Tile");
    tile.SetWorldPosition({1.0f, 2.0f, 0.0f});
    // The tile has no RectTransform, so its place on the screen depends on a camera. Without one
    // the tap is logged and dropped, with neither press nor release.
    InputScriptPlayer withoutCamera(ParseInputScript("0 tap Tile\n", "s"));
    EXPECT_TRUE(Play(withoutCamera, 3).empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no camera"), std::string::npos) << logLines[0];

    // Ten world units over 1920 pixels: 192 pixels a unit around the middle of the screen.
    scene.CreateObject("Main Camera").AddComponent<OrthographicCamera>().orthographicSize = 5.0f;
    InputScriptPlayer player(ParseInputScript("0.1 tap Tile\n", "s"));
    const auto presses = Play(player, 10);
    ASSERT_EQ(presses.size(), 2u);
    // World (1, 2) is 192 pixels right of the centre and 384 above it, which gives (732, 576). The
    // y term is subtracted because screen y grows downwards while world y grows upwards.
    EXPECT_EQ(presses[0].at, Vec2(540 + 192, 960 - 2 * 192));
    EXPECT_EQ(presses[1].at, presses[0].at);
}

TEST_F(InputScriptTapTest, AHiddenOrUnknownNameIsLoggedAndTheScriptGoesOn) {
    InputScriptPlayer player(ParseInputScript("0.1 tap Hidden\n0.2 tap Nowhere\n0.3 down 5 5\n", "s"));
    const auto presses = Play(player, 30);
    // Just the plain press at 0.3 s, frame 18, gets through; the script has no release for it.
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].at, Vec2(5, 5));
    ASSERT_EQ(logLines.size(), 2u);
    // A hidden object is reported in the same words as an unknown one.
    EXPECT_EQ(logLines[0], "tap: no active object named \"Hidden\"; tap skipped");
    EXPECT_EQ(logLines[1], "tap: no active object named \"Nowhere\"; tap skipped");
}

TEST_F(InputScriptTest, PlayerHandsEachEventToTheFrameWhoseTimeReachesIt) {
    Scene scene;
    InputScriptPlayer player(ParseInputScript("0 down 10 20\n0.5 up 10 20\n", "s"));
    const float dt = 1.0f / 60.0f;
    // -1 means the event was never seen, and it cannot equal a real frame because frames start at
    // 1.
    int downFrame = -1, upFrame = -1;
    for (int frame = 1; frame <= 60; ++frame) {
        player.QueueDue(scene, dt);
        scene.Step(dt);
        if (scene.Input().rawPointer.wentDown) downFrame = frame;
        if (scene.Input().rawPointer.wentUp) upFrame = frame;
    }
    EXPECT_TRUE(player.Finished());
    // An event at time 0 is already due in the first frame.
    EXPECT_EQ(downFrame, 1);
    EXPECT_EQ(upFrame, 30);  // the frame that ends at 0.5 s
}

}  // namespace
}  // namespace wordfill
