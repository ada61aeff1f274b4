#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/SimulationBot.h"

namespace wordfill {

// The upper bounds of wordfill-sim's counts: beyond them a number is a typo, and every run ends.
constexpr int32_t kMaxSimulatedLevels = 1'000'000;
constexpr int32_t kMaxHintsPerLevel = 100;
constexpr int32_t kMaxVideosPerLevel = 100;
constexpr uint32_t kMaxFrameDelayMicroseconds = 1'000'000;

struct SimulationCommandLine {
    std::filesystem::path dataDir;
    std::optional<uint32_t> seed;
    uint32_t frameDelayMicroseconds = 0;
    std::optional<std::filesystem::path> remoteSettingsFile;  // --remote-settings FILE
    std::optional<std::filesystem::path> analyticsFile;       // --analytics-out FILE
    bool verbose = false;   // --verbose: the game's diagnostic log on standard error
    bool showHelp = false;  // --help: print SimulationUsage() and nothing else
    SimulationOptions options;
};

// Parses `--data-dir DIR --levels N [--seed S] [--hints K] [--videos K] [--mistakes] [--frame-delay-us U]
// [--remote-settings FILE] [--analytics-out FILE] [--play-by drag|tap|keys] [--verbose]`; on a bad command
// line gives none and sets `error` (one line per problem).
std::optional<SimulationCommandLine> ParseSimulationCommandLine(int argc, const char* const* argv, std::string& error);

std::string SimulationUsage();

}  // namespace wordfill
