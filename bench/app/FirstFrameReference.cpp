// The floor under the game's cold start: a bare program that starts SDL as the game does, opens the
// same offscreen software renderer at the same size, draws one full-screen frame and exits. The
// cold-start benchmark runs it beside the game.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SdlSystem.h"

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 1080;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1920;
    const auto sdl = wordfill::SdlSystem::Start({true});
    if (!sdl) return 1;
    const auto target = wordfill::OffscreenTarget::Create(width, height);
    if (!target) return 1;
    SDL_SetRenderDrawColor(target->Renderer(), 236, 242, 252, 255);
    SDL_RenderClear(target->Renderer());
    SDL_RenderFlush(target->Renderer());
    return 0;
}
