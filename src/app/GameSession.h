#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/FlushObservedStore.h"
#include "app/GameDriver.h"
#include "engine/AudioOutput.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "platform/AppShell.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "services/FileRemoteSettings.h"
#include "services/JsonLinesAnalytics.h"

namespace wordfill {

class Haptics;
class ScreenReader;

struct GameSessionOptions {
    // Where the durable store lives; empty: a store in memory.
    std::filesystem::path dataDir;
    // A store kept by the caller instead (tests restart the game over the same store).
    PreferenceStore* sharedStore = nullptr;
    DeviceInfo device;
    // Seeds every random source; none: seeded from the clock.
    std::optional<uint32_t> seed;
    // The desktop services' files; none: "remote-settings.json" and "analytics.jsonl" in the data
    // folder, or no such service when the store lives in memory.
    std::optional<std::filesystem::path> remoteSettingsFile;
    std::optional<std::filesystem::path> analyticsFile;
    // Outside services given by the caller (tests' fakes); they replace the desktop ones.
    AdService* adService = nullptr;
    RatingPrompt* ratingPrompt = nullptr;
    RemoteSettingsService* remoteSettingsService = nullptr;
    AnalyticsService* analyticsService = nullptr;
    Haptics* haptics = nullptr;
    ScreenReader* screenReader = nullptr;
    // Real time slept after every frame, to pace a run that others watch or kill at chosen moments.
    std::chrono::microseconds frameDelay{0};
};

// The shell of the headless app: sending the app to the background pauses it, and it comes back at
// once, as a player who returns straight away; GameSession delivers both after the frame.
class SessionAppShell : public LoggingAppShell {
public:
    void SendToBackground() override {
        LoggingAppShell::SendToBackground();
        sentToBackground = true;
    }
    bool sentToBackground = false;
};

// The whole game, headless: the platform services, the authored scene and its controller, stepped
// at exactly 1/60 s with the local clock following game time. The simulation, the scenario tests
// and the benchmarks drive the game through it with pointer input in screen pixels.
class GameSession : public GameDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit GameSession(GameSessionOptions options);
    ~GameSession() override;

    PreferenceStore& store() { return observedStore_; }
    // The store the game's writes end in (the durable file store, when the session has a data folder).
    const PreferenceStore& underlyingStore() const { return *store_; }
    // Called right before every flush of the game's store (see FlushObservedStore).
    void SetBeforeFlush(std::function<void()> announce) override { observedStore_.beforeFlush = std::move(announce); }
    RecordingAudioOutput& audio() { return audio_; }
    // The desktop services of this run, when it has them.
    FileRemoteSettings* remoteSettings() { return remoteSettings_.get(); }
    JsonLinesAnalytics* analytics() { return analytics_.get(); }
    // The app paused (sent to the background) or resumed, as the phone's life cycle does it.
    void Pause(bool paused) { scene_.SetPaused(paused); }

protected:
    // One game frame; a subclass may do more around it (a benchmark renders every frame).
    void StepFrame() override;

private:
    void SyncClock();

    std::unique_ptr<PreferenceStore> ownStore_;
    PreferenceStore* store_ = nullptr;
    FlushObservedStore observedStore_;
    FixedDeviceInfo device_;
    ManualClock clock_;
    SessionAppShell shell_;
    RecordingAudioOutput audio_;
    std::unique_ptr<FileRemoteSettings> remoteSettings_;
    std::unique_ptr<JsonLinesAnalytics> analytics_;
    Scene scene_;
    double clockStart_ = 1'700'000'000.0;
    std::chrono::microseconds frameDelay_{0};
};

}  // namespace wordfill
