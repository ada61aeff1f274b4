#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/sdl/SdlSystem.h"

namespace wordfill::testing {

// SDL with the dummy video driver, once for the whole test program.
inline SdlSystem& HeadlessSdl() {
    static std::unique_ptr<SdlSystem> system = [] {
        auto started = SdlSystem::Start({true});
        if (!started) std::abort();
        return started;
    }();
    return *system;
}

// A colour distance: the largest channel difference, alpha included.
inline int ChannelDistance(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16, 24}) {
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    }
    return worst;
}

}  // namespace wordfill::testing
