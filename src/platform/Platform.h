#pragma once

#include "platform/AppShell.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"

namespace wordfill {

// The platform services the game reaches from anywhere. The app (or a test) installs them before
// the game's singletons are first used; nothing here is owned.
struct PlatformServices {
    PreferenceStore* store = nullptr;
    const DeviceInfoSource* device = nullptr;
    const Clock* clock = nullptr;
    AppShell* shell = nullptr;
};

class Platform {
public:
    static void Install(const PlatformServices& services);
    static PreferenceStore& Store();
    static DeviceInfo Device();
    // The local date and time in seconds (the system clock unless one was installed).
    static double NowSeconds();
    static const PlatformServices& Services();
};

}  // namespace wordfill
