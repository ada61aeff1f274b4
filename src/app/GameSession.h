#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/GameDriver.h"
#include "engine/AudioOutput.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "platform/AppShell.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"

namespace wordfill {

struct GameSessionOptions {
    // Where the durable store lives; empty: a store in memory.
    std::filesystem::path dataDir;
    // A store kept by the caller instead (tests restart the game over the same store).
    PreferenceStore* sharedStore = nullptr;
    DeviceInfo device;
    // Seeds every random source; none: seeded from the clock.
    std::optional<uint32_t> seed;
};

// The whole game, headless: the platform services, the authored scene and its controller, stepped
// at exactly 1/60 s with the local clock following game time. The simulation, the scenario tests
// and the benchmarks drive the game through it with pointer input in screen pixels.
class GameSession : public GameDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit GameSession(GameSessionOptions options);
    ~GameSession() override;

    PreferenceStore& store() { return *store_; }
    RecordingAudioOutput& audio() { return audio_; }

protected:
    // One game frame; a subclass may do more around it (a benchmark renders every frame).
    void StepFrame() override;

private:
    void SyncClock();

    std::unique_ptr<PreferenceStore> ownStore_;
    PreferenceStore* store_ = nullptr;
    FixedDeviceInfo device_;
    ManualClock clock_;
    LoggingAppShell shell_;
    RecordingAudioOutput audio_;
    Scene scene_;
    double clockStart_ = 1'700'000'000.0;
};

}  // namespace wordfill
