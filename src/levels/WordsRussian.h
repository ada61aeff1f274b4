#pragma once

#include "levels/BuiltInWords.h"

namespace wordfill {

// The Russian word list and its fixed opening levels.
class WordsRussian : public BuiltInWords {
public:
    WordsRussian();
    int32_t GetNumberOfFixedLevels() const override;
    std::shared_ptr<Level> GetFixedLevel(int32_t levelNumber) const override;
};

}  // namespace wordfill
