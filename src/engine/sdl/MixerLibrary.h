#pragma once

#include <SDL_mixer.h>

#include <string>

namespace wordfill {

// SDL2_mixer, loaded when the sound device is first opened instead of with the program: with its
// synthesisers and decoders it is a third of the libraries the program would otherwise load at
// every start, offscreen runs and the first frame included.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

    // The library, loaded on the first call (from any thread) and kept for the process; nullptr,
    // with what failed in `problem`, when it or one of its functions cannot be had.
    static const MixerLibrary* Get(std::string& problem);
};

}  // namespace wordfill
