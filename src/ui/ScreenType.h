#pragma once

#include <cstdint>
#include <string>

#include "platform/DeviceInfo.h"

namespace wordfill {

// The six device screen classes, by physical diagonal and height-to-width ratio.
enum class ScreenType : int32_t {
    ShortPhone = 0,
    RegularPhone = 1,
    UltraLongPhone = 2,
    UltraLongPhoneBezel = 3,
    ShortTablet = 4,
    LongTablet = 5,
};

// The two-letter code shown on the diagnostic label ("SP", "RP", ...).
std::string ShortCode(ScreenType type);
// The class's own name ("ShortPhone", "RegularPhone", ...), as the diagnostic log writes it.
std::string ScreenTypeName(ScreenType type);

// The class of that device as LevelHelper::GetScreenType finds it, without its diagnostic log lines.
ScreenType ClassifyScreen(const DeviceInfo& device);
bool IsTabletClass(ScreenType type);

}  // namespace wordfill
