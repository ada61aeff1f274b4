/*
 * Checks the Russian, Dutch and English word lists in two ways. The first compares them with a
 * table of expected facts: for each language and length, the word count, first word, order, word
 * length and alphabet. The second looks up the Dutch and English words in the system's Hunspell
 * dictionaries. Both take a list as a WordSource, a function from word length to words, so the
 * same code serves several languages.
 */
#include <gtest/gtest.h>
#include <hunspell/hunspell.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/words/WordTables.h"
#include "platform/Utf8.h"

namespace wordfill {
namespace {

using WordSource = std::function<std::vector<std::string>(int)>;

// Expects one UTF-8 character. The size test turns away accented letters, which take more than one
// byte, as well as an empty string.
bool IsLowerLatin(const std::string& character) {
    return character.size() == 1 && character[0] >= 'a' && character[0] <= 'z';
}

// А (U+0410) to Я (U+042F) are the two-byte sequences D0 90 to D0 AF; Ё (U+0401) lies outside.
bool IsUpperCyrillic(const std::string& character) {
    // The casts matter where char is signed: there the byte D0 reads as -48 and would never equal
    // 0xD0. Lower case is left out too: а (U+0430) is D0 B0, one past the end.
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xD0 &&
           static_cast<unsigned char>(character[1]) >= 0x90 &&
           static_cast<unsigned char>(character[1]) <= 0xAF;
}

struct ListCase {
    std::string language;
    WordSource words;
    int length;
    size_t size;
    std::string firstWord;
    std::function<bool(const std::string&)> isLetter;
};

std::vector<ListCase> AllLists() {
    return {
        {"Russian", RussianWordsOfLength, 3, 91, "БАР", IsUpperCyrillic},
        {"Russian", RussianWordsOfLength, 4, 188, "АРКА", IsUpperCyrillic},
        {"Russian", RussianWordsOfLength, 5, 308, "АВТОР", IsUpperCyrillic},
        {"Russian", RussianWordsOfLength, 6, 290, "АККОРД", IsUpperCyrillic},
        {"Dutch", DutchWordsOfLength, 3, 266, "aal", IsLowerLatin},
        {"Dutch", DutchWordsOfLength, 4, 641, "accu", IsLowerLatin},
        {"Dutch", DutchWordsOfLength, 5, 736, "aaien", IsLowerLatin},
        {"Dutch", DutchWordsOfLength, 6, 763, "aanbod", IsLowerLatin},
        {"English", EnglishWordsOfLength, 3, 107, "age", IsLowerLatin},
        {"English", EnglishWordsOfLength, 4, 297, "also", IsLowerLatin},
        {"English", EnglishWordsOfLength, 5, 283, "about", IsLowerLatin},
        {"English", EnglishWordsOfLength, 6, 210, "aboard", IsLowerLatin},
    };
}

TEST(WordTablesTest, EveryListHasItsSizeFirstWordOrderLengthAndLetters) {
    for (const auto& list : AllLists()) {
        SCOPED_TRACE(list.language + " words of " + std::to_string(list.length) + " letters");
        const auto words = list.words(list.length);
        EXPECT_EQ(words.size(), list.size);
        // An empty list has already failed the size check, since every expected size is above
        // zero. Going on would call front() on an empty vector, which is undefined.
        if (words.empty()) continue;
        EXPECT_EQ(words.front(), list.firstWord);
        for (size_t index = 0; index < words.size(); ++index) {
            const std::string& word = words[index];
            // Strictly increasing byte order also rules out duplicates.
            if (index > 0) {
                EXPECT_LT(words[index - 1], word) << "out of order or repeated";
            }
            // Counts characters, not bytes: БАР is three letters but six bytes.
            EXPECT_EQ(Utf8Length(word), static_cast<size_t>(list.length)) << word;
            for (const auto& character : Utf8Characters(word)) {
                EXPECT_TRUE(list.isLetter(character)) << "letter '" << character << "' in " << word;
            }
        }
    }
}

TEST(WordTablesTest, OtherLengthsGiveNoWords) {
    for (const WordSource& words : {WordSource(RussianWordsOfLength), WordSource(DutchWordsOfLength),
                                    WordSource(EnglishWordsOfLength)}) {
        // These values lie on both sides of 3 to 6, the lengths that have words, and include zero
        // and a negative one.
        for (int length : {-1, 0, 1, 2, 7, 8}) EXPECT_TRUE(words(length).empty()) << "length " << length;
    }
}

const std::filesystem::path kDictionaryDir = WORDFILL_HUNSPELL_DICTIONARY_DIR;

using Speller = std::unique_ptr<Hunhandle, decltype(&Hunspell_destroy)>;

// Opens a dictionary of the system's hunspell packages; a missing one fails the test, since the
// packages are part of the build's dependencies and skipping would hide unchecked words.
Speller OpenDictionary(const std::string& name, const std::string& package) {
    const auto aff = kDictionaryDir / (name + ".aff");
    const auto dic = kDictionaryDir / (name + ".dic");
    if (!std::filesystem::exists(aff) || !std::filesystem::exists(dic)) {
        // ADD_FAILURE records the failure and carries on. The ASSERT macros return without a
        // value, so they would not compile in a function that returns a Speller.
        ADD_FAILURE() << "Dictionary " << aff << " / " << dic << " is missing: install the Debian package "
                      << package << " (scripts/install-deps.sh installs it)";
        // A unique_ptr does not call its deleter on a null pointer, so this empty Speller needs no
        // cleanup. The caller has to test it before use.
        return Speller(nullptr, Hunspell_destroy);
    }
    return Speller(Hunspell_create(aff.c_str(), dic.c_str()), Hunspell_destroy);
}

void ExpectAllWordsSpelledCorrectly(const std::string& dictionary, const std::string& package,
                                    const WordSource& source, const std::string& knownWord) {
    const Speller speller = OpenDictionary(dictionary, package);
    // Leaves the helper before a null handle can reach Hunspell_spell; the missing files have been
    // reported by then.
    ASSERT_NE(speller, nullptr);
    // A dictionary that loaded nothing would reject everything, one that accepts everything would
    // make the check below empty: a known word and a non-word show it really checks spelling.
    ASSERT_NE(Hunspell_spell(speller.get(), knownWord.c_str()), 0) << dictionary << " did not load";
    ASSERT_EQ(Hunspell_spell(speller.get(), "qxzvkw"), 0) << dictionary << " accepts a non-word";

    // Rejected words are gathered so that one failure names them all, instead of one failure for
    // each word.
    std::string rejected;
    size_t rejectedCount = 0;
    for (int length = 3; length <= 6; ++length) {
        for (const auto& word : source(length)) {
            if (Hunspell_spell(speller.get(), word.c_str()) == 0) {
                // The increment counts the word and picks the separator at once: the first word
                // sees 0 and gets none, later ones get a comma.
                rejected += (rejectedCount++ == 0 ? "" : ", ") + word;
            }
        }
    }
    EXPECT_EQ(rejectedCount, 0u) << dictionary << " rejected " << rejectedCount
                                 << " of the words: " << rejected;
}

TEST(WordTablesDictionaryTest, EveryDutchWordIsInTheDutchDictionary) {
    ExpectAllWordsSpelledCorrectly("nl", "hunspell-nl", DutchWordsOfLength, "fiets");
}

TEST(WordTablesDictionaryTest, EveryEnglishWordIsInTheAmericanEnglishDictionary) {
    ExpectAllWordsSpelledCorrectly("en_US", "hunspell-en-us", EnglishWordsOfLength, "house");
}

}  // namespace
}  // namespace wordfill
