/*
 * Checks how settings move between the preference store and the settings object, and the fixed
 * tables for languages, words and medals. Values placed in the store before the first call of
 * Instance() are the ones it starts from, so the order of those two steps matters in each test.
 * Later changes go through the setters and are read back from the store. Completed levels get the
 * closest look, as a wrong number there would cost the player's progress.
 */
#include "progress/SettingsHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "progress/Configuration.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

using SettingsHelperTest = testing::PlatformFixture;
using Language = SettingsHelper::Language;

TEST_F(SettingsHelperTest, FirstStartWritesDefaultsAndIgnoresStoredLanguage) {
    // A language other than the one shown, to prove that the start neither uses the stored number
    // nor overwrites it.
    store.writeInt("key_applanguage", 3);
    auto& settings = SettingsHelper::Instance();
    EXPECT_EQ(store.readInt("difficulty"), 1);
    EXPECT_EQ(store.readInt("soundon"), 1);
    EXPECT_EQ(store.readInt("musicon"), 1);
    EXPECT_TRUE(settings.SoundIsOn());
    EXPECT_TRUE(settings.MusicIsOn());
    EXPECT_EQ(settings.AppLanguage, Language::Russian) << "this edition shows Russian";
    EXPECT_EQ(store.readInt("key_applanguage"), 3) << "the single-language edition leaves the key alone";
    EXPECT_EQ(settings.theme, 1000);
}

TEST_F(SettingsHelperTest, StoredValuesAreRead) {
    // A stored 0 has to be told from a missing key, which would become 1.
    store.writeInt("soundon", 0);
    store.writeInt("musicon", 0);
    store.writeInt("difficulty", 3);
    auto& settings = SettingsHelper::Instance();
    EXPECT_FALSE(settings.SoundIsOn());
    EXPECT_FALSE(settings.MusicIsOn());
    EXPECT_EQ(settings.difficulty, 3);
}

TEST_F(SettingsHelperTest, SoundSetterWritesOnlyOnChange) {
    auto& settings = SettingsHelper::Instance();
    // The start may have flushed already, so the test counts from here.
    const int flushes = store.flushCount;
    // Sound is on by default, so this call changes nothing and must not flush. Switching it off
    // costs exactly one flush.
    settings.SetSoundOn(true);
    EXPECT_EQ(store.flushCount, flushes);
    settings.SetSoundOn(false);
    EXPECT_EQ(store.readInt("soundon"), 0);
    EXPECT_EQ(store.flushCount, flushes + 1);
    EXPECT_FALSE(settings.SoundIsOn());
}

TEST_F(SettingsHelperTest, CompletedLevelIsOverwrittenNotMaximised) {
    auto& settings = SettingsHelper::Instance();
    EXPECT_EQ(settings.GetLastCompletedLevelForOneLanguageApp(), 0);
    settings.SaveCompletedLevelForOneLanguageApp(9);
    // A lower level replaces a higher one: 9 and then 5 reads back as 5.
    settings.SaveCompletedLevelForOneLanguageApp(5);
    EXPECT_EQ(store.readInt("completedlevel"), 5);
    EXPECT_EQ(settings.GetLastCompletedLevelForOneLanguageApp(), 5);
}

// A damaged "completedlevel" is reported as such, so that the level flow can fall back on the
// stored level; writing one that is not a level number is refused and keeps the progress.
TEST_F(SettingsHelperTest, CompletedLevelMustBeALevelNumber) {
    auto& settings = SettingsHelper::Instance();
    struct Case {
        // The store can hold a text under this key as well as a number, so both kinds are tried.
        std::variant<int32_t, std::string> stored;
        std::optional<int32_t> read;
    };
    // Both ends of the range, 1 and 1000000, are accepted. The values just outside it, 0 and
    // 1000001, are not, nor are a negative number, the largest int32_t or a text.
    const std::vector<Case> cases = {
        {1, 1}, {1000000, 1000000}, {0, std::nullopt}, {-5, std::nullopt}, {std::string("пять"), std::nullopt},
        {1000001, std::nullopt}, {2147483647, std::nullopt},
    };
    for (const auto& c : cases) {
        // Cleared for each case, or a message from an earlier one would count for this one.
        logLines.clear();
        if (const auto* number = std::get_if<int32_t>(&c.stored)) {
            store.writeInt("completedlevel", *number);
        } else {
            store.writeText("completedlevel", std::get<std::string>(c.stored));
        }
        EXPECT_EQ(settings.ReadLastCompletedLevel(), c.read) << store.readInt("completedlevel");
        // The simpler getter turns an unusable value into 0, so its callers can't tell damage from
        // a game without progress.
        EXPECT_EQ(settings.GetLastCompletedLevelForOneLanguageApp(), c.read.value_or(0));
        // The message must appear for refused values and stay away for good ones.
        EXPECT_EQ(Logged("is not a level number"), !c.read.has_value());
    }
    // A missing key reads as 0, unlike a stored 0, which is reported as damaged.
    store.remove("completedlevel");
    EXPECT_EQ(settings.ReadLastCompletedLevel(), 0) << "never written: nothing completed yet";

    // A good level to lose: each refused write below must leave the 40 in place.
    settings.SaveCompletedLevelForOneLanguageApp(40);
    for (int32_t bad : {0, -5, 1000001, 2147483647}) {
        settings.SaveCompletedLevelForOneLanguageApp(bad);
        EXPECT_EQ(store.readInt("completedlevel"), 40) << bad;
    }
    EXPECT_TRUE(Logged("completedlevel not written: 0 is not a level number"));
}

TEST_F(SettingsHelperTest, SystemLanguageTable) {
    // Each code on the first two lines, and 34, has a language of its own. The others give
    // English, including -1 and 999, which stand for codes the table doesn't know.
    const std::vector<std::pair<int32_t, Language>> cases = {
        {9, Language::Dutch},     {14, Language::French},   {15, Language::German},   {16, Language::Greek},
        {18, Language::Hungarian}, {21, Language::Italian}, {27, Language::Polish},   {28, Language::Portugese},
        {34, Language::Spanish},  {10, Language::English},  {17, Language::English},  {19, Language::English},
        {20, Language::English},  {30, Language::English},  {-1, Language::English},  {999, Language::English},
    };
    auto& settings = SettingsHelper::Instance();
    for (const auto& [code, language] : cases) {
        settings.ChangeSystemLanguage(code);
        EXPECT_EQ(settings.AppLanguage, language) << code;
        // An explicit change is written to the key, although the start leaves that key alone.
        EXPECT_EQ(store.readInt("key_applanguage"), static_cast<int32_t>(language)) << code;
    }
}

TEST_F(SettingsHelperTest, WordsListIsRussian) {
    const auto words = SettingsHelper::Instance().WordsList();
    EXPECT_EQ(words->GetNumberOfFixedLevels(), 12);
    EXPECT_EQ(words->setup_3letters().front(), "БАР");
}

TEST(ConfigurationTest, MedalTable) {
    const std::vector<std::tuple<int32_t, std::string, int32_t>> medals = {
        {5, "bronze1", 10},   {10, "bronze2", 10},   {20, "bronze3", 10},   {30, "silver1", 30},
        {50, "silver2", 30},  {75, "silver3", 30},   {100, "gold1", 50},    {125, "gold2", 50},
        {150, "gold3", 50},   {200, "master1", 100}, {250, "master2", 100}, {300, "master3", 100},
        {500, "king1", 200},  {1000, "king2", 200},  {2000, "king3", 200},
    };
    for (const auto& [level, name, coins] : medals) {
        const auto medal = Configuration::ShowMedal(level);
        // ASSERT and not EXPECT, because `medal` is dereferenced on the next lines.
        ASSERT_TRUE(medal) << level;
        EXPECT_EQ(medal->Name, name);
        EXPECT_EQ(medal->CoinsEarned, coins);
    }
    // A medal belongs to one exact level and not to a range: 5 has one, while 4 and 6 have none.
    // 2001 shows that nothing follows the last row.
    for (int32_t level : {0, 1, 4, 6, 31, 999, 2001}) EXPECT_FALSE(Configuration::ShowMedal(level)) << level;
    EXPECT_TRUE(Configuration::IsOneLanguageApp());
    EXPECT_EQ(Configuration::StartCoinsAmount, 120);
    EXPECT_EQ(Configuration::CoinsNeededForAHint, 60);
}

}  // namespace
}  // namespace wordfill
