#include "platform/Platform.h"

#include "platform/MemoryPreferenceStore.h"

namespace wordfill {
namespace {
PlatformServices& Current() {
    static PlatformServices services;
    return services;
}
}  // namespace

void Platform::Install(const PlatformServices& services) { Current() = services; }

PreferenceStore& Platform::Store() {
    // Code that runs before anything was installed (a tool, a stray test) still gets a store.
    static MemoryPreferenceStore fallback;
    // Values written to the fallback stay there; a store installed later does not receive them.
    return Current().store ? *Current().store : fallback;
}

DeviceInfo Platform::Device() {
    const auto* device = Current().device;
    return device ? device->Current() : DeviceInfo{};
}

double Platform::NowSeconds() {
    static const SystemClock systemClock;
    const Clock* clock = Current().clock;
    return (clock ? clock : &systemClock)->NowSeconds();
}

const PlatformServices& Platform::Services() { return Current(); }

AnalyticsService& Platform::Analytics() {
    return Current().analytics ? *Current().analytics : NullAnalyticsService::Instance();
}

RemoteSettingsService& Platform::RemoteSettings() {
    return Current().remoteSettings ? *Current().remoteSettings : NullRemoteSettings::Instance();
}

Haptics& Platform::HapticsMotor() {
    static NoHaptics none;
    return Services().haptics ? *Services().haptics : none;
}

ScreenReader& Platform::Reader() {
    static NoScreenReader none;
    return Services().screenReader ? *Services().screenReader : none;
}

}  // namespace wordfill
