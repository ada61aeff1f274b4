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
    std::optional<std::filesystem::path> remoteSettingsFile;  // --remote-settings FILE
    std::optional<std::filesystem::path> analyticsFile;       // --analytics-out FILE
    SimulationOptions options;
};

// Parses `--data-dir DIR --levels N [--seed S] [--hints K] [--videos K] [--mistakes] [--frame-delay-us U]
// [--remote-settings FILE] [--analytics-out FILE] [--play-by drag|tap]`; on a bad command line
// gives none and sets `error`.
std::optional<SimulationCommandLine> ParseSimulationCommandLine(int argc, const char* const* argv, std::string& error);

}  // namespace wordfill
