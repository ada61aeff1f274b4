// The content of the eight interface-language tables: the English and Russian texts exactly, every
// table answering every key, and the six other tables being real translations that survive the
// capitals the labels are shown in.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/Utf8.h"
#include "progress/Configuration.h"
#include "support/PlatformFixture.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

using Language = SettingsHelper::Language;

// One label key with the text that the English and Russian tables must return, letter for letter,
// line breaks and trailing spaces included.
struct ExpectedText {
    const char* key;
    const char* english;
    const char* russian;
};

// Every label key in slot order with its English and Russian text.
const std::vector<ExpectedText> kExpectedTexts = {
    {"developedquillmoor", "Developed by \nQUILLMOOR STUDIOS", "Разработано\nQUILLMOOR STUDIOS"},
    {"play", "play", "играть"},
    {"level", "level", "уровень"},
    {"hint", "hint", "подсказка"},
    {"hints", "hints", "подсказки"},
    {"levelcompleted", "Completed !", "уровень пройден!"},
    {"settings", "Settings", "настройки"},
    {"sound", "Sound", "звук"},
    {"music", "Music", "саундтрек"},
    {"contact", "Contact", "связаться с нами"},
    {"next", "Next", "далее"},
    {"shop", "Coins shop", "магазин монет"},
    {"video", "video", "видео"},
    {"watchvideo", "Watch Video", "смотреть\nрекламу"},
    {"share", "share", "поделиться"},
    {"freecoins", "free coins", "бесплатные монеты"},
    {"coins", "coins", "монет"},
    {"newmedalearned", "New Medal Earned", "получена новая медаль!"},
    {"bronze1", "Bronze 1", "бронзовая 1"},
    {"bronze2", "Bronze 2", "бронзовая 2"},
    {"bronze3", "Bronze 3", "бронзовая 3"},
    {"silver1", "Silver 1", "серебряная 1"},
    {"silver2", "Silver 2", "серебряная 2"},
    {"silver3", "Silver 3", "серебряная 3"},
    {"gold1", "Gold 1", "золотая 1"},
    {"gold2", "Gold 2", "золотая 2"},
    {"gold3", "Gold 3", "золотая 3"},
    {"master1", "Master 1", "магистр 1"},
    {"master2", "Master 2", "магистр 2"},
    {"master3", "Master 3", "магистр 3"},
    {"king1", "King 1", "король 1"},
    {"king2", "King 2", "король 2"},
    {"king3", "King 3", "король 3"},
    {"howtoplay", "How to play", "как играть"},
    {"howtoplaydescription",
     "Drag the letters and find the correct words",
     "Игра показывает слова с несколькими пропущенными буквами. Буквы можно перетаскивать в пустые места "
     "для завершения слова. Цель — найти правильные слова и перейти на следующий уровень. когда "
     "застрянете, воспользуйтесь подсказкой "},
    {"easy", "Easy", "легкая"},
    {"normal", "Normal", "нормальная"},
    {"hard", "Hard", "тяжелая"},
    {"gamelanguage", "Game Language", "язык игры"},
    {"systemlanguage", "System Language", "системный язык"},
    {"difficulty", "Difficulty", "сложность"},
    {"rewards", "Rewards", "награды"},
    {"changebackgrounds", "Theme", "Theme"},
    {"followfacebook", "Follow us on Facebook", "Follow us on Facebook"},
    {"changeeveryxgames", "Change every 3 games", "Change every 3 games"},
    {"changeeveryday", "Change daily", "Change daily"},
    {"systemlanguageexplanation",
     "Change the language of this app. To change the language of the words in the game, change the game "
     "language",
     "Change the language of this app. To change the language of the words in the game, change the game "
     "language"},
    {"instructions", "How to play", "как играть"},
    {"instructionsexplanation",
     "Please drag the tiles to the open spaces to form words horizontally. Use a hint if stuck.",
     "Please drag the tiles to the open spaces to form words horizontally. Use a hint if stuck."},
    {"ratetitle", "Do you like the game?", "Вам нравится игра?"},
    {"ratemessage", "Please rate our app", "Пожалуйста, поддержите нас, оценив наше приложение."},
    {"rateconfirmation", "Rate", "оценить"},
    {"ratelater", "Later", "позже"},
};

// The order matters: the test that compares capitals fills its results in this order and uses the
// same index to name the two languages in a failure.
const std::vector<Language> kLanguagesWithATable = {
    Language::English, Language::Dutch,  Language::German,    Language::Greek,
    Language::Portugese, Language::Polish, Language::Hungarian, Language::Russian,
};
// The tables above without English and Russian, whose texts are pinned word for word in
// kExpectedTexts. A new table has to be added to both lists to get all the checks.
const std::vector<Language> kTranslatedLanguages = {Language::Dutch,  Language::German, Language::Greek,
                                                   Language::Portugese, Language::Polish, Language::Hungarian};

// The keys whose texts the labels show in capitals.
const std::vector<std::string> kUpperCaseLabelKeys = {
    "developedquillmoor", "play",  "level", "hint",  "settings", "sound",          "music",
    "next",               "shop", "watchvideo", "coins", "newmedalearned", "howtoplay", "rewards",
};

// Five ranks with three medals each. They are counted apart from the other labels because a rank
// word may rightly be the same in two languages.
const std::vector<std::string> kMedalKeys = {"bronze1", "bronze2", "bronze3", "silver1", "silver2",
                                             "silver3", "gold1",   "gold2",   "gold3",   "master1",
                                             "master2", "master3", "king1",   "king2",   "king3"};

// Splits the 53 keys into 15 medals and 38 other labels, which have separate limits on how many
// texts may equal the English.
bool IsMedalKey(const std::string& key) {
    for (const auto& medal : kMedalKeys) {
        if (medal == key) return true;
    }
    return false;
}

// Changes only the letters a to z, which is enough for the keys: "bronze1" becomes "BRONZE1" and
// the digit stays.
std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Every malformed byte comes out of Utf8Characters as a one-byte character of its own.
bool IsValidUtf8(const std::string& text) {
    for (const auto& character : Utf8Characters(text)) {
        // A valid one-byte character is below 0x80, so a lone byte from 0x80 up is a malformed
        // one. The cast is needed because char may be signed, and such a byte would then be
        // negative and never pass the comparison.
        if (character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80) return false;
    }
    return true;
}

class TranslationTablesTest : public testing::PlatformFixture {
protected:
    // Selects the language on the shared helper and returns that same helper. A reference taken
    // earlier therefore answers in the new language too, and the choice holds until the next call,
    // so each test selects its language before it reads a text.
    LocalizationHelper& Use(Language language) {
        auto& helper = LocalizationHelper::Instance();
        helper.SetSystemLanguage(language);
        return helper;
    }
};

TEST_F(TranslationTablesTest, EnglishAndRussianTextsAreExact) {
    // The other tests loop over this list, so a row lost from it would silently narrow them all.
    // Adding or removing a key means changing this count as well.
    ASSERT_EQ(kExpectedTexts.size(), 53u);
    auto& helper = Use(Language::English);
    for (const auto& row : kExpectedTexts) EXPECT_EQ(helper.Translate(row.key), row.english) << row.key;
    Use(Language::Russian);
    for (const auto& row : kExpectedTexts) EXPECT_EQ(helper.Translate(row.key), row.russian) << row.key;
}

// For each table, every key is looked up as written, in full capitals and with a capital first
// letter, and all three must give the same text. Strings that are not keys must come back
// unchanged.
TEST_F(TranslationTablesTest, EveryTableAnswersEveryKeyInAnyCase) {
    for (Language language : kLanguagesWithATable) {
        auto& helper = Use(language);
        const int32_t code = static_cast<int32_t>(language);
        std::set<std::string> texts;
        for (const auto& row : kExpectedTexts) {
            const std::string text = helper.Translate(row.key);
            EXPECT_FALSE(text.empty()) << code << " " << row.key;
            EXPECT_TRUE(IsValidUtf8(text)) << code << " " << row.key;
            EXPECT_EQ(helper.Translate(UpperAscii(row.key)), text) << code << " " << row.key;
            std::string firstUpper = row.key;
            // This arithmetic holds only for a first letter from a to z, so every key in
            // kExpectedTexts has to start with one: 'p' becomes 'P'.
            firstUpper[0] = static_cast<char>(firstUpper[0] - 'a' + 'A');
            EXPECT_EQ(helper.Translate(firstUpper), text) << code << " " << row.key;
            // The set drops repeats, so its size is the number of different texts. The English
            // list gives 52 from 53 keys, and the limit of 45 leaves a table room for up to eight
            // repeats.
            texts.insert(text);
        }
        // Only "howtoplay" and "instructions" may share a text, and only English-kept texts besides.
        EXPECT_GE(texts.size(), 45u) << code << ": keys answering the same text point at one slot";
        // Near misses show that the whole key must match: "plays" is longer than a key, " play"
        // and "play\n" are not trimmed, and "ИГРАТЬ" is a label's text and not a key.
        for (const char* unknown : {"Play button", "NoSuchKey", "plays", " play", "", "play\n", "ИГРАТЬ"}) {
            EXPECT_EQ(helper.Translate(unknown), unknown) << code << " " << unknown;
        }
        // A missing key gives an empty text instead of being echoed. The cast on the next line
        // makes the null a C string pointer, so that this way of passing no key is covered too.
        EXPECT_EQ(helper.Translate(std::nullopt), "") << code;
        EXPECT_EQ(helper.Translate(static_cast<const char*>(nullptr)), "") << code;
    }
}

// Works in three steps: collect the capitals of all eight tables, count in the six translated
// tables the texts equal to English, then compare every pair of tables label by label.
TEST_F(TranslationTablesTest, TheSixOtherTablesAreRealTranslations) {
    std::vector<std::vector<std::string>> shownInCapitals;  // per table, the upper-case labels
    for (Language language : kLanguagesWithATable) {
        auto& helper = Use(language);
        std::vector<std::string> labels;
        // The capitals depend on the selected language, so they are taken now, while this table is
        // in use, and stored for the comparison at the end.
        for (const auto& key : kUpperCaseLabelKeys) labels.push_back(helper.TranslateUpper(key.c_str()));
        shownInCapitals.push_back(labels);
    }
    for (Language language : kTranslatedLanguages) {
        auto& helper = Use(language);
        const int32_t code = static_cast<int32_t>(language);
        int sameAsEnglish = 0;
        int medalsAsEnglish = 0;
        for (const auto& row : kExpectedTexts) {
            const std::string text = helper.Translate(row.key);
            if (IsMedalKey(row.key)) {
                // The rank word in the table's language, then the medal's digit as in English.
                const std::string english = row.english;
                // The last two characters of the English name are a space and the digit, " 1" for
                // "Bronze 1". A translation must keep both, so "Bronze1" would fail.
                EXPECT_TRUE(text.ends_with(english.substr(english.size() - 2))) << code << " " << row.key;
                if (text == row.english) ++medalsAsEnglish;
            } else if (text == row.english) {
                ++sameAsEnglish;
            }
        }
        // At most 5 of the 38 labels that are not medals may equal the English. The medals have
        // their own limit of 6 out of 15, which is two whole ranks.
        EXPECT_LE(sameAsEnglish, 5) << code << ": most texts must be translated";
        // Some rank words are the English ones ("Gold" in German, "Bronze" in Portuguese), never all.
        EXPECT_LE(medalsAsEnglish, 6) << code << ": the medal names are translated";
        EXPECT_NE(helper.Translate("howtoplaydescription"), "Drag the letters and find the correct words") << code;
    }
    // No two tables show the same capitals on any label: a table copied into another shows up here.
    for (size_t a = 0; a < shownInCapitals.size(); ++a) {
        // Starting at a + 1 compares each pair once and no table with itself: 8 tables make 28
        // pairs, each checked on 14 labels. English and Russian take part, so a label left in
        // English in another table fails here. Comparing capitals also catches a copy that differs
        // only in case.
        for (size_t b = a + 1; b < shownInCapitals.size(); ++b) {
            for (size_t k = 0; k < kUpperCaseLabelKeys.size(); ++k) {
                EXPECT_NE(shownInCapitals[a][k], shownInCapitals[b][k])
                    << static_cast<int32_t>(kLanguagesWithATable[a]) << " and "
                    << static_cast<int32_t>(kLanguagesWithATable[b]) << ": " << kUpperCaseLabelKeys[k];
            }
        }
    }
}

// A line break in any other label would add a line that its English text does not have, so every
// table is held to the same rule.
TEST_F(TranslationTablesTest, OnlyTheTwoLineLabelsBreakTheirLine) {
    for (Language language : kLanguagesWithATable) {
        auto& helper = Use(language);
        const int32_t code = static_cast<int32_t>(language);
        for (const auto& row : kExpectedTexts) {
            const std::string text = helper.Translate(row.key);
            const auto breaks = std::count(text.begin(), text.end(), '\n');
            const std::string key = row.key;
            if (key == "developedquillmoor") {
                EXPECT_EQ(breaks, 1) << code;
                // The studio's name stays as it is in every table and fills the second line; only
                // the words before the break are translated.
                EXPECT_TRUE(text.ends_with("\nQUILLMOOR STUDIOS")) << code << ": " << text;
            } else if (key == "watchvideo") {
                // The break is optional here: English has "Watch Video" on one line, while Russian
                // puts its two words on two.
                EXPECT_LE(breaks, 1) << code;
            } else {
                EXPECT_EQ(breaks, 0) << code << " " << key;
            }
        }
    }
}

// Letters of the eight alphabets that must not survive upper-casing. "ß" has no single capital and
// "ΐ", "ΰ" none either; they are kept as they are.
const std::string kLowerCaseLetters =
    "abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿąćęłńśźżőű"
    "αβγδεζηθικλμνξοπρστυφχψωάέήίόύώςϊϋабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

// Looks for letters that upper-casing missed, by comparing each character shown with the set of
// small letters. Digits, signs and capitals are not in the set and pass.
TEST_F(TranslationTablesTest, CapitalLabelsKeepNoLowerCaseLetter) {
    std::set<std::string> lower;
    // The string is split into whole characters because most of these letters take two bytes, and
    // a search by single bytes would match parts of other letters.
    for (const auto& letter : Utf8Characters(kLowerCaseLetters)) lower.insert(letter);
    for (Language language : kLanguagesWithATable) {
        auto& helper = Use(language);
        for (const auto& key : kUpperCaseLabelKeys) {
            const std::string shown = helper.TranslateUpper(key.c_str());
            for (const auto& character : Utf8Characters(shown)) {
                EXPECT_FALSE(lower.contains(character))
                    << static_cast<int32_t>(language) << " " << key << ": " << shown;
            }
        }
    }
}

// The texts added beside the labels above: every table answers them, in its own words.
const std::vector<std::string> kGuidanceKeys = {"adbadge",        "adstandin",            "adsecondsleft", "adskip",
                                                "starbonustitle", "starbonusexplanation", "gotit",
                                                "levelstogoone",  "levelstogofew",        "levelstogomany"};

// These keys are not in kExpectedTexts, so the tests above do not reach them. Their wording is
// left open; what is checked is that a text exists, is well formed, has the right line breaks and
// carries its numbers.
TEST_F(TranslationTablesTest, TheGuidanceTextsAreInEveryTable) {
    // One set per key, gathering the texts of all the tables, so that its size tells how many
    // tables have wording of their own.
    std::vector<std::set<std::string>> seen(kGuidanceKeys.size());
    for (Language language : kLanguagesWithATable) {
        auto& helper = Use(language);
        const int32_t code = static_cast<int32_t>(language);
        for (size_t k = 0; k < kGuidanceKeys.size(); ++k) {
            const std::string text = helper.Translate(kGuidanceKeys[k]);
            // An unknown key is returned as it was given, so a text equal to its key means the
            // table has no entry for it.
            EXPECT_NE(text, kGuidanceKeys[k]) << code << " " << kGuidanceKeys[k];
            EXPECT_TRUE(IsValidUtf8(text)) << code << " " << kGuidanceKeys[k];
            const auto breaks = std::count(text.begin(), text.end(), '\n');
            EXPECT_EQ(breaks, kGuidanceKeys[k] == "adstandin" ? 1 : 0) << code << " " << kGuidanceKeys[k];
            seen[k].insert(text);
        }
        // The texts with a number must keep the {n} mark, for without it they have no place to put
        // the number.
        for (const char* key : {"adsecondsleft", "levelstogoone", "levelstogofew", "levelstogomany"}) {
            EXPECT_NE(helper.Translate(key).find("{n}"), std::string::npos) << code << " " << key;
        }
        // The explanation names how long the bonus lasts and what a star pays.
        const std::string explanation = helper.Translate("starbonusexplanation");
        // The 50 is written out here, while the star's pay is read from Configuration. Changing
        // RewardStar makes this test fail until the explanation in all eight tables names the new
        // amount.
        EXPECT_NE(explanation.find("50"), std::string::npos) << code;
        EXPECT_NE(explanation.find(std::to_string(Configuration::RewardStar)), std::string::npos) << code;
    }
    // "reklama" is the Polish and the Russian word alike, in two alphabets; the forms after a number
    // are shared by the languages with fewer of them. Nothing else is.
    for (size_t k = 0; k < kGuidanceKeys.size(); ++k) {
        if (kGuidanceKeys[k].starts_with("levelstogo")) continue;
        // With eight tables at least seven different texts are needed, which allows one shared
        // pair per key. A second repeat fails.
        EXPECT_GE(seen[k].size(), kLanguagesWithATable.size() - 1) << kGuidanceKeys[k] << ": a table was copied";
    }
}

// Greek drops the accent in capitals, so "ΗΧΟΣ" is expected and not "ΉΧΟΣ". Four labels are
// compared exactly, then every key is searched for any accented letter that is left.
TEST_F(TranslationTablesTest, GreekCapitalsCarryNoTonos) {
    auto& helper = Use(Language::Greek);
    EXPECT_EQ(helper.TranslateUpper("settings"), "ΡΥΘΜΙΣΕΙΣ");
    EXPECT_EQ(helper.TranslateUpper("howtoplay"), "ΠΩΣ ΠΑΙΖΕΤΑΙ");
    EXPECT_EQ(helper.TranslateUpper("levelcompleted"), "ΟΛΟΚΛΗΡΩΘΗΚΕ!");
    EXPECT_EQ(helper.TranslateUpper("sound"), "ΗΧΟΣ");
    for (const auto& row : kExpectedTexts) {
        for (const auto& character : Utf8Characters(helper.TranslateUpper(row.key))) {
            for (const char* tonos : {"Ά", "Έ", "Ή", "Ί", "Ό", "Ύ", "Ώ", "ΐ", "ΰ"}) EXPECT_NE(character, tonos) << row.key;
        }
    }
    // Another table's capitals follow that language's rules, not the Greek ones.
    Use(Language::German);
    // One letter may become two: the "ß" turns into "SS", so the result is a letter longer than
    // the input. Code that uses the capitals must not assume the length stays the same.
    EXPECT_EQ(helper.UpperCase("Straße"), "STRASSE");
    Use(Language::French);  // shown with the English table, in English capitals
    // TableLanguage names the table in use, which can differ from the language selected: French
    // has none of its own and gets the English one.
    EXPECT_EQ(helper.TableLanguage(), Language::English);
}

// Builds whole lines from a Configuration amount and a translated word, so the test pins both.
// Changing the price of a hint from 60 or the video's reward from 15 fails here even when the
// tables are untouched.
TEST_F(TranslationTablesTest, RussianLabelsAsTheEditionShowsThem) {
    auto& helper = Use(Language::Russian);
    // This is a text of its own, taken while Russian is selected. It does not follow a later
    // change of language, which is why the English line at the end looks up "coins" again.
    const auto coins = Utf8ToUpper(helper.Translate("coins"));
    EXPECT_EQ(std::to_string(Configuration::CoinsNeededForAHint) + " " + coins + " = 1 " +
                  Utf8ToUpper(helper.Translate("hint")),
              "60 МОНЕТ = 1 ПОДСКАЗКА");
    EXPECT_EQ(std::to_string(Configuration::CoinsForVideo) + " " + coins, "15 МОНЕТ");
    EXPECT_EQ(Utf8ToUpper(helper.Translate("developedquillmoor")), "РАЗРАБОТАНО\nQUILLMOOR STUDIOS");
    EXPECT_EQ(Utf8ToUpper(helper.Translate("watchvideo")), "СМОТРЕТЬ\nРЕКЛАМУ");
    EXPECT_EQ(helper.Translate("COINS"), "монет");
    EXPECT_EQ(helper.Translate("NoSuchKey"), "NoSuchKey");
    Use(Language::English);
    EXPECT_EQ(std::to_string(Configuration::CoinsNeededForAHint) + " " + Utf8ToUpper(helper.Translate("coins")) +
                  " = 1 " + Utf8ToUpper(helper.Translate("hint")),
              "60 COINS = 1 HINT");
}

}  // namespace
}  // namespace wordfill
