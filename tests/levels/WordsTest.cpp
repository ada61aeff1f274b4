/*
 * Checks the fixed levels of the Russian, Dutch and English word lists: words, board sizes, ids
 * and prepare tiles. The tests ask a list for levels by number, counted from 1. Level 1 has a
 * fixed tile order and is compared tile by tile; other levels are shuffled, so their tiles are
 * counted, sorted or drawn repeatedly. A number outside the list still returns a level, and the
 * row it gets depends on the language.
 */
#include <gtest/gtest.h>

#include <memory>

#include "levels/WordsDutch.h"
#include "levels/WordsEnglish.h"
#include "levels/WordsRussian.h"
#include "platform/Utf8.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

using WordsTest = testing::PlatformFixture;

struct FixedLevelCase {
    std::shared_ptr<IWords> words;
    int32_t fixedLevels;
};

TEST_F(WordsTest, EveryFixedLevelIsBuiltFromItsRow) {
    const std::vector<FixedLevelCase> lists = {
        {std::make_shared<WordsRussian>(), 12},
        {std::make_shared<WordsDutch>(), 12},
        {std::make_shared<WordsEnglish>(), 8},
    };
    for (const auto& list : lists) {
        // Ends the test on a wrong count: a number past the end still returns a level, so the loop
        // would go on to check a fallback row.
        ASSERT_EQ(list.words->GetNumberOfFixedLevels(), list.fixedLevels);
        for (int32_t number = 1; number <= list.fixedLevels; ++number) {
            const auto level = list.words->GetFixedLevel(number);
            EXPECT_EQ(level->LevelId, 1000 + number);
            EXPECT_TRUE(level->NumberOfWords() == 3 || level->NumberOfWords() == 4);
            // Every hidden square has a tile and every word is as long as its letters.
            int32_t hidden = 0;
            for (int32_t row = 0; row < level->NumberOfWords(); ++row) {
                // Counts characters, not bytes: САД takes six bytes in UTF-8 but fills three
                // squares.
                EXPECT_EQ(level->letters[row].size(), Utf8Length(level->puzzleWords[row]));
                for (const auto& letter : level->letters[row]) hidden += letter == "_";
            }
            EXPECT_EQ(hidden, level->NumberOfTilesInPrepare());
            EXPECT_EQ(static_cast<size_t>(hidden), level->randomSequenceOfLettersInPrepare.size());
        }
    }
}

TEST_F(WordsTest, RussianFixedLevelsMatchTheirTable) {
    const WordsRussian words;
    // The space at the end of each row is part of the expected text, as ToString puts one after
    // the last word too.
    const std::vector<std::pair<std::string, BoardSize>> expected = {
        {"САД ЯХТА БЕРЕГ ", BoardSize::ThreeWordsOnePrepare},
        {"БУРЯ ЗАТЕМ ЧЕТЫРЕ ", BoardSize::ThreeWordsOnePrepare},
        {"ГОД КРАЙ ОСТРОВ ", BoardSize::ThreeWordsOnePrepare},
        {"ДВА ДЯДЯ ВИШНЯ ТРАВА ", BoardSize::FourWordsOnePrepare},
        {"ЗАЛ ИКРА ФИЛЬМ ПУСТОЙ ", BoardSize::FourWordsOnePrepare},
        {"ЕДА КОФЕ ИГРАТЬ БРОНЗА ", BoardSize::FourWordsTwoPrepare},
        {"ЗВУК СЛОН АКУЛА ПТИЦА ", BoardSize::FourWordsTwoPrepare},
        {"УТКА ВОЛНА БЕЛЫЙ ВОЗДУХ ", BoardSize::FourWordsTwoPrepare},
        {"ЧУДО ОГОНЬ ТЕПЛЫЙ КОРОВА ", BoardSize::FourWordsTwoPrepare},
        {"ВОДА ЯРКИЙ ПЕЙЗАЖ ГОЛУБЬ ", BoardSize::FourWordsTwoPrepare},
        {"ЛЕС ПАЛЕЦ ЛУЧШИЙ НОЯБРЬ ", BoardSize::FourWordsTwoPrepare},
        {"КОВЕР ДОМОЙ ОБЛАКО СЕСТРА ", BoardSize::FourWordsTwoPrepare},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto level = words.GetFixedLevel(static_cast<int32_t>(i + 1));
        EXPECT_EQ(level->ToString(), expected[i].first);
        EXPECT_EQ(level->BoardSize, expected[i].second) << "level " << i + 1;
    }
    EXPECT_EQ(words.GetFixedLevel(1)->randomSequenceOfLettersInPrepare, (std::vector<std::string>{"Я", "Р", "А"}));
    // Level 12 is shuffled, so both sides are sorted first. That still catches a missing letter or
    // a wrong number of repeats, here three О and two С.
    const std::vector<std::string> level12Hidden = {"О", "Е", "Д", "О", "Л", "О", "С", "С", "Т"};
    auto prepare = words.GetFixedLevel(12)->randomSequenceOfLettersInPrepare;
    auto sortedHidden = level12Hidden;
    std::sort(prepare.begin(), prepare.end());
    std::sort(sortedHidden.begin(), sortedHidden.end());
    EXPECT_EQ(prepare, sortedHidden);
}

TEST_F(WordsTest, FallbackRows) {
    const WordsRussian russian;
    // 12 is the number that owns the last row; the others fall back to it. The id follows the row,
    // so -4 gives 1012, not 996.
    for (int32_t number : {0, 12, 13, -4}) {
        const auto level = russian.GetFixedLevel(number);
        EXPECT_EQ(level->ToString(), "КОВЕР ДОМОЙ ОБЛАКО СЕСТРА ") << number;
        EXPECT_EQ(level->LevelId, 1012);
    }
    EXPECT_EQ(WordsDutch().GetFixedLevel(40)->ToString(), "pasta vlees gezond limoen ");
    const auto english = WordsEnglish().GetFixedLevel(9);
    EXPECT_EQ(english->ToString(), "sun game plant ");
    EXPECT_EQ(english->LevelId, 1001);
}

TEST_F(WordsTest, FixedLevelsAreNewObjectsShuffledIndependently) {
    const WordsRussian words;
    // Both levels stay alive while their addresses are compared, since a freed first level could
    // hand its address to the second.
    const auto first = words.GetFixedLevel(3);
    const auto second = words.GetFixedLevel(3);
    EXPECT_NE(first.get(), second.get());
    bool anyDifferent = false;
    // Two shuffles can agree by chance, so up to twenty pairs are drawn and the first difference
    // ends the loop.
    for (int i = 0; i < 20 && !anyDifferent; ++i) {
        anyDifferent = words.GetFixedLevel(11)->randomSequenceOfLettersInPrepare !=
                       words.GetFixedLevel(11)->randomSequenceOfLettersInPrepare;
    }
    EXPECT_TRUE(anyDifferent);
}

}  // namespace
}  // namespace wordfill

namespace wordfill {
namespace {

// Every list's level 1 lays its tiles out the same way on every call, every hidden letter but the
// first and then the first (English hides five letters, the others three); the English fallback
// uses level 1's row but shuffles it like any other level.
TEST_F(WordsTest, LevelOneKeepsItsTileOrderAndTheFallbackShuffles) {
    const std::pair<std::shared_ptr<IWords>, std::vector<std::string>> cases[] = {
        {std::make_shared<WordsRussian>(), {"Я", "Р", "А"}},
        {std::make_shared<WordsDutch>(), {"s", "a", "o"}},
        {std::make_shared<WordsEnglish>(), {"a", "e", "p", "a", "u"}},
    };
    for (const auto& [words, order] : cases) {
        // Repeated because a shuffle could hit the order by luck: three different letters have
        // only six orders.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(words->GetFixedLevel(1)->randomSequenceOfLettersInPrepare, order);
    }
    const std::vector<std::string> levelOneOrder = {"a", "e", "p", "a", "u"};
    bool shuffled = false;
    for (int i = 0; i < 20 && !shuffled; ++i) {
        // With two equal letters there are 5!/2 = 60 distinct orders, so twenty matches in a row
        // would point to a fixed order.
        shuffled = WordsEnglish().GetFixedLevel(9)->randomSequenceOfLettersInPrepare != levelOneOrder;
    }
    EXPECT_TRUE(shuffled) << "the fallback row has no first-level order";
}

}  // namespace
}  // namespace wordfill
