#pragma once

#include <cstdint>

namespace wordfill {

// Layout class of the board and the prepare area. More than six loose tiles need two prepare rows.
enum class BoardSize : int32_t {
    Unknown = 0,
    ThreeWordsOnePrepare = 1,
    ThreeWordsTwoPrepare = 2,
    FourWordsOnePrepare = 3,
    FourWordsTwoPrepare = 4,
};

}  // namespace wordfill
