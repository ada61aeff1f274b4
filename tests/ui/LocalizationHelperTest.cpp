// Choosing the active table for an app language, reporting the language back to the settings store,
// and the lookup of a label key.
#include "ui/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "support/PlatformFixture.h"
#include "ui/translations/TranslationsDE.h"
#include "ui/translations/TranslationsEL.h"
#include "ui/translations/TranslationsEN.h"
#include "ui/translations/TranslationsHU.h"
#include "ui/translations/TranslationsNL.h"
#include "ui/translations/TranslationsPL.h"
#include "ui/translations/TranslationsPT.h"
#include "ui/translations/TranslationsRU.h"

namespace wordfill {
namespace {

using Language = SettingsHelper::Language;
using LocalizationHelperTest = testing::PlatformFixture;

// Drops both singletons as a restart of the app does; the store stays.
void Restart() {
    // The next Instance() call builds each helper anew, so what it knows about the language can
    // come from the store but not from memory.
    LocalizationHelper::ResetInstance();
    SettingsHelper::ResetInstance();
}

// Without a table Translate hands the key back in its own case and skips the lookup, which the
// missing "lowerkey" log line proves. A null key gives an empty text, whether it is an empty
// optional or a null pointer.
TEST_F(LocalizationHelperTest, BeforeSetupKeysComeBackUnchanged) {
    const auto& helper = LocalizationHelper::Instance();
    EXPECT_EQ(helper.Translation(), nullptr);
    EXPECT_EQ(helper.Translate("play"), "play");
    EXPECT_EQ(helper.Translate("COINS"), "COINS");
    EXPECT_EQ(helper.Translate(std::nullopt), "");
    EXPECT_EQ(helper.Translate(static_cast<const char*>(nullptr)), "");
    EXPECT_FALSE(Logged("lowerkey")) << "no table, no lookup";
}

TEST_F(LocalizationHelperTest, TranslateLowerCasesAsciiOnlyAndLogsTheLoweredKey) {
    auto& helper = LocalizationHelper::Instance();
    helper.SetSystemLanguage(Language::English);
    EXPECT_EQ(helper.Translate("COINS"), "coins");
    EXPECT_TRUE(Logged("lowerkey : coins"));
    EXPECT_EQ(helper.Translate(std::string("NoSuchKey")), "NoSuchKey") << "a miss keeps its case";
    // The log holds the lowered key while the caller gets the original back: "NoSuchKey" is looked
    // up as "nosuchkey", misses, and returns as "NoSuchKey".
    EXPECT_TRUE(Logged("lowerkey : nosuchkey"));
    // Non-ASCII bytes are not folded, so a Cyrillic look-alike of a key is no key.
    EXPECT_EQ(helper.Translate("PLАY"), "PLАY");  // the "А" is Cyrillic
    EXPECT_TRUE(Logged("lowerkey : plАy"));
    // The view covers four characters of a longer literal and has no zero byte at its end. Code
    // that read on to the terminator would look up "nextxyz", miss, and not return "Next".
    EXPECT_EQ(helper.Translate(std::string_view("nextXYZ").substr(0, 4)), "Next") << "a view is read to its end only";
}

// One requested language code and what it must lead to: the table in use, the stored code and the
// language both helpers report.
struct LanguageCase {
    int32_t language;
    std::type_index table;
    std::optional<int32_t> storedAppLanguage;  // none: "key_applanguage" left untouched
    Language appLanguage;
    // The log names the language asked for, not the one chosen: code 3 logs "French" although the
    // English table is used. A code outside the enum is logged as its number.
    const char* loggedName;
};

// Codes 3, 4 and 5 have no table of their own, and -1 and 99 are no languages; all five fall back
// to English and store 0. Russian selects its table but writes nothing to the store.
TEST_F(LocalizationHelperTest, EachLanguageSelectsItsTableAndReportsItBack) {
    const std::vector<LanguageCase> cases = {
        {0, typeid(TranslationsEN), 0, Language::English, "English"},
        {1, typeid(TranslationsNL), 1, Language::Dutch, "Dutch"},
        {2, typeid(TranslationsDE), 2, Language::German, "German"},
        {3, typeid(TranslationsEN), 0, Language::English, "French"},
        {4, typeid(TranslationsEN), 0, Language::English, "Italian"},
        {5, typeid(TranslationsEN), 0, Language::English, "Spanish"},
        {6, typeid(TranslationsEL), 6, Language::Greek, "Greek"},
        {7, typeid(TranslationsPT), 7, Language::Portugese, "Portugese"},
        {8, typeid(TranslationsHU), 8, Language::Hungarian, "Hungarian"},
        {9, typeid(TranslationsPL), 9, Language::Polish, "Polish"},
        {10, typeid(TranslationsRU), std::nullopt, Language::Russian, "Russian"},
        {-1, typeid(TranslationsEN), 0, Language::English, "-1"},
        {99, typeid(TranslationsEN), 0, Language::English, "99"},
    };
    for (const auto& c : cases) {
        // Each row needs a store without the code of the row before. Otherwise the Russian row
        // would find the 9 that Polish stored and its check for an untouched key would fail.
        store.remove(SettingsHelper::KeyAppLanguage);
        logLines.clear();
        Restart();
        SettingsHelper::Instance().Setup();
        auto& helper = LocalizationHelper::Instance();
        // Counted after the settings setup, so the difference below belongs to SetSystemLanguage
        // alone: exactly one flush per stored language.
        const int flushes = store.flushCount;
        helper.SetSystemLanguage(static_cast<Language>(c.language));
        ASSERT_NE(helper.Translation(), nullptr) << c.language;
        // typeid of the dereferenced pointer gives the type of the actual table object, not of the
        // base class that the pointer names.
        EXPECT_EQ(std::type_index(typeid(*helper.Translation())), c.table) << c.language;
        EXPECT_EQ(logLines.front(), std::string("LANGUAGE ") + c.loggedName) << c.language;
        EXPECT_EQ(helper.AppLanguage(), c.appLanguage) << c.language;
        EXPECT_EQ(SettingsHelper::Instance().AppLanguage, c.appLanguage) << c.language;
        if (c.storedAppLanguage) {
            EXPECT_EQ(store.readInt(SettingsHelper::KeyAppLanguage), *c.storedAppLanguage) << c.language;
            EXPECT_EQ(store.flushCount, flushes + 1) << c.language;
        } else {
            EXPECT_FALSE(store.contains(SettingsHelper::KeyAppLanguage)) << c.language;
        }
    }
}

TEST_F(LocalizationHelperTest, FrenchShowsEnglishAndLeavesTheAppLanguageEnglish) {
    auto& helper = LocalizationHelper::Instance();
    helper.SetSystemLanguage(Language::French);
    EXPECT_EQ(helper.Translate("next"), "Next");
    EXPECT_EQ(helper.Translate("shop"), "Coins shop");
    EXPECT_EQ(helper.AppLanguage(), Language::English);
    EXPECT_EQ(store.readInt("key_applanguage"), 0);
}

TEST_F(LocalizationHelperTest, ALanguageChangeReplacesTheTable) {
    auto& helper = LocalizationHelper::Instance();
    // Setup selects Russian here and stores nothing, so the first stored code in this test is the
    // 2 that German writes.
    helper.Setup();
    EXPECT_EQ(helper.Translate("play"), "играть");
    helper.SetSystemLanguage(Language::German);
    EXPECT_EQ(helper.Translate("play"), "Spielen");
    EXPECT_EQ(store.readInt("key_applanguage"), 2);
    helper.SetSystemLanguage(Language::Russian);
    EXPECT_EQ(helper.Translate("play"), "играть");
    EXPECT_EQ(helper.AppLanguage(), Language::Russian) << "the app language follows the table back";
    // The stored code and the language in use may differ: after German and then Russian the store
    // still holds 2 while the helper reports Russian.
    EXPECT_EQ(store.readInt("key_applanguage"), 2) << "Russian reports nothing, it never stores English";
}

// A leftover code must neither change the language nor be overwritten. Code 1 would be Dutch if it
// were obeyed, yet both starts show Russian texts and the 1 is still stored afterwards.
TEST_F(LocalizationHelperTest, TheRussianEditionStaysRussianOverRestarts) {
    // Stored values an earlier run may have left: none, an English choice made in the language menu, a
    // Dutch one, and a damaged value.
    for (std::optional<int32_t> leftOver : std::vector<std::optional<int32_t>>{std::nullopt, 0, 1, 57}) {
        store.remove(SettingsHelper::KeyAppLanguage);
        if (leftOver) store.writeInt(SettingsHelper::KeyAppLanguage, *leftOver);
        // The second start runs on whatever the first one left in the store, so a value written
        // during the first start would show up here.
        for (int start = 0; start < 2; ++start) {
            Restart();
            SettingsHelper::Instance().Setup();
            LocalizationHelper::Instance().Setup();
            const auto& helper = LocalizationHelper::Instance();
            const std::string label = leftOver ? std::to_string(*leftOver) : "none";
            EXPECT_EQ(helper.AppLanguage(), Language::Russian) << label << " start " << start;
            EXPECT_EQ(helper.Translate("play"), "играть") << label << " start " << start;
            EXPECT_EQ(helper.Translate("LEVEL"), "уровень") << label << " start " << start;
            EXPECT_EQ(store.contains(SettingsHelper::KeyAppLanguage), leftOver.has_value()) << label;
            if (leftOver) {
                EXPECT_EQ(store.readInt(SettingsHelper::KeyAppLanguage), *leftOver) << label;
            }
        }
    }
}

}  // namespace
}  // namespace wordfill
