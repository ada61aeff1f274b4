#pragma once

#include <functional>
#include <memory>
#include <string>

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
// steps the scene at fixed 1/60 s steps, maps input, pauses when minimised and renders.
class GameWindow {
  public:
    // nullptr, with a log line, when no window can be opened.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // The size of the game's screen now (the emulated device, or the drawable).
    void ScreenSize(int& width, int& height) const;

    // Runs until the window is closed. `beforeStep(scene, dt)` is called before every game step
    // (for scripted input).
    void Run(Scene& scene, const std::function<void(Scene&, float)>& beforeStep = {});

  private:
    GameWindow(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer);
    Viewport CurrentViewport() const;

    WindowSettings settings_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    std::unique_ptr<SceneRenderer> drawer_;
    SdlInputMapper input_;
};

}  // namespace wordfill
