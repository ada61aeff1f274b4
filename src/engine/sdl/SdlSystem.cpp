#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>

#include "engine/sdl/LargeBlocks.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

// Whether SDL_VIDEODRIVER names `driver` (alone or in a comma-separated list, in any case).
bool VideoDriverAskedFor(const std::string& driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked) return false;
    const std::string list = asked;
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        if (SDL_strcasecmp(list.substr(start, comma - start).c_str(), driver.c_str()) == 0) return true;
        start = comma + 1;
    }
    return false;
}

// SDL's own allocations (surfaces, software textures) follow the large-block advice.
void* SDLCALL Allocate(size_t bytes) {
    void* block = std::malloc(bytes);
    if (block) AdviseLargeBlock(block, bytes);
    return block;
}

void* SDLCALL AllocateZeroed(size_t count, size_t size) {
    void* block = std::calloc(count, size);
    // A large calloc is fresh from the system, untouched yet: the advice still comes in time.
    if (block && size != 0 && count <= SIZE_MAX / size) AdviseLargeBlock(block, count * size);
    return block;
}

void* SDLCALL Reallocate(void* block, size_t bytes) {
    void* moved = std::realloc(block, bytes);
    if (moved) AdviseLargeBlock(moved, bytes);
    return moved;
}

void SDLCALL Release(void* block) {
    std::free(block);
}

}  // namespace

std::unique_ptr<SdlSystem> SdlSystem::Start(const Options& options) {
    // Before SDL allocates anything: its surfaces and textures are the start's largest blocks.
    // The same allocator underneath as SDL's own, so a block from before is still freed right.
    SDL_SetMemoryFunctions(Allocate, AllocateZeroed, Reallocate, Release);
    if (options.headless) {
        // No display is needed (or looked for) offscreen.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    // Touches come as touch events only; mouse events made up from them would double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if defined(__GLIBC__)
    // Pictures are drawn into large images that live for a moment; given back to the system at
    // once they do not stay in the process's memory (glibc would otherwise raise its threshold
    // after the first and keep them on the heap).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::unique_ptr<SdlSystem> system(new SdlSystem(options.headless));
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log(std::string("SDL could not start: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.headless) {
        // Without a display SDL falls back to a driver that shows nothing, and a window game would
        // run unseen until killed. Only a driver asked for by name is taken as meant.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver == "offscreen" || driver == "dummy") && !VideoDriverAskedFor(driver)) {
            Log("no display: SDL found none and fell back to its \"" + driver +
                "\" video driver, which shows nothing. Start the game on a desktop, under xvfb-run -a, or with "
                "SDL_VIDEODRIVER=" + driver + " to run it unseen on purpose.");
            return nullptr;
        }
    }
    if (TTF_Init() != 0) {
        Log(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return nullptr;
    }
    system->ttf_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        // Writing PNGs works without the loader, so this is only worth a line.
        Log(std::string("SDL_image PNG support missing: ") + IMG_GetError());
    } else {
        system->image_ = true;
    }
    return system;
}

SdlSystem::~SdlSystem() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    SDL_Quit();
}

}  // namespace wordfill
