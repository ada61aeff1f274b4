// The simulation bot over the headless game: it plays on where a player would.
#include <nlohmann/json.hpp>

#include "ScenarioFixture.h"
#include "app/SimulationBot.h"

namespace wordfill {
namespace {

using SimulationBotScenario = testing::ScenarioFixture;

// A level resumed with every tile on the board but some on the wrong squares: the bot takes wrong
// tiles off and finishes the level instead of giving up.
TEST_F(SimulationBotScenario, AResumedFullBoardWithWrongTilesIsPutRightAndFinished) {
    PrepareStore("9999999999", 120);
    Restart();
    StartAtLevel(2);  // БУРЯ ЗАТЕМ ЧЕТЫРЕ: four loose tiles, each a different letter
    std::vector<GameObject*> squares(game().emptyTilesOnBoard.begin(), game().emptyTilesOnBoard.end());
    ASSERT_EQ(squares.size(), 4u);
    std::vector<GameObject*> tiles;
    for (GameObject* square : squares) tiles.push_back(TileFor(square));
    // Every tile one square on: no square gets its letter, no word completes.
    for (size_t i = 0; i < squares.size(); ++i) Place(tiles[(i + 1) % tiles.size()], squares[i]);
    ASSERT_EQ(game().placedPlayableTiles.size(), 4u);
    ASSERT_FALSE(game().gameIsPlayingLevelCompletedAnimations);
    KillAndRestart();

    std::vector<nlohmann::json> events;
    SimulationBot bot(*session, SimulationOptions{}, [&](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
    ASSERT_TRUE(bot.Run()) << bot.StuckReport();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["event"], "level_started");
    EXPECT_EQ(events.front()["restored"], true);
    EXPECT_EQ(events.back()["event"], "level_completed");
    EXPECT_EQ(events.back()["number"], 2);
    EXPECT_EQ(store.readInt("completedlevel"), 2);
    EXPECT_EQ(Coins(), 120);
}

}  // namespace
}  // namespace wordfill
