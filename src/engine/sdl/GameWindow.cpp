/*
 * Opens a window with an SDL renderer and drives a scene through it, in its own loop (Run) or one
 * frame at a time for an outside caller (StepFrame). Both take the same path: StartLoop, then
 * HandleEvents, the game's steps, and Present, which draws, shows the frame and waits for the next
 * one's start. Run turns measured time into fixed steps, while StepFrame uses the step length it
 * is given. The pause flag and the counter marks are shared by these methods, so a resume resets
 * the marks before the next frame is measured against them.
 */
#include "engine/sdl/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/FixedStepClock.h"
#include "engine/PortraitBox.h"
#include "engine/Scene.h"
#include "engine/sdl/ThreadCpuTime.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

// The window size in points: the emulated screen shrunk (never grown) to fit the display, or a
// portrait window of most of the display's height.
void InitialWindowSize(const WindowSettings& settings, int& width, int& height) {
    // The call's result is not checked; 1280 x 800 stands if SDL fails without filling in the
    // rectangle, which leaves room for 1216 x 720.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float roomW = float(usable.w) * 0.95f, roomH = float(usable.h) * 0.9f;
    if (settings.screenWidth > 0 && settings.screenHeight > 0) {
        // The tightest of the three ratios wins. With room for 1216 x 720, a 1080 x 1920 screen
        // gets min(1, 1.126, 0.375) = 0.375, so a window of 405 x 720.
        const float fit =
            std::min({1.0f, roomW / float(settings.screenWidth), roomH / float(settings.screenHeight)});
        // A very long, thin screen could round down to zero on its short side, hence the floor of
        // one.
        width = std::max(1, int(std::floor(float(settings.screenWidth) * fit)));
        height = std::max(1, int(std::floor(float(settings.screenHeight) * fit)));
        return;
    }
    // A room 720 high gives 720 * 9 / 16 = 405 wide. On a narrow display only the width is cut, so
    // the window can be slimmer than 9:16.
    height = int(roomH);
    width = std::min(int(roomW), height * 9 / 16);
}

// The format has to take exactly two doubles; text past 95 characters is cut off.
std::string Format(const char* format, double a, double b) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

}  // namespace

// The window and renderer belong to this function until the constructor takes them over, so a
// failure in between has to destroy the window by hand.
std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings) {
    int width = 0, height = 0;
    InitialWindowSize(settings, width, height);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        // No vsync is asked for here. The constructor passes on what the renderer reports, so the
        // pacer knows which kind it got.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log(std::string("no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log(std::string("renderer: ") + info.name);
    return std::unique_ptr<GameWindow>(new GameWindow(settings, window, renderer));
}

namespace {
// Whether the renderer got the vsync it asked for; the pacer still checks that presents wait.
bool RendererHasVsync(SDL_Renderer* renderer) {
    // A failed query counts as no vsync.
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}
}  // namespace

// Members are built in the order the class declares them: fonts_ stands before drawer_ there and
// so exists when the drawer receives it.
GameWindow::GameWindow(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer)
    : settings_(settings),
      window_(window),
      renderer_(renderer),
      drawer_(std::make_unique<SceneRenderer>(renderer, fonts_)),
      pacer_(FixedStepClock::kDefaultStepSeconds, RendererHasVsync(renderer)) {}

GameWindow::~GameWindow() {
    // Left to the member destructors, the drawer would go only after this body, when the renderer
    // it was made with is already destroyed.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void GameWindow::ScreenSize(int& width, int& height) const {
    // Both sides must be set for an emulated screen; with only one, the drawable decides. That
    // size is in output pixels, not window points.
    if (settings_.screenWidth > 0 && settings_.screenHeight > 0) {
        width = settings_.screenWidth;
        height = settings_.screenHeight;
        return;
    }
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const PortraitBox box = PortraitBox::In(outputWidth, outputHeight);
    width = box.width;
    height = box.height;
}

Viewport GameWindow::CurrentViewport() const {
    int outputWidth = 0, outputHeight = 0, screenWidth = 0, screenHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    ScreenSize(screenWidth, screenHeight);
    return Viewport::Fit(screenWidth, screenHeight, outputWidth, outputHeight);
}

// Waiting takes the event off the queue, so it is pushed back for the poll loop to handle like the
// others. The timeout of 100 ms lets the caller's loop come round even when nothing happens.
bool GameWindow::HandleEvents(Scene& scene) {
    SDL_Event event;
    // While minimised nothing is drawn; wait for events instead of spinning.
    if (paused_ && SDL_WaitEventTimeout(&event, 100)) SDL_PushEvent(&event);
    const Viewport viewport = CurrentViewport();
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // Output pixels per window point: a window 405 points wide with an 810 pixel drawable gives 2.
    // The mapper needs it because the viewport is in output pixels.
    const float pointX = float(outputW) / float(std::max(1, windowW));
    const float pointY = float(outputH) / float(std::max(1, windowH));
    bool running = true;
    while (SDL_PollEvent(&event)) {
        // The loop goes on after a quit, so the events still queued behind it are handled too.
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT) {
            const auto what = event.window.event;
            // Minimised or hidden (another desktop, a closed laptop lid): nobody sees the game.
            if ((what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) && !paused_) {
                // The check of paused_ makes the scene hear of each change once, even when both a
                // minimised and a hidden event arrive.
                paused_ = true;
                scene.SetPaused(true);
            } else if ((what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN ||
                        what == SDL_WINDOWEVENT_EXPOSED) &&
                       paused_) {
                paused_ = false;
                scene.SetPaused(false);
                // The time spent away is not game time, nor a late frame.
                lastCounter_ = SDL_GetPerformanceCounter();
                // Zero means no earlier present, so the next frame reports an interval of 0
                // instead of the whole pause.
                lastPresented_ = 0;
                pacer_.Restart();
            } else if (what == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                ScreenSize(w, h);
                scene.SetScreenSize(w, h);
            }
        }
        // The same pause and resume for systems that announce them as application events; sharing
        // paused_ keeps the two kinds from pausing twice.
        if (event.type == SDL_APP_WILLENTERBACKGROUND && !paused_) {
            paused_ = true;
            scene.SetPaused(true);
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND && paused_) {
            paused_ = false;
            scene.SetPaused(false);
            lastCounter_ = SDL_GetPerformanceCounter();
            lastPresented_ = 0;
            pacer_.Restart();
        }
        if (auto input = input_.Map(event, viewport, pointX, pointY, windowW, windowH)) scene.QueueInput(*input);
    }
    return running;
}

// The pacer's deadlines and the clock it is compared with in Present both come from here, so they
// share one time base.
double GameWindow::Seconds(uint64_t counter) const {
    return double(counter) / double(SDL_GetPerformanceFrequency());
}

void GameWindow::Present(Scene& scene) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    const Uint64 renderStart = SDL_GetPerformanceCounter();
    drawer_->Render(scene, CurrentViewport());
    meterRenderSeconds_ += double(SDL_GetPerformanceCounter() - renderStart) / frequency;
    const Uint64 presentStart = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    // Read before the wait below. The start mark is set by Run or StepFrame ahead of the game's
    // step, so Present relies on them for it.
    lastFrameCpuMs_ = ThreadCpuMilliseconds() - frameCpuStartMs_;
    const Uint64 presented = SDL_GetPerformanceCounter();
    lastPresentMs_ = double(presented - presentStart) * 1000.0 / frequency;
    lastIntervalMs_ = lastPresented_ != 0 ? double(presented - lastPresented_) * 1000.0 / frequency : 0.0;
    lastPresented_ = presented;
    ++frames_;
    ++meterFrames_;
    // With vsync that works the present has waited for the display and the next frame begins at
    // once; without, the next frame's deadline is waited for.
    WaitUntil(
        pacer_.NextFrameStart(Seconds(presented)), [this] { return Seconds(SDL_GetPerformanceCounter()); },
        [](double seconds) {
            if (seconds > 0.0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            } else {
                std::this_thread::yield();
            }
        });
    // The meter covers stretches of at least two seconds, waiting included: 120 frames in 2.0 s
    // with 0.36 s of rendering log 60.0 fps and 3.00 ms a frame.
    const double meterSeconds = double(SDL_GetPerformanceCounter() - meterStart_) / frequency;
    if (settings_.logFps && meterSeconds >= 2.0) {
        Log(Format("fps %.1f, render %.2f ms a frame", double(meterFrames_) / meterSeconds,
                   meterRenderSeconds_ * 1000.0 / double(std::max<int64_t>(1, meterFrames_))));
        meterStart_ = SDL_GetPerformanceCounter();
        meterFrames_ = 0;
        meterRenderSeconds_ = 0.0;
    }
}

void GameWindow::StartLoop(Scene& scene) {
    // started_ doubles as the mark that the loop has begun, so StepFrame can call this every frame
    // and Run can follow it without restarting the totals.
    if (started_ != 0) return;
    lastCounter_ = started_ = meterStart_ = SDL_GetPerformanceCounter();
    int w = 0, h = 0;
    ScreenSize(w, h);
    scene.SetScreenSize(w, h);
}

void GameWindow::LogClosed() const {
    // Time spent paused is part of the total and lowers the average.
    const double total = double(SDL_GetPerformanceCounter() - started_) / double(SDL_GetPerformanceFrequency());
    Log(Format("window closed after %.0f frames, %.1f fps", double(frames_),
               total > 0 ? double(frames_) / total : 0.0));
}

void GameWindow::Run(Scene& scene, const std::function<void(Scene&, float)>& beforeStep) {
    FixedStepClock clock;
    const double frequency = double(SDL_GetPerformanceFrequency());
    StartLoop(scene);
    // StartLoop does nothing after earlier StepFrame calls; without this line the time since the
    // last mark would enter the first Advance as game time.
    lastCounter_ = SDL_GetPerformanceCounter();
    while (HandleEvents(scene)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double realSeconds = double(now - lastCounter_) / frequency;
        lastCounter_ = now;
        // lastCounter_ has already moved on, so paused rounds add nothing to the clock.
        if (paused_) continue;
        frameCpuStartMs_ = ThreadCpuMilliseconds();
        // The frame is drawn once, however many steps the clock hands out for the time that
        // passed.
        const int steps = clock.Advance(realSeconds);
        for (int i = 0; i < steps; ++i) {
            if (beforeStep) beforeStep(scene, clock.StepSeconds());
            scene.Step(clock.StepSeconds());
        }
        Present(scene);
    }
    LogClosed();
}

bool GameWindow::StepFrame(Scene& scene, float deltaSeconds, const std::function<void(Scene&, float)>& beforeStep) {
    StartLoop(scene);
    // HandleEvents does the waiting while paused, and closing the window then still ends the loop.
    do {
        if (!HandleEvents(scene)) {
            LogClosed();
            return false;
        }
    } while (paused_);
    frameCpuStartMs_ = ThreadCpuMilliseconds();
    if (beforeStep) beforeStep(scene, deltaSeconds);
    scene.Step(deltaSeconds);
    Present(scene);
    return true;
}

}  // namespace wordfill
