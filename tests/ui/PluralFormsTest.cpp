// The word after a number in each interface language: a table of counts per language.
#include <gtest/gtest.h>

#include <vector>

#include "support/PlatformFixture.h"
#include "ui/LocalizationHelper.h"
#include "ui/PluralForms.h"

namespace wordfill {
namespace {

using Language = SettingsHelper::Language;

// One row of a table: the number n and the form the word after it must take. The tests print n
// when a row fails, so the message names the number at fault.
struct Count {
    int64_t n;
    PluralForm form;
};

// In Russian the last digit decides unless the last two digits are 11 to 14. So 21 and 101 take
// One and 22 takes Few, but 111, although it ends in 1, takes Many because its last two digits are
// 11. Zero takes Many.
TEST(PluralForms, SlavicLanguagesHaveThreeFormsWithTheTeensApart) {
    const std::vector<Count> russian = {{1, PluralForm::One},   {2, PluralForm::Few},   {4, PluralForm::Few},
                                        {5, PluralForm::Many},  {11, PluralForm::Many}, {12, PluralForm::Many},
                                        {14, PluralForm::Many}, {21, PluralForm::One},  {22, PluralForm::Few},
                                        {25, PluralForm::Many}, {101, PluralForm::One}, {111, PluralForm::Many},
                                        {0, PluralForm::Many}};
    for (const auto& c : russian) EXPECT_EQ(PluralFormFor(Language::Russian, c.n), c.form) << c.n;
    // Polish: only 1 itself is singular; 21 takes the genitive plural.
    const std::vector<Count> polish = {{1, PluralForm::One},   {2, PluralForm::Few},   {3, PluralForm::Few},
                                       {5, PluralForm::Many},  {12, PluralForm::Many}, {21, PluralForm::Many},
                                       {22, PluralForm::Few},  {24, PluralForm::Few},  {112, PluralForm::Many},
                                       {0, PluralForm::Many}};
    // The teens stand apart here as well: 22 and 24 take Few, while 12 and 112 end in 2 and still
    // take Many.
    for (const auto& c : polish) EXPECT_EQ(PluralFormFor(Language::Polish, c.n), c.form) << c.n;
}

// These languages have no Few: a number is either 1 or Many, so 21 takes Many here where Russian
// gives One.
TEST(PluralForms, OtherLanguagesHaveOneAndMany) {
    for (Language language : {Language::English, Language::Dutch, Language::German, Language::Greek,
                              Language::Hungarian}) {
        EXPECT_EQ(PluralFormFor(language, 1), PluralForm::One) << int(language);
        for (int64_t n : {0, 2, 3, 5, 21, 1000}) EXPECT_EQ(PluralFormFor(language, n), PluralForm::Many) << n;
    }
    // Portuguese is kept out of the loop because its zero counts as singular, while the five
    // languages above give Many for 0.
    EXPECT_EQ(PluralFormFor(Language::Portugese, 0), PluralForm::One);
    EXPECT_EQ(PluralFormFor(Language::Portugese, 2), PluralForm::Many);
}

class CountTexts : public testing::PlatformFixture {};

// TranslateCount looks up the base key with the form's name added. The last check shows this:
// Dutch is still selected from the final row, 2 takes Many, and the key tried is "nosuchmany".
TEST_F(CountTexts, TheTablesSayHowManyLevelsAreLeftInTheirOwnGrammar) {
    auto& helper = LocalizationHelper::Instance();
    // Whole phrases are compared because more than the noun can change: Portuguese goes from
    // "falta" to "faltam". Hungarian keeps "szint" after 5 although the form is Many.
    const struct {
        Language language;
        int64_t n;
        const char* text;
    } cases[] = {{Language::Russian, 1, "ещё 1 уровень"},     {Language::Russian, 3, "ещё 3 уровня"},
                 {Language::Russian, 5, "ещё 5 уровней"},     {Language::Russian, 21, "ещё 21 уровень"},
                 {Language::Polish, 4, "jeszcze 4 poziomy"},  {Language::Polish, 25, "jeszcze 25 poziomów"},
                 {Language::English, 1, "1 level to go"},     {Language::English, 10, "10 levels to go"},
                 {Language::German, 2, "noch 2 Stufen"},      {Language::Hungarian, 5, "még 5 szint"},
                 {Language::Portugese, 1, "falta 1 nível"},   {Language::Portugese, 7, "faltam 7 níveis"},
                 {Language::Greek, 2, "ακόμα 2 επίπεδα"},     {Language::Dutch, 1, "nog 1 niveau"}};
    for (const auto& c : cases) {
        // TranslateCount takes no language, so each row must select its own before the call.
        helper.SetSystemLanguage(c.language);
        EXPECT_EQ(helper.TranslateCount("levelstogo", c.n), c.text) << int(c.language) << " " << c.n;
    }
    // A base key without its forms comes back as the keys do.
    EXPECT_EQ(helper.TranslateCount("nosuch", 2), "nosuchmany");
}

}  // namespace
}  // namespace wordfill
