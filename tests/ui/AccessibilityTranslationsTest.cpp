// The accessibility page's labels in the eight interface-language tables: English and Russian
// exactly, each other table its own translation, and every one shown in capitals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Utf8.h"
#include "support/PlatformFixture.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

using Language = SettingsHelper::Language;

// Drives both tests from one table of keys, each with its exact English and Russian text. The
// checks go through the shared LocalizationHelper instance, whose answers depend on the language
// set last, so SetSystemLanguage has to come before the Translate calls it is meant for. The first
// test compares whole texts; the second has no expected texts and tests what each translation must
// satisfy: its form, its difference from the key and the English, and its capitals.
struct PageText {
    const char* key;
    const char* english;
    const char* russian;
};

const std::vector<PageText> kPageTexts = {
    {"accessibility", "Accessibility", "доступность"},
    {"taptoplace", "Tap to place", "ход касанием"},
    {"soundvolume", "Sound level", "уровень звука"},
    {"musicvolume", "Music level", "уровень музыки"},
    {"haptics", "Vibration", "вибрация"},
    {"shapes", "Shape cues", "метки формой"},
    {"calmmotion", "Calm motion", "без мельканий"},
    {"largertext", "Larger text", "крупный текст"},
};

// English and Russian are left out because their exact texts stand in the table above. The size of
// this list is also the expected number of distinct texts, so a language entered twice would fail
// that count.
const std::vector<Language> kOtherTables = {Language::Dutch,     Language::German, Language::Greek,
                                            Language::Portugese, Language::Polish, Language::Hungarian};

using AccessibilityTranslations = testing::PlatformFixture;

TEST_F(AccessibilityTranslations, EnglishAndRussianTextsAreExact) {
    auto& helper = LocalizationHelper::Instance();
    helper.SetSystemLanguage(Language::English);
    for (const auto& row : kPageTexts) EXPECT_EQ(helper.Translate(row.key), row.english) << row.key;
    helper.SetSystemLanguage(Language::Russian);
    for (const auto& row : kPageTexts) {
        EXPECT_EQ(helper.Translate(row.key), row.russian) << row.key;
        EXPECT_EQ(helper.Translate(Utf8ToUpper(row.key)), row.russian) << "keys are found in any case";
    }
    EXPECT_EQ(Utf8ToUpper(helper.Translate("accessibility")), "ДОСТУПНОСТЬ");
}

TEST_F(AccessibilityTranslations, EveryOtherTableHasItsOwnTextsInCapitals) {
    auto& helper = LocalizationHelper::Instance();
    for (const auto& row : kPageTexts) {
        std::set<std::string> shown;
        for (Language language : kOtherTables) {
            helper.SetSystemLanguage(language);
            const std::string text = helper.Translate(row.key);
            const int32_t code = static_cast<int32_t>(language);
            EXPECT_FALSE(text.empty()) << code << " " << row.key;
            EXPECT_NE(text, row.key) << code << ": the key is answered by the table";
            EXPECT_NE(text, row.english) << code << " " << row.key;
            EXPECT_EQ(text.find('\n'), std::string::npos) << code << " " << row.key;
            for (const auto& character : Utf8Characters(text)) {
                // In UTF-8 a byte of 0x80 or more occurs only within a longer sequence, so one
                // standing alone is malformed. The cast matters where char is signed: such a byte
                // would be negative and never reach 0x80.
                EXPECT_FALSE(character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80)
                    << code << " " << row.key << ": not UTF-8";
            }
            // Shown in capitals: upper-casing changes the text and is stable.
            const std::string capitals = Utf8ToUpper(text);
            EXPECT_NE(capitals, text) << code << " " << row.key;
            EXPECT_EQ(Utf8ToUpper(capitals), capitals) << code << " " << row.key;
            // Capitals are collected, not the texts as stored, so two tables that differ only in
            // letter case count as sharing a text.
            shown.insert(capitals);
        }
        EXPECT_EQ(shown.size(), kOtherTables.size()) << row.key << ": no two tables share a text";
    }
}

}  // namespace
}  // namespace wordfill
