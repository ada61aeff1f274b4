#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/InputScript.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

class InputScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override { SetLogSink({}); }

    std::vector<std::string> logLines;
};

TEST_F(InputScriptTest, ReadsPointerAndBackEvents) {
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
    const auto events = ParseInputScript("2 up 1 1\n1 down 1 1\n1 move 2 2\n", "s");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[1].event.type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[2].event.type, InputEvent::Type::PointerUp);
}

TEST_F(InputScriptTest, MissingFileIsLoggedAndGivesNothing) {
    EXPECT_TRUE(LoadInputScript("/nonexistent/taps.txt").empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("/nonexistent/taps.txt"), std::string::npos);
}

TEST_F(InputScriptTest, LoadReadsAFile) {
    const auto path = std::filesystem::temp_directory_path() / "wordfill_input_script_test.txt";
    std::ofstream(path) << "0 down 1 2\n0.1 up 1 2\n";
    const auto events = LoadInputScript(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(InputScriptTest, PlayerHandsEachEventToTheFrameWhoseTimeReachesIt) {
    Scene scene;
    InputScriptPlayer player(ParseInputScript("0 down 10 20\n0.5 up 10 20\n", "s"));
    const float dt = 1.0f / 60.0f;
    int downFrame = -1, upFrame = -1;
    for (int frame = 1; frame <= 60; ++frame) {
        player.QueueDue(scene, dt);
        scene.Step(dt);
        if (scene.Input().rawPointer.wentDown) downFrame = frame;
        if (scene.Input().rawPointer.wentUp) upFrame = frame;
    }
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(downFrame, 1);
    EXPECT_EQ(upFrame, 30);  // the frame that ends at 0.5 s
}

}  // namespace
}  // namespace wordfill
