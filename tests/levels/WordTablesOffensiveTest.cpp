// No built-in word list holds a word of the repository's list of words unfit for the board.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/words/WordTables.h"

namespace wordfill {
namespace {

using WordSource = std::function<std::vector<std::string>(int)>;
using UnfitWords = std::map<std::string, std::set<std::string>>;

// Reads "LANGUAGE word" lines; '#' starts a comment line. A line of another shape fails the test,
// so a typo cannot silently drop an entry.
UnfitWords ReadUnfitWords(const std::string& path) {
    UnfitWords words;
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot read " << path;
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string language, word, extra;
        fields >> language >> word;
        const bool lowerLatin =
            !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
        EXPECT_TRUE((language == "en" || language == "nl") && lowerLatin && !(fields >> extra))
            << path << ":" << lineNumber << ": \"" << line << "\"";
        words[language].insert(word);
    }
    return words;
}

// The words of the list (all lengths) that the unfit words of its language hold.
std::vector<std::string> UnfitWordsIn(const WordSource& source, const std::set<std::string>& unfit) {
    std::vector<std::string> found;
    for (int length = 3; length <= 6; ++length) {
        for (const auto& word : source(length)) {
            if (unfit.count(word) != 0) found.push_back(word);
        }
    }
    return found;
}

TEST(WordTablesOffensiveTest, NoListHoldsAnUnfitWord) {
    const UnfitWords unfit = ReadUnfitWords(WORDFILL_OFFENSIVE_WORDS_FILE);
    // An emptied or unread list would pass every word list.
    ASSERT_GE(unfit.count("en") ? unfit.at("en").size() : 0u, 40u);
    ASSERT_GE(unfit.count("nl") ? unfit.at("nl").size() : 0u, 30u);
    const std::pair<const char*, WordSource> lists[] = {{"en", EnglishWordsOfLength},
                                                        {"nl", DutchWordsOfLength}};
    for (const auto& [language, source] : lists) {
        const auto found = UnfitWordsIn(source, unfit.at(language));
        std::string named;
        for (const auto& word : found) named += " " + word;
        EXPECT_TRUE(found.empty()) << language << " list holds unfit words:" << named;
    }
}

// The check compares whole words: it finds an entry, and a word that only contains one passes.
TEST(WordTablesOffensiveTest, TheCheckFindsWholeWordsOnly) {
    const std::set<std::string> unfit = {"ass", "hel"};
    const WordSource words = [](int length) {
        return length == 3 ? std::vector<std::string>{"ass", "bus"}
                           : std::vector<std::string>{"class", "helm"};
    };
    EXPECT_EQ(UnfitWordsIn(words, unfit), (std::vector<std::string>{"ass"}));
}

}  // namespace
}  // namespace wordfill
