#include <gtest/gtest.h>

#include "levels/Level.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

class LevelSavedGameTest : public testing::PlatformFixture {
protected:
    // The worked example: БУРЯ, ЗАТЕМ, ЧЕТЫРЕ with Р, А, Ч and Е hidden, laid out Ч, Р, Е, А.
    Level Example() {
        Level level({"БУРЯ", "ЗАТЕМ", "ЧЕТЫРЕ"}, {2, 9, 1, 9, 0, 5}, 1002, false);
        level.randomSequenceOfLettersInPrepare = {"Ч", "Р", "Е", "А"};
        level.Number = 7;
        return level;
    }
};

TEST_F(LevelSavedGameTest, StoresTheWorkedExampleInItsKeys) {
    Level::SaveCurrentLevel(Example());
    EXPECT_EQ(store.readInt("level_number"), 7);
    EXPECT_EQ(store.readInt("level_boardsize"), 1);
    EXPECT_TRUE(store.contains("level_completed"));
    EXPECT_EQ(store.readInt("level_completed"), 0);
    EXPECT_EQ(store.readText("level_puzzlewords"), "БУРЯ&ЗАТЕМ&ЧЕТЫРЕ");
    EXPECT_EQ(store.readText("level_unvisibles"), "2&9&1&9&0&5");
    EXPECT_EQ(store.readText("level_randomsequenceprep"), "Ч&Р&Е&А");
    EXPECT_EQ(store.readText("level_letters"), "Б&У&_&Я&З&_&Т&Е&М&_&Е&Т&Ы&Р&_");
    EXPECT_EQ(store.readText("level_letters_counts"), "456");
    EXPECT_FALSE(store.contains("level_placedtiles"));
    EXPECT_EQ(store.flushCount, 1);
}

TEST_F(LevelSavedGameTest, RestoresExactlyWithPlacedTiles) {
    const Level original = Example();
    Level::SaveCurrentLevel(original);
    store.writeText("level_placedtiles", "0201&13112");

    const auto restored = Level::LoadCurrentLevel();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->puzzleWords, original.puzzleWords);
    EXPECT_EQ(restored->unvisibles, original.unvisibles);
    EXPECT_EQ(restored->randomSequenceOfLettersInPrepare, original.randomSequenceOfLettersInPrepare);
    EXPECT_EQ(restored->letters, original.letters);
    EXPECT_EQ(restored->Number, 7);
    EXPECT_EQ(restored->BoardSize, BoardSize::ThreeWordsOnePrepare);
    EXPECT_EQ(restored->LevelId, 0);
    EXPECT_EQ(restored->MultiplierMode, MultiplierMode::None);
    EXPECT_FALSE(restored->IsLevel1AndAlreadyPlayed);
    // Tile 12 does not exist in a four-tile level, so only the first record survives.
    ASSERT_TRUE(restored->savedPlacedTileStates);
    EXPECT_EQ(*restored->savedPlacedTileStates, (std::vector<TileStateInfo>{{0, 2, false, 1}}));
    EXPECT_TRUE(Logged("saved placed tile dropped: 13112"));
}

TEST_F(LevelSavedGameTest, DecodesPlacedTileEntries) {
    store.writeText("level_placedtiles", "0201&13112");
    EXPECT_EQ(Level::GetAllSavedPlacedTileStates(),
              (std::vector<TileStateInfo>{{0, 2, false, 1}, {1, 3, true, 12}}));
    store.remove("level_placedtiles");
    EXPECT_TRUE(Level::GetAllSavedPlacedTileStates().empty());
}

TEST_F(LevelSavedGameTest, MalformedPlacedTileEntriesAreDroppedWithALogLine) {
    store.writeText("level_placedtiles", "0201&x201&02&0251&&13112&0-01&0199999999999");
    EXPECT_EQ(Level::GetAllSavedPlacedTileStates(),
              (std::vector<TileStateInfo>{{0, 2, false, 1}, {1, 3, true, 12}}));
    EXPECT_TRUE(Logged("entry 'x201'"));
    EXPECT_TRUE(Logged("entry '0251'"));
}

TEST_F(LevelSavedGameTest, PlacedTilesOutsideTheBoardAreDropped) {
    Level::SaveCurrentLevel(Example());
    // Row 3 does not exist; row 0 has no column 4; tile 3 is the last tile; tile 4 does not exist.
    store.writeText("level_placedtiles", "3000&0400&0003&0004&2513");
    const auto restored = Level::LoadCurrentLevel();
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored->savedPlacedTileStates, (std::vector<TileStateInfo>{{0, 0, false, 3}, {2, 5, true, 3}}));
    EXPECT_TRUE(Logged("3000 is outside"));
    EXPECT_TRUE(Logged("0400 is outside"));
    EXPECT_TRUE(Logged("0004 is outside"));
}

TEST_F(LevelSavedGameTest, NothingToResume) {
    EXPECT_EQ(Level::LoadCurrentLevel(), nullptr) << "empty store";

    Level::SaveCurrentLevel(Example());
    store.writeText("level_placedtiles", "0201");
    Level::SetCurrentLevelAsCompleted(7);
    EXPECT_EQ(store.readInt("level_completed"), 1);
    EXPECT_EQ(store.readInt("completedlevel"), 7);
    EXPECT_EQ(Level::LoadCurrentLevel(), nullptr) << "completed level";
    EXPECT_FALSE(store.contains("level_placedtiles")) << "a finished level's tiles are discarded";
}

TEST_F(LevelSavedGameTest, MissingPartsYieldNoLevelAndKeepPlacedTiles) {
    for (const char* key : {"level_puzzlewords", "level_letters", "level_letters_counts"}) {
        Level::SaveCurrentLevel(Example());
        store.writeText("level_placedtiles", "0201");
        store.writeText(key, "");
        EXPECT_EQ(Level::LoadCurrentLevel(), nullptr) << key;
        EXPECT_EQ(store.readText("level_placedtiles"), "0201") << key;
    }
}

TEST_F(LevelSavedGameTest, LetterCountsThatDoNotFitMakeTheLevelUnreadable) {
    struct Case {
        const char* counts;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"455", "counts add up to 14 of 15 letters"},
        {"457", "counts exceed the letters"},
        {"4a6", "not a digit"},
        {"4506", "a row more than words"},
        {"546", "rows do not match the words"},
    };
    for (const auto& c : cases) {
        Level::SaveCurrentLevel(Example());
        store.writeText("level_letters_counts", c.counts);
        EXPECT_EQ(Level::LoadCurrentLevel(), nullptr) << c.why;
        EXPECT_TRUE(Logged("saved level unreadable")) << c.why;
        logLines.clear();
    }
}

TEST_F(LevelSavedGameTest, PrepareThatDoesNotMatchTheEmptySquaresIsUnreadable) {
    Level::SaveCurrentLevel(Example());
    store.writeText("level_randomsequenceprep", "Ч&Р&Е");
    EXPECT_EQ(Level::LoadCurrentLevel(), nullptr);
    EXPECT_TRUE(Logged("4 empty squares for 3 loose tiles"));
}

TEST_F(LevelSavedGameTest, LetterCountsSplitTheFlatLetters) {
    Level level({"ЛЕС", "ЗУБЫ", "ГОРОД"}, {0, 9, 9, 4}, 1, false);
    level.randomSequenceOfLettersInPrepare = {"Л", "Д"};
    Level::SaveCurrentLevel(level);
    EXPECT_EQ(store.readText("level_letters_counts"), "345");
    const auto restored = Level::LoadCurrentLevel();
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->letters.size(), 3u);
    EXPECT_EQ(restored->letters[0].size(), 3u);
    EXPECT_EQ(restored->letters[1].size(), 4u);
    EXPECT_EQ(restored->letters[2].size(), 5u);
    EXPECT_EQ(restored->letters[2][4], "_");
}

TEST_F(LevelSavedGameTest, StoredBoardSizeAndLevelOne) {
    Level level = Example();
    level.Number = 1;
    Level::SaveCurrentLevel(level);
    store.writeInt("level_boardsize", 5);
    const auto restored = Level::LoadCurrentLevel();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->BoardSize, BoardSize::Unknown);
    EXPECT_TRUE(restored->IsLevel1AndAlreadyPlayed);
}

TEST_F(LevelSavedGameTest, PlacingAndTakingOffTiles) {
    const PlacedTileRef tile{1, 2, 5};
    Level::SaveAsPlaced(tile, false);
    EXPECT_FALSE(store.contains("level_placedtiles")) << "taking off an unrecorded tile writes nothing";

    const int flushesBefore = store.flushCount;
    Level::SaveAsPlaced(tile, true);
    Level::SaveAsPlaced(tile, true);
    EXPECT_EQ(store.readText("level_placedtiles"), "1205&1205");
    EXPECT_EQ(store.flushCount, flushesBefore + 2) << "placing flushes at once";

    Level::SaveAsPlaced(PlacedTileRef{0, 0, 7}, true);
    Level::SetAsCorrect(PlacedTileRef{0, 0, 7}, true);
    EXPECT_EQ(store.readText("level_placedtiles"), "1205&1205&0017");

    const int flushesBeforeTakeOff = store.flushCount;
    Level::SaveAsPlaced(tile, false);
    EXPECT_EQ(store.readText("level_placedtiles"), "1205&0017") << "only the first record goes";
    EXPECT_EQ(store.flushCount, flushesBeforeTakeOff) << "taking off waits for the next flush";

    const auto found = Level::GetSavedPlacedTileState(7, nullptr);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->IsCorrect);
    const std::vector<TileStateInfo> list = {{3, 3, false, 7}};
    EXPECT_EQ(Level::GetSavedPlacedTileState(7, &list)->PlacedRow, 3);
    EXPECT_FALSE(Level::GetSavedPlacedTileState(8, &list));
}

}  // namespace
}  // namespace wordfill
