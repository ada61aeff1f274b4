/*
 * Checks how LevelHelper sorts a device into phone and tablet types from its pixels, density and
 * platform. Each table row is written into the installed device, and the static GetScreenType
 * reads it from there. Rows on and just beside a limit pin down on which side the limit itself
 * falls. The other tests cover the logged measurements and the two-letter code of each type.
 */
#include <gtest/gtest.h>

#include "levels/LevelHelper.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

using ScreenTypeTest = testing::PlatformFixture;

// Width and height are given as the device reports them, so the landscape rows have the larger
// number first.
struct ScreenCase {
    int32_t width;
    int32_t height;
    float dpi;
    PlatformKind platform;
    ScreenType expected;
    const char* what;
};

// The diagonal in inches decides between phone and tablet: 1536 x 2048 pixels measure 2560 across,
// and at 256 dpi that is 10 inches. Height divided by width then picks the shape, without swapping
// the sides: a 1920 x 1080 phone has 0.56 and counts as short. The platform matters just for the
// longest phones, where iOS gives the bezel type.
TEST_F(ScreenTypeTest, ClassifiesDevices) {
    const std::vector<ScreenCase> cases = {
        {1080, 1920, 420, PlatformKind::Android, ScreenType::RegularPhone, "1080x1920 phone"},
        {1080, 2340, 400, PlatformKind::Android, ScreenType::UltraLongPhone, "long Android phone"},
        {1080, 2340, 400, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "long iPhone"},
        {750, 1334, 326, PlatformKind::IOS, ScreenType::RegularPhone, "750x1334"},
        {640, 960, 326, PlatformKind::IOS, ScreenType::ShortPhone, "640x960"},
        {1536, 2048, 256, PlatformKind::IOS, ScreenType::ShortTablet, "10-inch 4:3 tablet"},
        {1200, 1920, 226, PlatformKind::Android, ScreenType::LongTablet, "10-inch 16:10 tablet"},
        // 728 x 1071 pixels at 185 dpi measure exactly 7.0 inches in 32-bit floats.
        {728, 1071, 185, PlatformKind::Android, ScreenType::ShortTablet, "exactly 7 inches"},
        {728, 1070, 185, PlatformKind::Android, ScreenType::ShortPhone, "just under 7 inches"},
        {800, 1200, 100, PlatformKind::Android, ScreenType::LongTablet, "ratio exactly 1.5 on a tablet"},
        {1000, 1700, 400, PlatformKind::Android, ScreenType::RegularPhone, "ratio exactly 1.7"},
        {1000, 1990, 400, PlatformKind::Android, ScreenType::UltraLongPhone, "ratio exactly 1.99"},
        {1000, 1990, 400, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "ratio exactly 1.99 on iOS"},
        {1920, 1080, 420, PlatformKind::Android, ScreenType::ShortPhone, "landscape phone"},
        {2048, 1536, 256, PlatformKind::Android, ScreenType::ShortTablet, "landscape tablet"},
        {1536, 2048, 0, PlatformKind::Android, ScreenType::ShortPhone, "no density: a phone"},
    };
    for (const auto& c : cases) {
        // The fixture installed a pointer to this device, so changing its fields is enough and no
        // new install is needed.
        device.info.widthPixels = c.width;
        device.info.heightPixels = c.height;
        device.info.dpi = c.dpi;
        device.info.platform = c.platform;
        EXPECT_EQ(LevelHelper::GetScreenType(), c.expected) << c.what;
    }
}

TEST_F(ScreenTypeTest, LogsDiagonalAndDensity) {
    device.info = {1536, 2048, 256, PlatformKind::IOS, 10, "1.0"};
    EXPECT_TRUE(LevelHelper::DeviceIsAnTablet());
    // Logged looks for part of a line, so digits after the 10 would pass as well.
    EXPECT_TRUE(Logged("inches 10"));
    EXPECT_TRUE(Logged("dpi 256"));
}

TEST(ScreenTypeCodes, ShortCodes) {
    EXPECT_EQ(ShortCode(ScreenType::ShortPhone), "SP");
    EXPECT_EQ(ShortCode(ScreenType::RegularPhone), "RP");
    EXPECT_EQ(ShortCode(ScreenType::UltraLongPhone), "UP");
    EXPECT_EQ(ShortCode(ScreenType::UltraLongPhoneBezel), "BP");
    EXPECT_EQ(ShortCode(ScreenType::ShortTablet), "ST");
    EXPECT_EQ(ShortCode(ScreenType::LongTablet), "LT");
}

}  // namespace
}  // namespace wordfill
