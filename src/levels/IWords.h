#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "levels/Level.h"

namespace wordfill {

// A word language's lists of three- to six-letter words and its fixed opening levels. Word lists
// hold no state; every call builds its result anew.
class IWords {
public:
    virtual ~IWords() = default;
    virtual std::vector<std::string> setup_3letters() const = 0;
    virtual std::vector<std::string> setup_4letters() const = 0;
    virtual std::vector<std::string> setup_5letters() const = 0;
    virtual std::vector<std::string> setup_6letters() const = 0;
    virtual int32_t GetNumberOfFixedLevels() const = 0;
    virtual std::shared_ptr<Level> GetFixedLevel(int32_t levelNumber) const = 0;
};

// A word language as the word-language menu lists it.
struct WordLanguage {
    WordLanguage() = default;
    WordLanguage(int32_t identifier, std::string name, std::string flagSpriteName, int32_t parent)
        : Parent(parent), Identifier(identifier), Name(std::move(name)), FlagSpriteName(std::move(flagSpriteName)) {}
    int32_t Parent = -1;
    int32_t Identifier = 0;
    std::string Name;
    std::string FlagSpriteName;
};

}  // namespace wordfill
