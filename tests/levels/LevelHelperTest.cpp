/*
 * Checks which level a number leads to and which words go into it. GetNextLevel takes the first
 * twelve from a fixed list and later ones from a medium or a hard catalogue, and it renews both
 * catalogues at multiples of 30. Their words come from GetRandomWord, which walks a shuffled order
 * for each word length and avoids words used recently. LevelHelper is a shared instance with
 * counters and lists that carry over between calls, so several tests first run through the earlier
 * numbers or set those fields by hand.
 */
#include "levels/LevelHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/LevelPreview.h"
#include "platform/Utf8.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

using LevelHelperTest = testing::PlatformFixture;

// Finds a level by object identity and gives its position, whichever of the two catalogues holds
// it. A level in neither, such as a fixed one, gives SIZE_MAX.
size_t CatalogueIndex(const LevelHelper& helper, const Level& level) {
    for (size_t i = 0; i < LevelHelper::kCatalogueSize; ++i) {
        if (helper.mediumLevels[i].get() == &level || helper.hardLevels[i].get() == &level) return i;
    }
    return SIZE_MAX;
}

// The catalogue a level number draws from after the fixed levels.
std::string ExpectedSource(int32_t number) {
    if (number <= 12) return "fixed";
    if (number < 20) return "medium";
    // From 20 to 39 the catalogues alternate: 20 is hard, 21 medium. From 40 to 59 one level in
    // three is medium: 41 leaves remainder 2 and is medium, 42 and 43 are hard.
    if (number < 40) return number % 2 == 1 ? "medium" : "hard";
    if (number < 60) return number % 3 == 2 ? "medium" : "hard";
    return "hard";
}

TEST_F(LevelHelperTest, FixedLevelsComeFirstWithTheirMultiplierModes) {
    auto& helper = LevelHelper::Instance();
    for (int32_t number = 1; number <= 12; ++number) {
        const auto level = helper.GetNextLevel(number);
        EXPECT_EQ(level->LevelId, 1000 + number);
        EXPECT_EQ(level->Number, number);
        EXPECT_EQ(level->MultiplierMode, number == 1 ? MultiplierMode::None : MultiplierMode::Active);
        // LineMultiplier is used as a row index, so it must lie below the number of words.
        EXPECT_GE(level->LineMultiplier, 0);
        EXPECT_LT(level->LineMultiplier, level->NumberOfWords());
    }
    EXPECT_TRUE(Logged("get next level 12"));
}

TEST_F(LevelHelperTest, RampChoosesTheCatalogueByNumber) {
    auto& helper = LevelHelper::Instance();
    for (int32_t number = 1; number <= 120; ++number) {
        const auto level = helper.GetNextLevel(number);
        EXPECT_EQ(LevelSource(helper, *level), ExpectedSource(number)) << "level " << number;
    }
    // Checks the remainder rule of ExpectedSource itself against a list written by hand, so a slip
    // there cannot agree with the same slip in the code under test.
    for (int32_t number : {41, 44, 47, 50, 53, 56, 59}) EXPECT_EQ(ExpectedSource(number), "medium");
    EXPECT_TRUE(Logged("use medium level 1/3"));
    EXPECT_TRUE(Logged(" use hard level 2/3!"));
    EXPECT_TRUE(Logged(" use hard level !"));
}

TEST_F(LevelHelperTest, EveryCataloguePositionOncePerBlockOfThirty) {
    auto& helper = LevelHelper::Instance();
    // Numbers up to 12 use no catalogue position, so the first block that can use all thirty
    // starts at 30.
    for (int32_t number = 1; number < 30; ++number) helper.GetNextLevel(number);
    for (int32_t blockStart : {30, 60, 90}) {
        std::set<size_t> positions;
        for (int32_t number = blockStart; number < blockStart + 30; ++number) {
            const auto level = helper.GetNextLevel(number);
            // The position is looked up at once because the next multiple of 30 replaces the level
            // objects, and an older level would no longer be found. Medium and hard share the
            // positions: one used from either catalogue counts as used.
            positions.insert(CatalogueIndex(helper, *level));
        }
        EXPECT_EQ(positions.size(), 30u) << "block from " << blockStart;
        EXPECT_EQ(positions.count(SIZE_MAX), 0u);
    }
}

TEST_F(LevelHelperTest, RebuildsAtMultiplesOfThirtyOnly) {
    auto& helper = LevelHelper::Instance();
    // Keeping this pointer also keeps the old level alive, so a new level cannot get the same
    // address and pass for the old one.
    const auto before = helper.mediumLevels[0];
    helper.GetNextLevel(29);
    EXPECT_EQ(helper.mediumLevels[0], before);
    EXPECT_FALSE(Logged("shuffle it now !"));
    helper.GetNextLevel(30);
    EXPECT_NE(helper.mediumLevels[0], before);
    EXPECT_TRUE(Logged("shuffle it now !"));
    EXPECT_TRUE(Logged("S H U F F L E  -  S H U F F L E "));
    const auto after30 = helper.mediumLevels[0];
    helper.GetNextLevel(31);
    EXPECT_EQ(helper.mediumLevels[0], after30);
}

// The level start that renews the catalogues draws every level's words at once, in row order, but
// builds only the level it shows; the others are built when looked at, without drawing anything.
TEST_F(LevelHelperTest, ARenewedCatalogueIsDrawnAtOnceAndBuiltWhenLookedAt) {
    auto& helper = LevelHelper::Instance();
    for (int32_t number = 1; number < 30; ++number) helper.GetNextLevel(number);
    const auto shown = helper.GetNextLevel(30);
    // Two catalogues of 30 make 60 levels, and only the one shown has been built.
    EXPECT_EQ(helper.mediumLevels.WaitingCount() + helper.hardLevels.WaitingCount(), 59u);

    // The last eight words handed out are those of the last two hard rows, in row order.
    const std::vector<std::string> recent = helper.mostRecentWords;
    // A known seed and a copy of the level generator record both random sources before the
    // remaining levels are built, for the comparison at the end.
    GlobalRandom::Seed(77);
    const RandomGenerator levelGenerator = Level::Generator();
    std::vector<std::string> lastRows;
    for (size_t row : {LevelHelper::kCatalogueSize - 2, LevelHelper::kCatalogueSize - 1}) {
        for (const auto& word : helper.hardLevels[static_cast<size_t>(row)]->puzzleWords) lastRows.push_back(word);
    }
    EXPECT_EQ(lastRows, recent);

    const Level* first = helper.mediumLevels[3].get();
    EXPECT_EQ(helper.mediumLevels[3].get(), first) << "a built level stays the same object";
    size_t walked = 0;
    for (const auto& level : helper.hardLevels) walked += level ? 1 : 0;
    EXPECT_EQ(walked, LevelHelper::kCatalogueSize);
    EXPECT_EQ(helper.hardLevels.WaitingCount(), 0u);
    EXPECT_NE(CatalogueIndex(helper, *shown), SIZE_MAX);

    // Building took nothing from either random source.
    const int32_t globalDraw = GlobalRandom::Range(0, 1 << 30);
    // Seeding again rewinds the source. The first draw now equals globalDraw only if nothing was
    // drawn while the levels were being built.
    GlobalRandom::Seed(77);
    EXPECT_EQ(GlobalRandom::Range(0, 1 << 30), globalDraw);
    RandomGenerator untouched = levelGenerator;
    EXPECT_EQ(Level::Generator().Next(0, 1 << 30), untouched.Next(0, 1 << 30));
}

TEST_F(LevelHelperTest, CatalogueLevelsHaveWordsOfThePatternsLengths) {
    auto& helper = LevelHelper::Instance();
    const auto check = [](const auto& table, const auto& levels) {
        for (size_t i = 0; i < table.size(); ++i) {
            const Level& level = *levels[i];
            EXPECT_EQ(level.LevelId, table[i].levelId);
            EXPECT_EQ(level.BoardSize, BoardSize::FourWordsTwoPrepare);
            ASSERT_EQ(level.puzzleWords.size(), 4u);
            for (size_t w = 0; w < 4; ++w) {
                // The table names lengths by key, so a word of four letters has to match 4letters.
                // The count is in characters, since a Cyrillic letter takes two bytes in UTF-8.
                EXPECT_EQ(std::to_string(Utf8Length(level.puzzleWords[w])) + "letters", table[i].wordLengthKeys[w]);
            }
            EXPECT_EQ(level.unvisibles, table[i].pattern);
        }
    };
    check(MediumCatalogue(), helper.mediumLevels);
    check(HardCatalogue(), helper.hardLevels);
}

TEST_F(LevelHelperTest, CatalogueTablesHaveTheirTileCounts) {
    for (const auto* table : {&MediumCatalogue(), &HardCatalogue()}) {
        const bool medium = table == &MediumCatalogue();
        for (const auto& entry : *table) {
            const auto tiles = std::count_if(entry.pattern.begin(), entry.pattern.end(), [](int v) { return v != 9; });
            // A 9 separates the words of a pattern, so three of them make four words. Each other
            // number is the index of a hidden letter and stands for one loose tile.
            EXPECT_EQ(std::count(entry.pattern.begin(), entry.pattern.end(), 9), 3);
            EXPECT_GE(tiles, medium ? 9 : 10) << entry.levelId;
            EXPECT_LE(tiles, medium ? 10 : 12) << entry.levelId;
        }
    }
}

TEST_F(LevelHelperTest, WordOrderRunsThroughTheWholeListBeforeReshuffling) {
    auto& helper = LevelHelper::Instance();
    helper.SetupWordArrays();
    helper.mostRecentWords.clear();
    std::multiset<std::string> handedOut;
    for (size_t i = 0; i < helper.letters3.size(); ++i) handedOut.insert(helper.GetRandomWord("3letters"));
    // Skips of recent words may leave a few out, but no word twice in one pass.
    std::set<std::string> distinct(handedOut.begin(), handedOut.end());
    // A skipped word uses up its place in the order, so the last calls could already draw from a
    // new order and repeat a word. Two such repeats are allowed for.
    EXPECT_GE(distinct.size(), handedOut.size() - 2);
}

TEST_F(LevelHelperTest, RecentWordsAreSkippedAtMostTwice) {
    auto& helper = LevelHelper::Instance();
    helper.letters4 = {"А", "Б", "В", "Г", "Д"};
    helper.letters4Indexes = {0, 1, 2, 3, 4};
    helper.letters4Counter = 0;
    helper.mostRecentWords = {"А", "Б", "В"};
    // А and Б are skipped and В is taken although it is recent too. The counter has moved past all
    // three, to 3.
    EXPECT_EQ(helper.GetRandomWord("4letters"), "В") << "two skips, then a recent word is used";
    EXPECT_EQ(helper.letters4Counter, 3);

    helper.mostRecentWords = {"Д"};
    helper.letters4Counter = 4;
    EXPECT_EQ(helper.GetRandomWord("4letters"), "Д") << "the last word of the order is never skipped";
    // Taking the last word sets the counter back to 0 and shuffles again; the new order must still
    // hold each of the five indexes once.
    EXPECT_EQ(helper.letters4Counter, 0) << "the order starts again";
    EXPECT_EQ(std::set<int32_t>(helper.letters4Indexes.begin(), helper.letters4Indexes.end()).size(), 5u);

    for (int i = 0; i < 20; ++i) helper.GetRandomWord("4letters");
    EXPECT_EQ(helper.mostRecentWords.size(), 8u);
}

TEST_F(LevelHelperTest, UnknownWordLengthKeyGivesZero) {
    auto& helper = LevelHelper::Instance();
    const auto recent = helper.mostRecentWords;
    // The answer for an unknown key is the text 0, and it must not enter the list of recent words.
    EXPECT_EQ(helper.GetRandomWord("7letters"), "0");
    EXPECT_EQ(helper.mostRecentWords, recent);
}

}  // namespace
}  // namespace wordfill
