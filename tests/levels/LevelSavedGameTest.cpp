/*
 * Follows a level into the preference store and back. SaveCurrentLevel writes the words, the
 * pattern of hidden letters, the loose letters and the row lengths under separate keys;
 * SaveAsPlaced and SetAsCorrect then keep one short record per placed tile. LoadCurrentLevel
 * rebuilds the level, drops or mends placed tiles that do not fit, and returns null when the level
 * itself does not add up. The tests write or damage the stored texts directly and compare the
 * level, the store and the log lines with what they expect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "levels/Level.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

class LevelSavedGameTest : public testing::PlatformFixture {
protected:
    // The worked example: БУРЯ, ЗАТЕМ, ЧЕТЫРЕ with Р, А, Ч and Е hidden, laid out Ч, Р, Е, А.
    Level Example() {
        // The pattern gives letter indexes with 9 between words: index 2 of БУРЯ, 1 of ЗАТЕМ, 0
        // and 5 of ЧЕТЫРЕ. A tile's number is its place in the prepare list, so Р is tile 1 and А
        // is tile 3.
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
    // The letters are stored flat, with _ for each hidden one, so the row ends are lost; the
    // counts key keeps them as one digit per word.
    EXPECT_EQ(store.readText("level_letters"), "Б&У&_&Я&З&_&Т&Е&М&_&Е&Т&Ы&Р&_");
    EXPECT_EQ(store.readText("level_letters_counts"), "456");
    EXPECT_FALSE(store.contains("level_placedtiles"));
    // All keys of a level go out with a single flush.
    EXPECT_EQ(store.flushCount, 1);
}

TEST_F(LevelSavedGameTest, RestoresExactlyWithPlacedTiles) {
    const Level original = Example();
    Level::SaveCurrentLevel(original);
    // A record is row, column, correct flag and then the tile number, which may have more than one
    // digit: 0201 is tile 1 at row 0, column 2, and 13112 is tile 12 at row 1, column 3, marked
    // correct.
    store.writeText("level_placedtiles", "0201&13112");

    const auto restored = Level::LoadCurrentLevel();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->puzzleWords, original.puzzleWords);
    EXPECT_EQ(restored->unvisibles, original.unvisibles);
    EXPECT_EQ(restored->randomSequenceOfLettersInPrepare, original.randomSequenceOfLettersInPrepare);
    EXPECT_EQ(restored->letters, original.letters);
    EXPECT_EQ(restored->Number, 7);
    EXPECT_EQ(restored->BoardSize, BoardSize::ThreeWordsOnePrepare);
    // The level id and the multiplier mode have no key in the store, so a resumed level comes back
    // with 0 and None even though this one was saved with id 1002.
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
    // This call only decodes the text and knows nothing of the level, so tile 12 is kept here and
    // dropped only when a level is loaded.
    EXPECT_EQ(Level::GetAllSavedPlacedTileStates(),
              (std::vector<TileStateInfo>{{0, 2, false, 1}, {1, 3, true, 12}}));
    store.remove("level_placedtiles");
    EXPECT_TRUE(Level::GetAllSavedPlacedTileStates().empty());
}

TEST_F(LevelSavedGameTest, MalformedPlacedTileEntriesAreDroppedWithALogLine) {
    // The bad entries include a letter for the row, one that ends before the flag, flags of 5 and
    // 9, an empty piece and a minus sign. Each is dropped alone, and the sound entries around them
    // keep their order.
    store.writeText("level_placedtiles", "0201&x201&02&0251&&13112&0-01&0199999999999");
    EXPECT_EQ(Level::GetAllSavedPlacedTileStates(),
              (std::vector<TileStateInfo>{{0, 2, false, 1}, {1, 3, true, 12}}));
    EXPECT_TRUE(Logged("entry 'x201'"));
    EXPECT_TRUE(Logged("entry '0251'"));
}

TEST_F(LevelSavedGameTest, PlacedTilesOutsideTheBoardAreDropped) {
    Level::SaveCurrentLevel(Example());
    // Row 3 does not exist; row 0 has no column 4; tile 3 is the last tile; tile 4 does not exist.
    store.writeText("level_placedtiles", "3000&0400&0203&0004&1101");
    const auto restored = Level::LoadCurrentLevel();
    ASSERT_TRUE(restored);
    // Tile 3 carries А but lies on the square for Р. It survives because a tile that is not marked
    // correct may lie on a wrong square, as it can during play.
    EXPECT_EQ(*restored->savedPlacedTileStates, (std::vector<TileStateInfo>{{0, 2, false, 3}, {1, 1, false, 1}}));
    EXPECT_TRUE(Logged("3000 is outside"));
    EXPECT_TRUE(Logged("0400 is outside"));
    EXPECT_TRUE(Logged("0004 is outside"));
}

TEST_F(LevelSavedGameTest, NothingToResume) {
    EXPECT_EQ(Level::LoadCurrentLevel(), nullptr) << "empty store";

    Level::SaveCurrentLevel(Example());
    store.writeText("level_placedtiles", "0201");
    // Completing a level sets its flag and records its number, and from then on there is nothing
    // to resume although the words are still stored.
    Level::SetCurrentLevelAsCompleted(7);
    EXPECT_EQ(store.readInt("level_completed"), 1);
    EXPECT_EQ(store.readInt("completedlevel"), 7);
    EXPECT_EQ(Level::LoadCurrentLevel(), nullptr) << "completed level";
    EXPECT_FALSE(store.contains("level_placedtiles")) << "a finished level's tiles are discarded";
}

// The records belong to the level that cannot be read; kept, the next level's first drop would
// append to them and its resume would lay them out.
TEST_F(LevelSavedGameTest, MissingPartsYieldNoLevelAndDropItsPlacedTiles) {
    for (const char* key : {"level_puzzlewords", "level_letters", "level_letters_counts"}) {
        // Saving again in each round repairs the key blanked in the round before, so exactly one
        // part is missing at a time.
        Level::SaveCurrentLevel(Example());
        store.writeText("level_placedtiles", "0201");
        store.writeText(key, "");
        EXPECT_EQ(Level::LoadCurrentLevel(), nullptr) << key;
        EXPECT_FALSE(store.contains("level_placedtiles")) << key;
        EXPECT_TRUE(Logged("saved level unreadable")) << key;
    }
}

TEST_F(LevelSavedGameTest, LetterCountsThatDoNotFitMakeTheLevelUnreadable) {
    struct Case {
        const char* counts;
        const char* why;
    };
    // The example has rows of 4, 5 and 6, together 15 letters. 4506 and 546 also add up to 15, so
    // a check of the sum alone would accept them; the number of rows and each row's length have to
    // match the words as well.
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
        // Cleared so that the next case has to produce its own log line.
        logLines.clear();
    }
}

TEST_F(LevelSavedGameTest, PrepareThatDoesNotMatchTheEmptySquaresIsUnreadable) {
    Level::SaveCurrentLevel(Example());
    // Each hidden letter needs one loose tile; with three tiles for four squares the level could
    // never be finished.
    store.writeText("level_randomsequenceprep", "Ч&Р&Е");
    EXPECT_EQ(Level::LoadCurrentLevel(), nullptr);
    EXPECT_TRUE(Logged("4 empty squares for 3 loose tiles"));
}

TEST_F(LevelSavedGameTest, LetterCountsSplitTheFlatLetters) {
    // The two 9s in a row leave the middle word without hidden letters. ЛЕС hides index 0 and
    // ГОРОД index 4, which gives Л and Д as the loose tiles and 345 as the row lengths.
    Level level({"ЛЕС", "ЗУБЫ", "ГОРОД"}, {0, 9, 9, 4}, 1, false);
    level.randomSequenceOfLettersInPrepare = {"Л", "Д"};
    level.Number = 3;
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
    // The size is taken from its key and not worked out again from the words: three words would
    // give 1, but the stored 5 comes back as Unknown.
    store.writeInt("level_boardsize", 5);
    const auto restored = Level::LoadCurrentLevel();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->BoardSize, BoardSize::Unknown);
    // Only the number was changed to 1 in the example, and that sets this flag on resume; with
    // number 7 it stays false.
    EXPECT_TRUE(restored->IsLevel1AndAlreadyPlayed);
}

TEST_F(LevelSavedGameTest, PlacingAndTakingOffTiles) {
    const PlacedTileRef tile{1, 2, 5};
    Level::SaveAsPlaced(tile, false);
    EXPECT_FALSE(store.contains("level_placedtiles")) << "taking off an unrecorded tile writes nothing";

    const int flushesBefore = store.flushCount;
    Level::SaveAsPlaced(tile, true);
    Level::SaveAsPlaced(tile, true);
    // Placing appends without looking for an earlier record of the same tile, so two calls leave
    // two records.
    EXPECT_EQ(store.readText("level_placedtiles"), "1205&1205");
    EXPECT_EQ(store.flushCount, flushesBefore + 2) << "placing flushes at once";

    Level::SaveAsPlaced(PlacedTileRef{0, 0, 7}, true);
    // Marking a tile correct rewrites the flag inside its record, 0007 to 0017, and leaves the
    // others as they are.
    Level::SetAsCorrect(PlacedTileRef{0, 0, 7}, true);
    EXPECT_EQ(store.readText("level_placedtiles"), "1205&1205&0017");

    const int flushesBeforeTakeOff = store.flushCount;
    Level::SaveAsPlaced(tile, false);
    EXPECT_EQ(store.readText("level_placedtiles"), "1205&0017") << "only the first record goes";
    EXPECT_EQ(store.flushCount, flushesBeforeTakeOff) << "taking off waits for the next flush";

    // With a null list the record is looked up in the store; with a list only that list is
    // searched. A tile without a record gives an empty result.
    const auto found = Level::GetSavedPlacedTileState(7, nullptr);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->IsCorrect);
    const std::vector<TileStateInfo> list = {{3, 3, false, 7}};
    EXPECT_EQ(Level::GetSavedPlacedTileState(7, &list)->PlacedRow, 3);
    EXPECT_FALSE(Level::GetSavedPlacedTileState(8, &list));
}

}  // namespace
}  // namespace wordfill

namespace wordfill {

// Records read as row, column, flag and tile in failure messages.
static void PrintTo(const TileStateInfo& info, std::ostream* out) {
    *out << info.PlacedRow << info.PlacedColumn << (info.IsCorrect ? 1 : 0) << info.IdentifierNumber;
}

namespace {

// The worked example stored as the game stores it, then damaged one way per row. Tiles: 0 Ч, 1 Р,
// 2 Е, 3 А; empty squares: (0,2) Р, (1,1) А, (2,0) Ч, (2,5) Е.
class DamagedSavedLevelTest : public testing::PlatformFixture {
protected:
    // Stores level 7 with 6 as the last completed level, because a saved level must come after it
    // to be resumed. Each row of the table below then breaks one thing in this sound state.
    void StoreExample() {
        Level level({"БУРЯ", "ЗАТЕМ", "ЧЕТЫРЕ"}, {2, 9, 1, 9, 0, 5}, 1002, false);
        level.randomSequenceOfLettersInPrepare = {"Ч", "Р", "Е", "А"};
        level.Number = 7;
        Level::SaveCurrentLevel(level);
        store.writeInt("completedlevel", 6);
    }
};

// One row of the damage table. The function gets the store after the example has been written and
// changes it in place.
struct DamageCase {
    const char* name;
    std::function<void(MemoryPreferenceStore&)> damage;
    // Resumed with exactly these records (and the store then holds them), or unreadable.
    std::optional<std::vector<TileStateInfo>> resumedWith;
    // Text that must appear in the log, or null when nothing particular is expected there.
    const char* logged;
};

TEST_F(DamagedSavedLevelTest, EachDamageIsMendedOrRefused) {
    // These three helpers build the damage functions. They keep plain pointers to the texts, which
    // is enough because the table passes string literals.
    const auto placed = [](const char* records) {
        return [records](MemoryPreferenceStore& s) { s.writeText("level_placedtiles", records); };
    };
    const auto text = [](const char* key, const char* value) {
        return [key, value](MemoryPreferenceStore& s) { s.writeText(key, value); };
    };
    const auto number = [](const char* key, int32_t value) {
        return [key, value](MemoryPreferenceStore& s) { s.writeInt(key, value); };
    };
    using Records = std::vector<TileStateInfo>;
    // Damage to a placed tile never costs the level. Tile 3 (А) locked on the square for Р is
    // dropped; tile 0 locked in row 2 while square (2,5) is empty stays but loses its lock. A row
    // with both its tiles right, 2010 and 2512, keeps its locks. Damage to the words, pattern,
    // loose letters or level number makes the level unreadable instead.
    const std::vector<DamageCase> cases = {
        {"sound tiles, one of them wrong", placed("0201&1102"), Records{{0, 2, false, 1}, {1, 1, false, 2}}, nullptr},
        {"a completed row", placed("2010&2512&0201"), Records{{2, 0, true, 0}, {2, 5, true, 2}, {0, 2, false, 1}},
         nullptr},
        {"a record on a letter square", placed("0001&1103"), Records{{1, 1, false, 3}}, "on the letter square"},
        {"two records on one square", placed("0201&0202"), Records{{0, 2, false, 1}}, "already holds"},
        {"two records for one tile", placed("0201&1101"), Records{{0, 2, false, 1}}, "already placed"},
        {"locked where its letter does not fit", placed("0213&2000"), Records{{2, 0, false, 0}}, "does not fit"},
        {"locked in a row that is not complete", placed("2010&0201"), Records{{2, 0, false, 0}, {0, 2, false, 1}},
         "row 2 is not complete"},
        {"a malformed record", placed("0201&02x1"), Records{{0, 2, false, 1}}, "entry '02x1'"},
        {"prepare letters are not the hidden letters", text("level_randomsequenceprep", "Ч&Р&Е&Б"), std::nullopt,
         "loose tiles"},
        {"a prepare piece of two letters", text("level_randomsequenceprep", "Ч&Р&Е&АБ"), std::nullopt, "loose tiles"},
        {"the pattern hides another letter", text("level_unvisibles", "2&9&1&9&0&4"), std::nullopt, "pattern"},
        {"the pattern hides a letter twice", text("level_unvisibles", "2&2&9&1&9&0&5"), std::nullopt, "pattern"},
        {"the pattern is empty", text("level_unvisibles", ""), std::nullopt, "pattern"},
        {"a pattern piece is no number", text("level_unvisibles", "x&9&1&9&0&5"), std::nullopt, "pattern"},
        {"the pattern runs past the last word", text("level_unvisibles", "2&9&1&9&0&5&9&1"), std::nullopt, "pattern"},
        {"two words", [](MemoryPreferenceStore& s) {
             // Rows, letters, pattern and loose tiles are cut down together and agree with each
             // other, so the number of words is the one reason left to refuse this level.
             s.writeText("level_puzzlewords", "БУРЯ&ЗАТЕМ");
             s.writeText("level_letters_counts", "45");
             s.writeText("level_letters", "Б&У&_&Я&З&_&Т&Е&М");
             s.writeText("level_unvisibles", "2&9&1");
             s.writeText("level_randomsequenceprep", "Р&А");
         },
         std::nullopt, "words"},
        {"a word of seven letters", [](MemoryPreferenceStore& s) {
             // The added Х is visible and counted, so the sums still match; what is refused is the
             // word of seven letters.
             s.writeText("level_puzzlewords", "БУРЯ&ЗАТЕМ&ЧЕТЫРЕХ");
             s.writeText("level_letters_counts", "457");
             s.writeText("level_letters", "Б&У&_&Я&З&_&Т&Е&М&_&Е&Т&Ы&Р&_&Х");
         },
         std::nullopt, "letters"},
        {"level number 0", number("level_number", 0), std::nullopt, "level_number"},
        {"level number as text", text("level_number", "семь"), std::nullopt, "level_number"},
        {"level number not after the last completed level", number("level_number", 6), std::nullopt,
         "not after the last completed level"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty store and an empty log, so neither the damage nor the
        // messages of one row can help the next.
        store = MemoryPreferenceStore();
        logLines.clear();
        StoreExample();
        // The damage has to come after the example is stored, since saving a level overwrites its
        // keys and removes the placed tiles.
        c.damage(store);
        const auto restored = Level::LoadCurrentLevel();
        if (c.resumedWith) {
            ASSERT_TRUE(restored) << c.name;
            ASSERT_TRUE(restored->savedPlacedTileStates) << c.name;
            EXPECT_EQ(*restored->savedPlacedTileStates, *c.resumedWith) << c.name;
            // Loading also writes the mended records back. Otherwise the dropped ones would still
            // be in the store, and later placements would be appended to them.
            EXPECT_EQ(Level::GetAllSavedPlacedTileStates(), *c.resumedWith) << c.name << ": the store agrees";
        } else {
            EXPECT_EQ(restored, nullptr) << c.name;
            EXPECT_TRUE(Logged("saved level unreadable")) << c.name;
            EXPECT_FALSE(store.contains("level_placedtiles")) << c.name << ": a dropped level's tiles go with it";
        }
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
    }
}

TEST_F(DamagedSavedLevelTest, StoringANewLevelDropsTheOldPlacedTiles) {
    // These records are written first, as if left over from an earlier level; saving the new level
    // must remove them, or they would be laid out on its board.
    store.writeText("level_placedtiles", "0201&1103");
    StoreExample();
    EXPECT_FALSE(store.contains("level_placedtiles"));
}

}  // namespace
}  // namespace wordfill
