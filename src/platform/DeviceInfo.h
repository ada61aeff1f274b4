#pragma once

#include <cstdint>
#include <string>

#ifndef WORDFILL_APP_VERSION
#define WORDFILL_APP_VERSION "1.0"
#endif

namespace wordfill {

enum class PlatformKind : int32_t { Android = 0, IOS = 1 };

// What the game may know about the device it runs on.
struct DeviceInfo {
    int32_t widthPixels = 1080;
    int32_t heightPixels = 1920;
    float dpi = 420.0f;
    PlatformKind platform = PlatformKind::Android;
    // The platform's system-language numbering (English 10, Russian 30, ...).
    int32_t systemLanguage = 30;
    std::string appVersion = WORDFILL_APP_VERSION;  // the build's version
};

// Reports the current device; the screen size is read anew each time it is asked.
class DeviceInfoSource {
public:
    virtual ~DeviceInfoSource() = default;
    virtual DeviceInfo Current() const = 0;
};

// A device whose values are set by hand: tests, tools and the emulated --device of the app.
class FixedDeviceInfo : public DeviceInfoSource {
public:
    FixedDeviceInfo() = default;
    explicit FixedDeviceInfo(DeviceInfo info) : info(std::move(info)) {}
    DeviceInfo Current() const override { return info; }
    DeviceInfo info;
};

}  // namespace wordfill
