// The rating prompt, the remote settings that choose when it comes, and the hidden diagnostic
// label they can unlock.
#include "engine/GameObject.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"
#include "services/ExternalAddress.h"

namespace wordfill {
namespace {
constexpr const char* kRateModeKey = "RateMode";
constexpr const char* kCheatOnKey = "CheatOn";
constexpr int32_t kTapsBeforeCheatLabel = 101;
}  // namespace

RatingPrompt& gamecontroller::Rating() const {
    if (RatingPrompt* installed = Platform::Services().ratingPrompt) return *installed;
    return ratingPrompt ? *ratingPrompt : NullRatingPrompt::Instance();
}

void gamecontroller::LoadRateMode() {
    auto& store = Platform::Store();
    if (store.contains(kRateModeKey)) {
        const std::string stored = store.readText(kRateModeKey);
        RateMode = stored.empty() ? "00" : stored;
    } else {
        store.writeText(kRateModeKey, "00");
        RateMode = "00";
    }
    store.flush();
}

void gamecontroller::SetupRateBox() {
    // The address of this device's store; an unset or malformed identifier leaves it empty, and
    // the prompt's rate button then opens nothing.
    const auto address = ExternalAddress::StorePage(Platform::Device().platform);
    Rating().Initialize(address.value_or(""), true);
}

void gamecontroller::HandleRemoteSettings() {
    auto& remote = Platform::RemoteSettings();
    const std::string mode = remote.GetString(kRateModeKey, RateMode);
    auto& store = Platform::Store();
    if (!mode.empty()) {
        store.writeText(kRateModeKey, mode);
        RateMode = mode;
    }
    store.flush();
    const int32_t cheatOn = remote.GetInt(kCheatOnKey, 0);
    // No code in the build, or none sent, unlocks nothing.
    cheatOnInRemSettings = cheatUnlockCode.has_value() && cheatOn != 0 && cheatOn == *cheatUnlockCode;
}

void gamecontroller::ShowRateForced() {
    if (Platform::Device().platform != PlatformKind::Android) return;
    Rating().ShowNow({Translate("ratetitle"), Translate("ratemessage"), Translate("rateconfirmation"),
                      Translate("ratelater")});
}

void gamecontroller::PressedCheatLabel() {
    Log("yes cheatlabel ");
    if (cheatLabelCounter < INT32_MAX) ++cheatLabelCounter;
    if (cheatLabelCounter >= kTapsBeforeCheatLabel && cheatOnInRemSettings) {
        Log("yes cheatlabel activated");
        if (CheatLabel) CheatLabel->SetActive(true);
    }
}

}  // namespace wordfill
