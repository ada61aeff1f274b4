/*
 * Turns a text of exactly three ASCII digits into a number, and keeps the build's own code parsed
 * once, on first use.
 */
#include "services/UnlockCode.h"

#ifndef WORDFILL_UNLOCK_CODE
#define WORDFILL_UNLOCK_CODE ""
#endif

namespace wordfill::UnlockCode {

std::optional<int32_t> Parse(const std::string& setting) {
    if (setting.size() != 3) return std::nullopt;
    int32_t value = 0;
    for (const char c : setting) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // A leading zero is refused: "042" gives 42, which is below 100.
    if (value < 100) return std::nullopt;
    return value;
}

std::optional<int32_t> FromBuild() {
    static const std::optional<int32_t> code = Parse(WORDFILL_UNLOCK_CODE);
    return code;
}

}  // namespace wordfill::UnlockCode
