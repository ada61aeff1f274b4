/*
 * Checks how a Level turns words and a flat number pattern into squares with gaps, loose tiles and
 * a board size, and how it shuffles those tiles. In the pattern a 9 moves on to the next word, and
 * other numbers are zero-based positions to hide. Shuffling draws from a generator shared through
 * Level::Generator(), so comparing two builds means saving its state and putting it back in
 * between. The last tests cover the text forms and the list codecs that join items with &.
 */
#include "levels/Level.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

using LevelTest = testing::PlatformFixture;

// Takes the list by value, so the caller's order stays as it was. Comparing two sorted lists
// ignores the shuffle but still counts repeated letters.
std::vector<std::string> Sorted(std::vector<std::string> items) {
    std::sort(items.begin(), items.end());
    return items;
}

TEST_F(LevelTest, BuildsLettersAndPrepareFromThePattern) {
    // The pattern splits at each 9 into {2}, {1} and {0, 5}: Р goes from БУРЯ, А from ЗАТЕМ, Ч and
    // the last Е from ЧЕТЫРЕ, which makes four tiles.
    const Level level({"БУРЯ", "ЗАТЕМ", "ЧЕТЫРЕ"}, {2, 9, 1, 9, 0, 5}, 1002, false);
    const std::vector<std::vector<std::string>> letters = {
        {"Б", "У", "_", "Я"}, {"З", "_", "Т", "Е", "М"}, {"_", "Е", "Т", "Ы", "Р", "_"}};
    EXPECT_EQ(level.letters, letters);
    EXPECT_EQ(Sorted(level.randomSequenceOfLettersInPrepare), Sorted({"Р", "А", "Ч", "Е"}));
    EXPECT_EQ(level.NumberOfTilesInPrepare(), 4);
    EXPECT_EQ(level.BoardSize, BoardSize::ThreeWordsOnePrepare);
    EXPECT_EQ(level.LevelId, 1002);
    EXPECT_EQ(level.Number, 0);
    EXPECT_EQ(level.MultiplierMode, MultiplierMode::None);
    EXPECT_FALSE(level.savedPlacedTileStates.has_value());
    EXPECT_EQ(level.NumberOfLettersForWord(2), 6);  // characters, not bytes
    EXPECT_EQ(level.NumberOfLettersForWord(3), 0);
    EXPECT_EQ(level.NumberOfLettersForWord(-1), 0);
    EXPECT_EQ(level.LetterForPlayTile(0, 2), "_");
    EXPECT_EQ(level.LetterForPlayTile(1, 0), "З");
}

// A level built later from shuffle draws taken now is the level the constructor builds now: the
// same letters, board and tile order, and the generator left where the constructor leaves it.
TEST_F(LevelTest, ALevelBuiltFromDrawsTakenEarlierIsTheLevelBuiltAtOnce) {
    struct Case {
        std::vector<std::string> words;
        std::vector<int32_t> pattern;
    };
    const std::vector<Case> cases = {
        {{"КОВЕР", "ДОМОЙ", "ОБЛАКО", "СЕСТРА"}, {1, 3, 9, 0, 3, 9, 2, 5, 9, 0, 2, 3}},
        {{"ВОДА", "ЯРКИЙ", "ПЕЙЗАЖ", "ГОЛУБЬ"}, {0, 2, 3, 9, 1, 2, 4, 9, 0, 3, 4, 9, 0, 2, 4, 5}},
        {{"ГОД", "КРАЙ", "ОСТРОВ"}, {1, 9, 0, 3, 9, 2}},
        {{"САД", "ЯХТА"}, {7, -1, 2, 9, 0, 9, 9, 1}},  // positions past the words are skipped
        {{"ДВА"}, {0}},                                // one tile: nothing to shuffle
        {{}, {0, 1, 9}},
    };
    for (const Case& c : cases) {
        // A copy, not a reference: the draws below advance the shared generator, and the second
        // build has to start from this same state.
        const RandomGenerator before = Level::Generator();
        std::vector<int32_t> draws;
        Level::DrawPrepareShuffle(Level::PrepareTileCount(c.words, c.pattern), draws);
        const Level later(c.words, c.pattern, 7, draws);
        // Copied after the later level is built, so a constructor that drew again despite being
        // given draws would show in the last comparison.
        RandomGenerator afterDraws = Level::Generator();

        // Without this rewind the second build would get other draws, and its tile order could
        // differ.
        Level::Generator() = before;
        const Level now(c.words, c.pattern, 7, false);
        EXPECT_EQ(static_cast<size_t>(Level::PrepareTileCount(c.words, c.pattern)),
                  now.randomSequenceOfLettersInPrepare.size());
        EXPECT_EQ(later.randomSequenceOfLettersInPrepare, now.randomSequenceOfLettersInPrepare) << c.words.size();
        EXPECT_EQ(later.letters, now.letters);
        EXPECT_EQ(later.BoardSize, now.BoardSize);
        EXPECT_EQ(later.puzzleWords, now.puzzleWords);
        EXPECT_EQ(later.unvisibles, now.unvisibles);
        // One more number from each generator shows that both paths used up the same draws; the
        // wide range makes a chance match unlikely.
        EXPECT_EQ(afterDraws.Next(0, 1 << 30), Level::Generator().Next(0, 1 << 30));
    }
}

struct BoardSizeCase {
    std::vector<std::string> words;
    std::vector<int32_t> pattern;
    BoardSize expected;
};

TEST_F(LevelTest, BoardSizeFollowsWordAndTileCounts) {
    // With three words, six tiles still give one prepare and seven give two: {0, 1, 2}, {1}, {0,
    // 5} hide 3 + 1 + 2 = 6, and adding position 3 to the second word makes 7. The four-word rows
    // have 6, 8 and 6 tiles; the last spreads its six differently and keeps the same size.
    const std::vector<BoardSizeCase> cases = {
        {{"БУРЯ", "ЗАТЕМ", "ЧЕТЫРЕ"}, {2, 9, 1, 9, 0, 5}, BoardSize::ThreeWordsOnePrepare},
        {{"БУРЯ", "ЗАТЕМ", "ЧЕТЫРЕ"}, {0, 1, 2, 9, 1, 9, 0, 5}, BoardSize::ThreeWordsOnePrepare},
        {{"БУРЯ", "ЗАТЕМ", "ЧЕТЫРЕ"}, {0, 1, 2, 9, 1, 3, 9, 0, 5}, BoardSize::ThreeWordsTwoPrepare},
        {{"ДВА", "ДЯДЯ", "ВИШНЯ", "ТРАВА"}, {0, 9, 3, 9, 2, 3, 9, 1, 3}, BoardSize::FourWordsOnePrepare},
        {{"ДВА", "ДЯДЯ", "ВИШНЯ", "ТРАВА"}, {0, 2, 9, 0, 3, 9, 2, 3, 9, 1, 3}, BoardSize::FourWordsTwoPrepare},
        {{"ДВА", "ДЯДЯ", "ВИШНЯ", "ТРАВА"}, {0, 9, 3, 9, 2, 9, 0, 1, 3}, BoardSize::FourWordsOnePrepare},
    };
    for (const auto& c : cases) {
        const Level level(c.words, c.pattern, 1, false);
        EXPECT_EQ(level.BoardSize, c.expected) << "pattern of " << c.pattern.size() << " values";
    }
}

TEST_F(LevelTest, FirstLevelOrderIsFixedAndOthersAreShuffledPermutations) {
    // With the last argument true the order is fixed, and it is not the pattern's own: reading
    // word by word would give А, Я, Р.
    const Level first({"САД", "ЯХТА", "БЕРЕГ"}, {1, 9, 0, 9, 2}, 1001, true);
    EXPECT_EQ(first.randomSequenceOfLettersInPrepare, (std::vector<std::string>{"Я", "Р", "А"}));

    // Twenty draws of a nine-tile level: always the same letters, not always the same order.
    const std::vector<std::string> words = {"ВОДА", "ЯРКИЙ", "ПЕЙЗАЖ", "ГОЛУБЬ"};
    const std::vector<int32_t> pattern = {0, 2, 9, 1, 4, 9, 1, 3, 9, 0, 3, 5};
    std::vector<std::vector<std::string>> orders;
    for (int i = 0; i < 20; ++i) orders.push_back(Level(words, pattern, 1010, false).randomSequenceOfLettersInPrepare);
    for (const auto& order : orders) {
        EXPECT_EQ(Sorted(order), Sorted({"В", "Д", "Р", "Й", "Е", "З", "Г", "У", "Ь"}));
    }
    // Nine different letters have 362,880 orders, so twenty equal draws would be no accident.
    EXPECT_TRUE(std::any_of(orders.begin(), orders.end(), [&](const auto& o) { return o != orders[0]; }));
}

TEST_F(LevelTest, ShuffleIsUniformOverPositions) {
    // Each of four items should land in each position about a quarter of the time.
    int counts[4][4] = {};
    for (int round = 0; round < 8000; ++round) {
        std::vector<int> items = {0, 1, 2, 3};
        Level::Shuffle(items);
        for (int position = 0; position < 4; ++position) ++counts[items[position]][position];
    }
    for (auto& row : counts) {
        // A count has a standard deviation of about 39, the root of 8000 * 1/4 * 3/4. The margin
        // of 200 is about five of those, so a fair shuffle very rarely fails.
        for (int count : row) EXPECT_NEAR(count, 2000, 200);
    }
}

TEST_F(LevelTest, TextForms) {
    Level level({"ЛЕС", "ПАЛЕЦ", "ЛУЧШИЙ"}, {0, 9, 1, 9, 2}, 1, false);
    EXPECT_EQ(level.ToString(), "ЛЕС ПАЛЕЦ ЛУЧШИЙ ");
    EXPECT_EQ(Level().ToString(), "");
    level.Number = 12;
    EXPECT_EQ(level.GetLevelPerformanceText("37"), "nr 12  seconden:37");
    EXPECT_EQ(Level().NumberOfTilesInPrepare(), 0);
}

TEST_F(LevelTest, TextListCodecs) {
    EXPECT_EQ(Level::ConvertStringListToSavableString({"А", "", "Б"}), "А&&Б");
    EXPECT_EQ(Level::ConvertStringListToSavableString({}), "");
    EXPECT_EQ(Level::ConvertIntListToSavableString({2, 9, -1, 0}), "2&9&-1&0");
    // A separator at the end still yields a final empty item, so three & signs give four items.
    EXPECT_EQ(Level::ConvertSavableStringToStringList("a&&b&"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_TRUE(Level::ConvertSavableStringToStringList("").empty());
    // Each part keeps its place: letters, an empty part and a number too big for int32_t become 0,
    // so later items do not shift.
    EXPECT_EQ(Level::ConvertSavableStringToIntList("2&x&9&&99999999999&7"),
              (std::vector<int32_t>{2, 0, 9, 0, 0, 7}));
}

}  // namespace
}  // namespace wordfill
