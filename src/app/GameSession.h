#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/FlushObservedStore.h"
#include "engine/AudioOutput.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "platform/AppShell.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"

namespace wordfill {

class gamecontroller;
class GameObject;

struct GameSessionOptions {
    // Where the durable store lives; empty: a store in memory.
    std::filesystem::path dataDir;
    // A store kept by the caller instead (tests restart the game over the same store).
    PreferenceStore* sharedStore = nullptr;
    DeviceInfo device;
    // Seeds every random source; none: seeded from the clock.
    std::optional<uint32_t> seed;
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
class GameSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit GameSession(GameSessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Scene& scene() { return scene_; }
    gamecontroller& controller() { return *controller_; }
    PreferenceStore& store() { return observedStore_; }
    // Called right before every flush of the game's store (see FlushObservedStore).
    void SetBeforeFlush(std::function<void()> announce) { observedStore_.beforeFlush = std::move(announce); }
    RecordingAudioOutput& audio() { return audio_; }
    double time() const { return scene_.time; }

    void Step(int frames = 1);
    // The app paused (sent to the background) or resumed, as the phone's life cycle does it.
    void Pause(bool paused) { scene_.SetPaused(paused); }
    // Steps until at least `seconds` more of game time have passed.
    void StepSeconds(double seconds);
    // Steps until `done` holds (checked after every frame) or `maxSeconds` passed; true if it held.
    template <typename Condition>
    bool StepUntil(Condition done, double maxSeconds = 60.0) {
        const double end = scene_.time + maxSeconds;
        while (!done()) {
            if (scene_.time >= end) return false;
            Step();
        }
        return true;
    }

    // Where the pointer must be to touch a world point, or the middle of a UI element.
    Vec2 ScreenPointOfWorld(Vec3 world) const;
    Vec2 ScreenPointOfUI(const GameObject& element) const;

    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void BackKey();
    // A press and release on a UI element, one frame apart.
    void TapUI(const GameObject& element);
    // Presses at `from`, moves to `to` over a few frames and releases there (screen pixels).
    void Drag(Vec2 from, Vec2 to, int moveFrames = 6);
    // Drags a loose tile so that it is dropped with its centre on `worldTarget` (the dragged tile
    // sits above the finger, so the finger goes below the target).
    void DragTileTo(const GameObject& tile, Vec3 worldTarget, int moveFrames = 6);

private:
    void SyncClock();

    std::unique_ptr<PreferenceStore> ownStore_;
    PreferenceStore* store_ = nullptr;
    FlushObservedStore observedStore_;
    FixedDeviceInfo device_;
    ManualClock clock_;
    SessionAppShell shell_;
    RecordingAudioOutput audio_;
    Scene scene_;
    gamecontroller* controller_ = nullptr;
    double clockStart_ = 1'700'000'000.0;
    std::chrono::microseconds frameDelay_{0};
};

}  // namespace wordfill
