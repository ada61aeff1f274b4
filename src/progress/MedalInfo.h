#pragma once

#include <cstdint>
#include <string>

namespace wordfill {

// A medal: its key (also its translation key) and the coins it pays once.
class MedalInfo {
public:
    MedalInfo(std::string _name, int32_t _coinsEarned) : Name(std::move(_name)), CoinsEarned(_coinsEarned) {}
    std::string Name;
    int32_t CoinsEarned = 0;
};

}  // namespace wordfill
