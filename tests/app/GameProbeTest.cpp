#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameProbe.h"
#include "gameplay/gamecontroller.h"
#include "app/GameSession.h"

namespace wordfill {
namespace {

// The probe is all a browser test knows of the game: its points must be where a finger has to go.
class GameProbeTest : public ::testing::Test {
  protected:
    nlohmann::json Probe() { return nlohmann::json::parse(DescribeGameForTests(session.scene(), session.controller())); }

    // Tests the condition before the first step, so a state that already holds costs no frames.
    // After 1200 frames it gives up, records a failure with the full state and still returns that
    // state.
    template <typename Condition>
    nlohmann::json StepUntil(Condition condition) {
        nlohmann::json state = Probe();
        for (int frame = 0; frame < 60 * 20 && !condition(state); ++frame) {
            session.Step();
            state = Probe();
        }
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
        EXPECT_TRUE(condition(state)) << state.dump();
        return state;
    }

    static Vec2 At(const nlohmann::json& point) { return {point[0].get<float>(), point[1].get<float>()}; }

    GameSession session{[] {
        GameSessionOptions options;
        options.seed = 3;
        return options;
    }()};
};

TEST_F(GameProbeTest, DragsAlongItsMovesCompleteLevelOneAndItsButtonsAnswerTaps) {
    auto state = StepUntil([](const nlohmann::json& s) {
        return s["waitingForPlay"] == true && s["buttons"].contains("StartButton") && s["buttons"]["StartButton"]["interactable"] == true;
    });
    EXPECT_EQ(state["level"], 0);
    EXPECT_TRUE(state["move"].is_null());
    const Vec2 play = At(state["buttons"]["StartButton"]["at"]);
    session.PointerDown(play);
    session.Step();
    session.PointerUp(play);
    size_t placed = 0;
    for (;;) {
        state = StepUntil([](const nlohmann::json& s) {
            return (s["ready"] == true && !s["move"].is_null()) || s["completing"] == true ||
                   s["buttons"].contains("StarExplanationCloseButton");
        });
        // A first star level explains its bonus over the board; the probe says where to close it.
        if (state["buttons"].contains("StarExplanationCloseButton")) {
            EXPECT_EQ(state["ready"], false) << "the board takes no finger under the card";
            const Vec2 close = At(state["buttons"]["StarExplanationCloseButton"]["at"]);
            session.PointerDown(close);
            session.Step();
            session.PointerUp(close);
            session.Step();
            EXPECT_FALSE(session.controller().isShowingStarExplanation);
            continue;
        }
        if (state["completing"] == true) break;
        ASSERT_EQ(state["level"], 1);
        // Tiles fly in before they take a finger, as in the browser tests.
        session.StepSeconds(0.5);
        state = Probe();
        ASSERT_FALSE(state["move"].is_null());
        // Nothing over the tile takes the press.
        EXPECT_FALSE(state["move"].contains("coveredBy")) << state.dump();
        EXPECT_FALSE(state["move"].contains("hits")) << state.dump();
        session.Drag(At(state["move"]["from"]), At(state["move"]["to"]));
        state = StepUntil([&](const nlohmann::json& s) { return s["placed"].size() == placed + 1 || s["completing"] == true; });
        ++placed;
        ASSERT_LT(placed, 20u);
    }
    EXPECT_GT(placed, 0u);
    state = StepUntil([](const nlohmann::json& s) {
        return s["buttons"].contains("GameOverNextButton") && s["buttons"]["GameOverNextButton"]["interactable"] == true;
    });
    const Vec2 next = At(state["buttons"]["GameOverNextButton"]["at"]);
    session.PointerDown(next);
    session.Step();
    session.PointerUp(next);
    // Level 2 takes a finger, or first explains its star bonus if it is the first star level.
    state = StepUntil([](const nlohmann::json& s) {
        return s["level"] == 2 && (s["ready"] == true || s["buttons"].contains("StarExplanationCloseButton"));
    });
    EXPECT_TRUE(state["placed"].empty());
}

}  // namespace
}  // namespace wordfill
