#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/SimulationBot.h"

namespace wordfill {

struct SimulationCommandLine {
    std::filesystem::path dataDir;
    std::optional<uint32_t> seed;
    uint32_t frameDelayMicroseconds = 0;
    SimulationOptions options;
};

// Parses `--data-dir DIR --levels N [--seed S] [--hints K] [--mistakes] [--frame-delay-us U]`; on a bad command line
// gives none and sets `error`.
std::optional<SimulationCommandLine> ParseSimulationCommandLine(int argc, const char* const* argv, std::string& error);

}  // namespace wordfill
