#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/FramePacer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlInputMapper.h"
#include "engine/sdl/Viewport.h"

struct SDL_Window;
struct SDL_Renderer;

namespace wordfill {

class Scene;

struct WindowSettings {
    std::string title = "Wordfill";
    // The screen the game sees (an emulated device); 0 × 0: the window's own drawable, in a
    // portrait window sized to the display.
    int screenWidth = 0;
    int screenHeight = 0;
    bool logFps = false;
};

// The game in a desktop window: a HiDPI-aware portrait window, vsync, and the frame loop that
// steps the scene at fixed 1/60 s steps, maps input, pauses when minimised, renders and paces
// the frames.
class GameWindow {
  public:
    // nullptr, with a log line, when no window can be opened.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // The size of the game's screen now: the emulated device, or the portrait box the drawable
    // holds (see PortraitBox).
    void ScreenSize(int& width, int& height) const;

    // Runs until the window is closed. `beforeStep(scene, dt)` is called before every game step
    // (for scripted input).
    void Run(Scene& scene, const std::function<void(Scene&, float)>& beforeStep = {});
    // One frame stepped from outside (a bot that drives the game itself): the window's events,
    // `beforeStep`, one step of `deltaSeconds`, drawing, and the pause that holds 60 frames a
    // second. While minimised it waits without stepping. False once the window is closed; Run
    // may follow to hand the game back to the player.
    bool StepFrame(Scene& scene, float deltaSeconds, const std::function<void(Scene&, float)>& beforeStep = {});

    // The CPU time of the last frame's work on this thread: input handed over, the game's step,
    // drawing and the present, without the pause that holds the frame rate.
    double LastFrameCpuMs() const { return lastFrameCpuMs_; }
    // What the player sees: the wall time from the previous frame's present to this one's (0 for
    // the first frame, and for the first after a pause), and how long this frame's present took.
    double LastFrameIntervalMs() const { return lastIntervalMs_; }
    double LastPresentMs() const { return lastPresentMs_; }
    SceneRenderer& Drawer() { return *drawer_; }

  private:
    GameWindow(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer);
    Viewport CurrentViewport() const;
    // Handles the waiting events (input, pause, resize); false when the window was closed.
    bool HandleEvents(Scene& scene);
    // Draws and presents the frame, then waits for the next one's start (see FramePacer).
    void Present(Scene& scene);
    double Seconds(uint64_t counter) const;
    void StartLoop(Scene& scene);
    void LogClosed() const;

    WindowSettings settings_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    std::unique_ptr<SceneRenderer> drawer_;
    SdlInputMapper input_;
    FramePacer pacer_;
    bool paused_ = false;
    uint64_t lastCounter_ = 0;
    uint64_t started_ = 0;
    uint64_t meterStart_ = 0;
    int64_t frames_ = 0;
    int64_t meterFrames_ = 0;
    double meterRenderSeconds_ = 0.0;
    double frameCpuStartMs_ = 0.0;
    double lastFrameCpuMs_ = 0.0;
    uint64_t lastPresented_ = 0;
    double lastIntervalMs_ = 0.0;
    double lastPresentMs_ = 0.0;
};

}  // namespace wordfill
