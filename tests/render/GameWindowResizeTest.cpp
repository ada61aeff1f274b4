// A desktop window of any shape keeps the game on a portrait screen it is made for: resized to
// landscape or to a very narrow strip, the game gets a box of a phone's shape, laid out anew, with
// its buttons on it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "app/GameSession.h"
#include "engine/RectTransform.h"
#include "engine/sdl/GameWindow.h"
#include "gameplay/gamecontroller.h"

namespace wordfill {
namespace {

void PushResize(SDL_Window* window, int width, int height) {
    SDL_SetWindowSize(window, width, height);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = width;
    event.window.data2 = height;
    SDL_PushEvent(&event);
}

TEST(GameWindowResize, AWindowOfAnyShapeShowsTheGameOnAPortraitScreen) {
    testing::HeadlessSdl();
    GameSessionOptions options;
    options.seed = 3;
    GameSession session(options);
    session.Step(5);
    auto window = GameWindow::Open({});
    ASSERT_NE(window, nullptr);
    struct Case {
        int windowWidth, windowHeight, screenWidth, screenHeight;
    };
    for (const Case& c : {Case{1600, 900, 506, 900}, Case{600, 1800, 600, 1400}, Case{720, 1280, 720, 1280}}) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        int drawableWidth = 0, drawableHeight = 0;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        PushResize(window->Window(), c.windowWidth, c.windowHeight);
        SDL_GetRendererOutputSize(window->Renderer(), &drawableWidth, &drawableHeight);
        ASSERT_EQ(drawableWidth, c.windowWidth) << "the test driver did not resize the window";
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        window->Run(session.scene(), {});
        EXPECT_EQ(session.scene().ScreenWidth(), c.screenWidth);
        EXPECT_EQ(session.scene().ScreenHeight(), c.screenHeight);
        // The game's own buttons lie on that screen.
        for (const char* name : {"SettingsButton", "OverlayShopButton"}) {
            GameObject* button = session.controller().GameUIRectTransfom->Find(std::string("TopBarPresses/") + name);
            ASSERT_NE(button, nullptr) << name;
            const Rect r = ScreenRectOf(*button);
            EXPECT_GE(r.x, 0.0f) << name;
            EXPECT_GE(r.y, 0.0f) << name;
            EXPECT_LE(r.XMax(), float(c.screenWidth) + 0.5f) << name;
            EXPECT_LE(r.YMax(), float(c.screenHeight) + 0.5f) << name;
        }
    }
}

}  // namespace
}  // namespace wordfill
