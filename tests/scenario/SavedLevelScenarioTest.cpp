// A saved level that comes back damaged: whatever the game resumes can be finished, and the level
// number never goes wrong or backwards.
#include <functional>
#include <variant>

#include "ScenarioFixture.h"

namespace wordfill {
namespace {

using SavedLevelScenario = testing::ScenarioFixture;

std::vector<TileStateInfo> PlacedOnBoard(gamecontroller& game) {
    std::vector<TileStateInfo> placed;
    for (GameObject* tile : game.placedPlayableTiles) {
        const TileState* state = tile->GetComponent<TileState>();
        placed.emplace_back(state->placedRow, state->placedColumn, state->IsCorrect, state->identifierNumber);
    }
    return placed;
}

// A level that could not be read back is dropped with its placed tiles: the next level drawn
// starts clean, and resuming it shows exactly the tiles placed on it.
TEST_F(SavedLevelScenario, ADroppedLevelLeavesNoPlacedTilesBehind) {
    PrepareStore("9999999999", 120);
    StartAtLevel(2);
    for (int row : {0, 1}) CompleteRow(row);
    ASSERT_FALSE(store.readText("level_placedtiles").empty());
    store.writeText("level_letters_counts", "455");  // the saved level can no longer be laid out

    Restart();
    StartPlaying();
    ASSERT_EQ(game().currentLevel->Number, 2);
    EXPECT_FALSE(game().currentLevel->savedPlacedTileStates) << "a new level is drawn";
    EXPECT_TRUE(Logged("saved level unreadable"));
    EXPECT_TRUE(game().placedPlayableTiles.empty());
    GameObject* square = game().emptyTilesOnBoard.back();
    GameObject* tile = TileFor(square);
    Place(tile, square);
    const std::vector<TileStateInfo> placed = PlacedOnBoard(game());
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(store.readText("level_placedtiles"), Record(tile, placed[0].PlacedRow, placed[0].PlacedColumn, false));

    Restart();
    StartPlaying();
    ASSERT_TRUE(game().currentLevel->savedPlacedTileStates);
    EXPECT_EQ(PlacedOnBoard(game()), placed) << "the resumed board is what was placed";
    CompleteLevel();
    EXPECT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
}

using StoredValue = std::variant<int32_t, std::string>;

struct NumberCase {
    const char* key;  // "level_number", "completedlevel" or both
    StoredValue value;
    int32_t expectedLevel;
    bool expectResumed;
    bool playItOut;
};

// A sound level 7 in progress after level 6, with the level number, the last completed level or
// both replaced by each value.
TEST_F(SavedLevelScenario, LevelNumbersOutsideTheGameAreRefused) {
    constexpr int32_t kMillion = 1000000;
    const std::vector<StoredValue> values = {0, -5, std::string("семь"), kMillion, kMillion + 1, 2147483647};
    std::vector<NumberCase> cases;
    for (const StoredValue& value : values) {
        const bool sound = std::holds_alternative<int32_t>(value) && std::get<int32_t>(value) == kMillion;
        const bool first = cases.empty();
        // A bad level number: the level in progress is dropped and the one after level 6 drawn.
        cases.push_back({"level_number", value, sound ? kMillion : 7, sound, first});
        // A bad last completed level: the saved level is trusted. A million completed levels make
        // level 7 stale, and the game stays at its last level.
        cases.push_back({"completedlevel", value, sound ? kMillion : 7, !sound, first});
        // Both bad: from the beginning. The last level, once reached, is resumed as any other.
        cases.push_back({"both", value, sound ? kMillion : 1, sound, first});
    }
    for (const auto& c : cases) {
        const std::string name = std::string(c.key) + " = " +
                                 (std::holds_alternative<int32_t>(c.value) ? std::to_string(std::get<int32_t>(c.value))
                                                                           : std::get<std::string>(c.value));
        SCOPED_TRACE(name);
        store.ResetTo({});
        logLines.clear();
        PrepareStore("9999999999", 120);
        store.writeInt("completedlevel", 6);
        Level::SaveCurrentLevel(*LevelHelper::Instance().GetNextLevel(7));
        for (const char* key : {"level_number", "completedlevel"}) {
            if (std::string(c.key) != key && std::string(c.key) != "both") continue;
            if (std::holds_alternative<int32_t>(c.value)) {
                store.writeInt(key, std::get<int32_t>(c.value));
            } else {
                store.writeText(key, std::get<std::string>(c.value));
            }
        }
        Restart();
        StartPlaying();
        ASSERT_TRUE(game().currentLevel);
        EXPECT_EQ(game().currentLevel->Number, c.expectedLevel);
        EXPECT_EQ(game().currentLevel->savedPlacedTileStates.has_value(), c.expectResumed);
        EXPECT_EQ(store.readInt("level_number"), c.expectedLevel);
        const std::string shown = std::holds_alternative<int32_t>(c.value)
                                      ? std::to_string(std::get<int32_t>(c.value))
                                      : "'" + std::get<std::string>(c.value) + "'";
        const bool soundValue = shown == std::to_string(kMillion);
        for (const char* key : {"level_number", "completedlevel"}) {
            const bool damaged = std::string(c.key) == key || std::string(c.key) == "both";
            if (damaged && !soundValue) {
                EXPECT_TRUE(Logged(std::string(key) + " " + shown + " is not a level number"));
            }
        }
        if (!c.playItOut) continue;
        CompleteLevel();
        ASSERT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
        EXPECT_EQ(store.readInt("completedlevel"), c.expectedLevel) << "never behind the level played";
        PressNextAndWait();
        EXPECT_EQ(game().currentLevel->Number, c.expectedLevel + 1);
    }
}

}  // namespace
}  // namespace wordfill
