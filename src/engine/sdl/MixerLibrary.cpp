/*
 * Loads SDL2_mixer at run time and fills one table of its functions for the whole process. The
 * first Get does the work under call_once, and later calls from any thread read the same outcome:
 * the full table, or null with the stored problem. A failed load is therefore not tried again.
 */
#include "engine/sdl/MixerLibrary.h"

#include <SDL.h>

#include <mutex>

namespace wordfill {
namespace {

constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function, std::string& problem) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    // Only the first missing name is kept, as later failures find `problem` already filled.
    if (!function && problem.empty()) problem = std::string(kLibraryFile) + " has no " + name;
    return function != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& problem) {
    static std::once_flag loaded;
    static MixerLibrary library;
    static const MixerLibrary* usable = nullptr;
    static std::string loadProblem;
    std::call_once(loaded, [] {
        void* object = SDL_LoadObject(kLibraryFile);
        if (!object) {
            loadProblem = std::string(kLibraryFile) + " cannot be loaded: " + SDL_GetError();
            return;
        }
        std::string missing;
        bool all = true;
        // `&=` does not stop at a failure, so every function is looked up, and a single missing
        // one makes the library unusable.
        all &= Resolve(object, "Mix_OpenAudio", library.OpenAudio, missing);
        all &= Resolve(object, "Mix_QuerySpec", library.QuerySpec, missing);
        all &= Resolve(object, "Mix_AllocateChannels", library.AllocateChannels, missing);
        all &= Resolve(object, "Mix_CloseAudio", library.CloseAudio, missing);
        all &= Resolve(object, "Mix_QuickLoad_RAW", library.QuickLoadRaw, missing);
        all &= Resolve(object, "Mix_FreeChunk", library.FreeChunk, missing);
        all &= Resolve(object, "Mix_PlayChannel", library.PlayChannel, missing);
        all &= Resolve(object, "Mix_HaltChannel", library.HaltChannel, missing);
        all &= Resolve(object, "Mix_Playing", library.Playing, missing);
        all &= Resolve(object, "Mix_Volume", library.Volume, missing);
        if (!all) {
            loadProblem = missing;
            // The table keeps its stale pointers, but `usable` stays null, so no caller receives
            // them.
            SDL_UnloadObject(object);
            return;
        }
        // Kept loaded for the process: chunks and the device outlive any one user.
        usable = &library;
    });
    if (!usable) problem = loadProblem;
    return usable;
}

}  // namespace wordfill
