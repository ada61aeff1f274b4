#pragma once

#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"

namespace wordfill {

// The platform services the game reaches from anywhere. The app (or a test) installs them before
// the game's singletons are first used; nothing here is owned.
struct PlatformServices {
    PreferenceStore* store = nullptr;
    const DeviceInfoSource* device = nullptr;
};

class Platform {
public:
    static void Install(const PlatformServices& services);
    static PreferenceStore& Store();
    static DeviceInfo Device();
    static const PlatformServices& Services();
};

}  // namespace wordfill
