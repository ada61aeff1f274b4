/*
 * Checks an in-memory preference store and, in a separate test, the helpers that count, split and
 * capitalise UTF-8 text. The store test takes one object through writes, a change of type and a
 * removal, so its later checks depend on the earlier steps.
 */
#include "platform/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include "platform/Utf8.h"

namespace wordfill {
namespace {

TEST(MemoryPreferenceStoreTest, KeepsTypesApart) {
    MemoryPreferenceStore store;
    EXPECT_FALSE(store.contains("a"));
    EXPECT_EQ(store.readInt("a"), 0);
    EXPECT_EQ(store.readText("a"), "");
    store.writeInt("a", -5);
    store.writeText("b", "Б&\"\n ");
    EXPECT_TRUE(store.contains("a"));
    EXPECT_EQ(store.readInt("a"), -5);
    EXPECT_EQ(store.readText("a"), "") << "an integer read as text is missing";
    EXPECT_EQ(store.readInt("b"), 0) << "a text read as integer is missing";
    EXPECT_EQ(store.readText("b"), "Б&\"\n ");
    store.writeText("a", "now a text");
    // The text replaced the integer -5 under the same key. Removing "a" therefore leaves only "b".
    EXPECT_EQ(store.readInt("a"), 0);
    store.remove("a");
    EXPECT_FALSE(store.contains("a"));
    EXPECT_EQ(store.snapshot().size(), 1u);
}

TEST(Utf8Test, CountsSplitsAndUpperCasesByCharacter) {
    EXPECT_EQ(Utf8Length("ЧЕТЫРЕ"), 6u);
    EXPECT_EQ(Utf8Length("zomer"), 5u);
    EXPECT_EQ(Utf8Characters("ЁЖz"), (std::vector<std::string>{"Ё", "Ж", "z"}));
    // ß and ΐ stay as they are, since the result never grows into a sequence such as SS.
    const std::vector<std::pair<std::string, std::string>> upper = {
        {"привет", "ПРИВЕТ"}, {"ёжик", "ЁЖИК"}, {"zomer", "ZOMER"}, {"größe", "GRÖßE"},
        {"éàç", "ÉÀÇ"},       {"łódź", "ŁÓDŹ"}, {"επίπεδο", "ΕΠΊΠΕΔΟ"}, {"ς", "Σ"},
        {"ABC 12!", "ABC 12!"},
        // The letters of the interface tables that labels show in capitals.
        {"őű áéíóöúü", "ŐŰ ÁÉÍÓÖÚÜ"}, {"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"}, {"ãõâêôç", "ÃÕÂÊÔÇ"},
        {"äöüß", "ÄÖÜß"}, {"άέήίόύώϊϋ", "ΆΈΉΊΌΎΏΪΫ"}, {"ΐΰ", "ΐΰ"}, {"βοήθεια;", "ΒΟΉΘΕΙΑ;"},
    };
    for (const auto& [lower, expected] : upper) EXPECT_EQ(Utf8ToUpper(lower), expected) << lower;
    // Malformed bytes are kept and counted one by one.
    const std::string broken = "a\xD0" "b\xFF";
    // 0xD0 announces a two-byte character, but "b" cannot continue it, so a, 0xD0, b and 0xFF
    // count as four.
    EXPECT_EQ(Utf8Length(broken), 4u);
    EXPECT_EQ(Utf8ToUpper(broken), "A\xD0" "B\xFF");
}

}  // namespace
}  // namespace wordfill
