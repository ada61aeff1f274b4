// The words a screen reader speaks: each event's sentence in the Russian and the English table,
// and every table's sentences carrying the same blanks as the English ones.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "gameplay/ScreenReaderTexts.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

namespace texts = screen_reader_texts;
using Language = SettingsHelper::Language;

// The translation helper is one instance shared by the whole test process, so it is reset after
// each test; a language chosen here would otherwise carry over into the next test.
class ScreenReaderTexts : public ::testing::Test {
  protected:
    void TearDown() override { LocalizationHelper::ResetInstance(); }
    // Resets before it sets the language, so each call starts from a helper without an earlier
    // choice. Tests can therefore switch languages in a loop, but must not hold on to anything
    // taken from the helper before the call.
    void Use(Language language) {
        LocalizationHelper::ResetInstance();
        LocalizationHelper::Instance().SetSystemLanguage(language);
    }
};

struct Case {
    const char* what;
    // A function rather than a finished string: the table of cases is built before a test has
    // chosen a language, so the sentence must be made only when the test calls it.
    std::string (*make)();
    const char* russian;
    const char* english;
};

// Letters and words passed in are spoken unchanged in both languages; only the words around them
// are translated. The button cases dereference an optional, so they may name only buttons that
// have a label.
const Case kCases[] = {
    {"a level and its rows",
     [] {
         // An empty square is passed as nullopt and spoken as a word of its own, so a listener can
         // count squares; rows are numbered from 1.
         return texts::Level(3, {{"С", std::nullopt, "Д"}, {std::nullopt, "О", "Т"}});
     },
     "Уровень 3. Ряд 1: С, пусто, Д. Ряд 2: пусто, О, Т.",
     "Level 3. Row 1: С, blank, Д. Row 2: blank, О, Т."},
    {"a level with no rows", [] { return texts::Level(1, {}); }, "Уровень 1.", "Level 1."},
    {"a tile picked up", [] { return texts::PickedUp("Ж"); }, "Взята буква Ж.", "Picked up Ж."},
    {"a tile placed", [] { return texts::Placed("Ж", 2, 4); }, "Ж: ряд 2, клетка 4.", "Ж: row 2, square 4."},
    {"a tile sent home", [] { return texts::Returned("Ж"); }, "Буква Ж вернулась под поле.",
     "Ж back below the board."},
    {"a completed word", [] { return texts::WordCompleted("КОТ"); }, "Слово КОТ собрано.",
     "Word КОТ completed."},
    {"the level completed", [] { return texts::LevelCompleted(); }, "уровень пройден!", "Completed !"},
    {"the star bonus's time", [] { return texts::StarBonus(30); }, "Звёздный бонус: осталось 30 с.",
     "Star bonus: 30 seconds left."},
    {"the star row", [] { return texts::StarRow(2); }, "Звёзды в ряду 2.", "Stars on row 2."},
    {"the star bonus run out", [] { return texts::StarBonusOver(); }, "Звёздный бонус закончился.",
     "Star bonus over."},
    {"coins", [] { return texts::Coins(1250); }, "Монет: 1250.", "Coins: 1250."},
    {"a hint", [] { return texts::Hint("Ж", 3, 1); }, "Подсказка: Ж, ряд 3, клетка 1.",
     "Hint: Ж for row 3, square 1."},
    {"a loose tile's label", [] { return texts::TileLabel("Я"); }, "Буква Я", "Letter Я"},
    {"a free square's label", [] { return texts::SquareLabel(1, 3); }, "Ряд 1, клетка 3", "Row 1, square 3"},
    {"a placed tile's label", [] { return texts::PlacedTileLabel("Я", 1, 3); }, "Я: ряд 1, клетка 3",
     "Я: row 1, square 3"},
    {"the gear", [] { return *texts::ButtonLabel("SettingsButton"); }, "настройки", "Settings"},
    {"a close button", [] { return *texts::ButtonLabel("ShopMenuCloseButton"); }, "закрыть", "close"},
    {"the hint", [] { return *texts::ButtonLabel("Button_Hint"); }, "подсказка", "hint"},
    {"the video", [] { return *texts::ButtonLabel("VideoButton"); }, "видео за монеты", "video for coins"},
    {"the language", [] { return texts::LanguageCode(); }, "ru", "en"},
};

TEST_F(ScreenReaderTexts, EachEventInRussianAndEnglish) {
    // Language is the outer loop, so one call of Use serves all the cases. A mismatch doesn't stop
    // the loop, and its message names the case.
    for (const auto& [language, russian] :
         {std::pair{Language::Russian, true}, std::pair{Language::English, false}}) {
        Use(language);
        for (const Case& c : kCases) {
            EXPECT_EQ(c.make(), russian ? c.russian : c.english) << c.what;
        }
    }
}

TEST_F(ScreenReaderTexts, BeforeAnyTableTheEnglishWordsAreSpoken) {
    // No language is set after this reset, which is the state under test.
    LocalizationHelper::ResetInstance();
    EXPECT_EQ(texts::Placed("A", 1, 2), "A: row 1, square 2.");
    EXPECT_EQ(texts::LanguageCode(), "en");
}

TEST_F(ScreenReaderTexts, AButtonTheTableDoesNotKnowHasNoLabel) {
    Use(Language::Russian);
    // The answer is nullopt, not an empty string, so a caller can tell a missing label from a
    // blank one.
    EXPECT_EQ(texts::ButtonLabel("NoSuchButton"), std::nullopt);
    EXPECT_EQ(texts::ButtonLabel(""), std::nullopt);
}

TEST_F(ScreenReaderTexts, FillKeepsWhatItCannotFill) {
    // Only "a" has a value, so "{b}" stays, braces included.
    EXPECT_EQ(texts::Fill("{a} and {b}", {{"a", "1"}}), "1 and {b}");
    EXPECT_EQ(texts::Fill("open { and }", {}), "open { and }");
    EXPECT_EQ(texts::Fill("{a", {{"a", "1"}}), "{a");
    EXPECT_EQ(texts::Fill("", {{"a", "1"}}), "");
    EXPECT_EQ(texts::Fill("{a}{a}", {{"a", "{a}"}}), "{a}{a}") << "a value is not filled again";
}

// The blanks of a text ("{n}", "{letter}" ...), which the game fills in.
std::multiset<std::string> Blanks(std::string_view text) {
    static const std::regex blank("\\{[a-z]+\\}");
    // A multiset ignores order but counts repeats: a translation may put "{letter}" before or
    // after "{n}", but using "{n}" twice where English has it once is a difference.
    std::multiset<std::string> found;
    // The regex iterator points into this string, so it must outlive the loop.
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), blank); it != std::sregex_iterator();
         ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST_F(ScreenReaderTexts, EveryTableHasEverySentenceWithTheSameBlanks) {
    Use(Language::English);
    // Owned copies, because the helper they are read from is reset for each language below.
    std::vector<std::pair<const char*, std::string>> english;
// The property list calls the macro once per sentence, so a sentence added to that list is checked
// here without a change to this test.
#define WORDFILL_READ_ENGLISH(name, key) \
    english.push_back({key, std::string(LocalizationHelper::Instance().Translation()->name())});
    WORDFILL_READER_TRANSLATION_PROPERTIES(WORDFILL_READ_ENGLISH)
#undef WORDFILL_READ_ENGLISH
    for (Language language :
         {Language::English, Language::Dutch, Language::German, Language::Greek, Language::Portugese,
          Language::Hungarian, Language::Polish, Language::Russian}) {
        Use(language);
        // Stops the test if another table stands in: English sentences used in place of missing
        // ones would match their own blanks and pass everything below.
        ASSERT_EQ(LocalizationHelper::Instance().TableLanguage(), language)
            << "each language has its own table";
        size_t i = 0;
// Both macros run over the same list in the same order, so index i finds the English sentence of
// the same key; it must grow once per sentence.
#define WORDFILL_CHECK_TABLE(name, key)                                                             \
    {                                                                                               \
        const std::string_view text = LocalizationHelper::Instance().Translation()->name();         \
        EXPECT_FALSE(text.empty()) << key << " in table " << int(language);                         \
        EXPECT_EQ(Blanks(text), Blanks(english[i].second)) << key << " in table " << int(language); \
        ++i;                                                                                        \
    }
        WORDFILL_READER_TRANSLATION_PROPERTIES(WORDFILL_CHECK_TABLE)
#undef WORDFILL_CHECK_TABLE
    }
}

}  // namespace
}  // namespace wordfill
