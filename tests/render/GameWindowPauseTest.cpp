// The desktop window's frame loop delivers the app's life cycle to the game: minimising the window
// or going to the background pauses it, and the paused game writes its store out.
#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "app/GameSession.h"
#include "engine/sdl/GameWindow.h"
#include "gameplay/gamecontroller.h"
#include "support/KillableStore.h"

namespace wordfill {
namespace {

void PushWindowEvent(SDL_Window* window, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

void PushEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

class GameWindowPauseTest : public ::testing::TestWithParam<int> {};

// Each way of leaving the screen, then quit: the unflushed write is on the disk by then, and the
// game knows it went to the background.
TEST_P(GameWindowPauseTest, LeavingTheScreenPausesTheGameWhichFlushes) {
    testing::HeadlessSdl();
    testing::KillableStore store;
    GameSessionOptions options;
    options.sharedStore = &store;
    options.seed = 3;
    GameSession session(options);
    session.Step(5);
    auto window = GameWindow::Open({});
    ASSERT_NE(window, nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    store.writeInt("unflushed_probe", 1);
    ASSERT_TRUE(store.HasUnflushedWrites());
    if (GetParam() == 0) {
        PushWindowEvent(window->Window(), SDL_WINDOWEVENT_MINIMIZED);
    } else if (GetParam() == 1) {
        PushEvent(SDL_APP_WILLENTERBACKGROUND);
    } else {
        PushWindowEvent(window->Window(), SDL_WINDOWEVENT_HIDDEN);
    }
    PushEvent(SDL_QUIT);
    window->Run(session.scene(), {});
    EXPECT_FALSE(store.HasUnflushedWrites());
    EXPECT_TRUE(session.controller().analyticsDidGoBackground);
    EXPECT_TRUE(session.scene().IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Ways, GameWindowPauseTest, ::testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(info.param == 0 ? "Minimised" : info.param == 1 ? "Background" : "Hidden");
});

}  // namespace
}  // namespace wordfill
