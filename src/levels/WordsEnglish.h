#pragma once

#include "levels/BuiltInWords.h"

namespace wordfill {

// The English word list and its fixed opening levels.
class WordsEnglish : public BuiltInWords {
public:
    WordsEnglish();
    int32_t GetNumberOfFixedLevels() const override;
    std::shared_ptr<Level> GetFixedLevel(int32_t levelNumber) const override;
};

}  // namespace wordfill
