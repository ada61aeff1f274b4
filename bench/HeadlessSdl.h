#pragma once

#include <cstdlib>
#include <memory>

#include "engine/sdl/SdlSystem.h"

namespace wordfill::bench {

// SDL with the dummy video driver, started once for the whole benchmark program.
inline SdlSystem& HeadlessSdl() {
    static std::unique_ptr<SdlSystem> system = [] {
        auto started = SdlSystem::Start({true});
        if (!started) std::abort();
        return started;
    }();
    return *system;
}

}  // namespace wordfill::bench
