/*
 * Sorts a device into a screen class, first by its diagonal in inches and then by its
 * height-to-width ratio. ClassifyScreen works silently on the device it is given, while
 * LevelHelper::GetScreenType asks the platform for the current one and logs the measurements. Both
 * end in ClassOf, so the ratio limits live in one place.
 */
#include <cmath>
#include <sstream>

#include "levels/LevelHelper.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "ui/ScreenType.h"

namespace wordfill {

std::string ShortCode(ScreenType type) {
    switch (type) {
        case ScreenType::ShortPhone: return "SP";
        case ScreenType::RegularPhone: return "RP";
        case ScreenType::UltraLongPhone: return "UP";
        case ScreenType::UltraLongPhoneBezel: return "BP";
        case ScreenType::ShortTablet: return "ST";
        case ScreenType::LongTablet: return "LT";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

std::string ScreenTypeName(ScreenType type) {
    switch (type) {
        case ScreenType::ShortPhone: return "ShortPhone";
        case ScreenType::RegularPhone: return "RegularPhone";
        case ScreenType::UltraLongPhone: return "UltraLongPhone";
        case ScreenType::UltraLongPhoneBezel: return "UltraLongPhoneBezel";
        case ScreenType::ShortTablet: return "ShortTablet";
        case ScreenType::LongTablet: return "LongTablet";
    }
    return "";
}

namespace {

float DiagonalInches(const DeviceInfo& device) {
    const float widthInches = static_cast<float>(device.widthPixels) / device.dpi;
    const float heightInches = static_cast<float>(device.heightPixels) / device.dpi;
    return std::sqrt(widthInches * widthInches + heightInches * heightInches);
}

bool IsTabletDiagonal(const DeviceInfo& device) {
    // The dpi test comes first because the diagonal divides by it; a device reporting 0 counts as
    // a phone. 1536 x 2048 at 264 dpi gives about 9.7 inches, a tablet.
    return device.dpi != 0.0f && DiagonalInches(device) >= 7.0f;
}

ScreenType ClassOf(const DeviceInfo& device, bool tablet) {
    // Expects portrait sizes: 1080 x 1920 gives 1.78, a RegularPhone, but the same screen given as
    // 1920 x 1080 gives 0.56, a ShortPhone. The casts keep the fraction that integer division
    // would drop.
    const float ratio = static_cast<float>(device.heightPixels) / static_cast<float>(device.widthPixels);
    if (tablet) return ratio < 1.5f ? ScreenType::ShortTablet : ScreenType::LongTablet;
    const double wideRatio = static_cast<double>(ratio);
    if (wideRatio < 1.7) return ScreenType::ShortPhone;
    if (wideRatio < 1.99) return ScreenType::RegularPhone;
    return device.platform == PlatformKind::IOS ? ScreenType::UltraLongPhoneBezel
                                                : ScreenType::UltraLongPhone;
}

}  // namespace

bool IsTabletClass(ScreenType type) {
    return type == ScreenType::ShortTablet || type == ScreenType::LongTablet;
}

ScreenType ClassifyScreen(const DeviceInfo& device) {
    return ClassOf(device, IsTabletDiagonal(device));
}

bool LevelHelper::DeviceIsAnTablet() {
    const DeviceInfo device = Platform::Device();
    if (device.dpi == 0.0f) return false;
    const float diagonal = DiagonalInches(device);
    std::ostringstream inches;
    inches << "inches " << diagonal;
    Log(inches.str());
    std::ostringstream dpi;
    dpi << "dpi " << device.dpi;
    Log(dpi.str());
    // The same limit as in IsTabletDiagonal; change both together, or the two classifications
    // disagree.
    return diagonal >= 7.0f;
}

ScreenType LevelHelper::GetScreenType() {
    const DeviceInfo device = Platform::Device();
    // DeviceIsAnTablet fetches the device again and writes its log lines on each call.
    return ClassOf(device, DeviceIsAnTablet());
}

}  // namespace wordfill
