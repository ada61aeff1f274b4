#pragma once

#include "platform/AdService.h"
#include "platform/AnalyticsService.h"
#include "platform/AppShell.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Haptics.h"
#include "platform/PreferenceStore.h"
#include "platform/RatingPrompt.h"
#include "platform/RemoteSettingsService.h"
#include "platform/ScreenReader.h"

namespace wordfill {

// The platform services the game reaches from anywhere. The app (or a test) installs them before
// the game's singletons are first used; nothing here is owned.
struct PlatformServices {
    PreferenceStore* store = nullptr;
    const DeviceInfoSource* device = nullptr;
    const Clock* clock = nullptr;
    AppShell* shell = nullptr;
    // Outside services; none installed: the scene's desktop stand-ins (ads, rating prompt) or
    // nothing at all (analytics, remote settings).
    AdService* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    RemoteSettingsService* remoteSettings = nullptr;
    RatingPrompt* ratingPrompt = nullptr;
    // The vibration motor; none installed: the desktop's, which has none.
    Haptics* haptics = nullptr;
    // A screen reader's way into the page; none installed: nobody listens (the desktop).
    ScreenReader* screenReader = nullptr;
};

class Platform {
public:
    static void Install(const PlatformServices& services);
    static PreferenceStore& Store();
    static DeviceInfo Device();
    // The local date and time in seconds (the system clock unless one was installed).
    static double NowSeconds();
    static const PlatformServices& Services();
    // The installed analytics and remote-settings services, or ones that do nothing.
    static AnalyticsService& Analytics();
    static RemoteSettingsService& RemoteSettings();
    // The installed vibration motor, or one that is not there.
    static Haptics& HapticsMotor();
    // The installed screen reader, or one that nobody listens to.
    static ScreenReader& Reader();
};

}  // namespace wordfill
