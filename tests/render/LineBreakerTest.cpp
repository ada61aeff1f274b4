#include <gtest/gtest.h>

#include "engine/sdl/LineBreaker.h"

namespace wordfill {
namespace {

// Ten pixels a byte keeps the expected breaks easy to read.
int Measure(const std::string& text) {
    return int(text.size()) * 10;
}

TEST(LineBreakerTest, BreaksBetweenWordsAtTheWidth) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> expected;
    };
    // A line may fill the width exactly: "one two" is 70 pixels, so it stays whole at 70 and
    // splits at 60. Runs of spaces shrink to one, while empty lines and empty text still give a
    // line.
    const std::vector<Case> cases = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 130, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 60, {"one", "two", "three"}},
        {"extraordinary a", 50, {"extraordinary", "a"}},  // too long on its own: not cut
        {"first\nsecond line", 0, {"first", "second line"}},
        {"first\nsecond line", 60, {"first", "second", "line"}},
        {"  spaced   out  ", 100, {"spaced out"}},
        {"", 50, {""}},
        {"a\n\nb", 50, {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakLines(c.text, c.width, Measure), c.expected) << c.text << " @" << c.width;
}

TEST(LineBreakerTest, KeepsMultiByteLettersWhole) {
    // At 180 pixels the first word fits; with the space and the second word it would be 270.
    const auto lines = BreakLines("Словесная игра", 200, Measure);  // 18 and 8 bytes
    EXPECT_EQ(lines, (std::vector<std::string>{"Словесная", "игра"}));
}

TEST(LineBreakerTest, CutsAWordTooLongForALineWithAHyphenWhenAsked) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"extraordinary a", 50, {"extr-", "aord-", "inary", "a"}},
        {"a extraordinary", 60, {"a", "extra-", "ordin-", "ary"}},
        {"fitting words", 70, {"fitting", "words"}},  // nothing to cut
        {"abcdefg", 60, {"abcd-", "efg"}},            // the last piece keeps three letters
        {"abcdefgh", 60, {"abcde-", "fgh"}},
        {"abcd", 10, {"a-", "b-", "c-", "d"}},  // narrower than a letter and a hyphen: still ends
        {"abcd", 0, {"abcd"}},                  // no width: no wrapping at all
        {"ab", 10, {"a-", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreakLines(c.text, c.width, Measure, LongWords::Cut), c.expected)
            << c.text << " @" << c.width;
    }
    // Letters of several bytes are never split, and a cut after them measures them whole.
    const auto cyrillic = BreakLines("ДОСТУПНОСТЬ", 100, Measure, LongWords::Cut);  // 22 bytes
    ASSERT_GE(cyrillic.size(), 3u);
    std::string joined;
    for (const auto& line : cyrillic) {
        EXPECT_LE(Measure(line), 100) << line;
        joined += line.back() == '-' ? line.substr(0, line.size() - 1) : line;
    }
    EXPECT_EQ(joined, "ДОСТУПНОСТЬ");

    // Damaged UTF-8 (stray continuation bytes, a lead byte cut short) still ends, keeping every byte.
    for (const std::string& damaged : {std::string(9, '\x80'), std::string("abc\xF0"),
                                       std::string("\xE2\x82"
                                                   "abcdef")}) {
        std::string kept;
        for (const auto& line : BreakLines(damaged, 30, Measure, LongWords::Cut)) {
            kept += !line.empty() && line.back() == '-' ? line.substr(0, line.size() - 1) : line;
        }
        EXPECT_EQ(kept, damaged);
    }
}

}  // namespace
}  // namespace wordfill
