#pragma once

#include <cstdint>

namespace wordfill {

// The state of a level's star bonus.
enum class MultiplierMode : int32_t {
    None = 0,            // this level has no star bonus
    Active = 1,          // the bonus runs; stars at rest
    Ending = 2,          // the bonus runs; stars flicker
    EndingVerySoon = 3,  // the bonus runs; stars flicker fast
    Over = 4,            // the bonus has ended, or has been paid
};

}  // namespace wordfill
