#pragma once

#include "levels/BuiltInWords.h"

namespace wordfill {

// The Dutch word list and its fixed opening levels.
class WordsDutch : public BuiltInWords {
public:
    WordsDutch();
    int32_t GetNumberOfFixedLevels() const override;
    std::shared_ptr<Level> GetFixedLevel(int32_t levelNumber) const override;
};

}  // namespace wordfill
