#pragma once

#include "levels/IWords.h"

namespace wordfill {

// A word list whose words come from one of the compiled-in tables.
class BuiltInWords : public IWords {
public:
    using WordsOfLength = std::vector<std::string> (*)(int length);
    explicit BuiltInWords(WordsOfLength wordsOfLength) : wordsOfLength_(wordsOfLength) {}

    std::vector<std::string> setup_3letters() const override { return wordsOfLength_(3); }
    std::vector<std::string> setup_4letters() const override { return wordsOfLength_(4); }
    std::vector<std::string> setup_5letters() const override { return wordsOfLength_(5); }
    std::vector<std::string> setup_6letters() const override { return wordsOfLength_(6); }

private:
    WordsOfLength wordsOfLength_;
};

}  // namespace wordfill
