#include "app/SimulationCommandLine.h"

#include <string_view>

#include "app/ParseNumber.h"

namespace wordfill {

std::optional<SimulationCommandLine> ParseSimulationCommandLine(int argc, const char* const* argv,
                                                                std::string& error) {
    SimulationCommandLine line;
    bool haveLevels = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--mistakes") {
            line.options.mistakes = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(flag);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (flag == "--data-dir") {
            line.dataDir = std::string(value);
        } else if (flag == "--levels") {
            if (!ParseNumber(value, line.options.levels) || line.options.levels < 0) {
                error = "--levels needs a whole number of 0 or more, got '" + std::string(value) + "'";
                return std::nullopt;
            }
            haveLevels = true;
        } else if (flag == "--seed") {
            uint32_t seed = 0;
            if (!ParseNumber(value, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, got '" + std::string(value) + "'";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (flag == "--frame-delay-us") {
            if (!ParseNumber(value, line.frameDelayMicroseconds) || line.frameDelayMicroseconds > 1'000'000) {
                error = "--frame-delay-us needs a whole number of microseconds from 0 to 1000000, got '" +
                        std::string(value) + "'";
                return std::nullopt;
            }
        } else if (flag == "--hints") {
            if (!ParseNumber(value, line.options.hintsPerLevel) || line.options.hintsPerLevel < 0) {
                error = "--hints needs a whole number of 0 or more, got '" + std::string(value) + "'";
                return std::nullopt;
            }
        } else if (flag == "--videos") {
            if (!ParseNumber(value, line.options.videosPerLevel) || line.options.videosPerLevel < 0) {
                error = "--videos needs a whole number of 0 or more, got '" + std::string(value) + "'";
                return std::nullopt;
            }
        } else if (flag == "--play-by") {
            if (value == "drag") {
                line.options.playBy = PlayBy::Drag;
            } else if (value == "tap") {
                line.options.playBy = PlayBy::Tap;
            } else {
                error = "--play-by needs drag or tap, got '" + std::string(value) + "'";
                return std::nullopt;
            }
        } else if (flag == "--remote-settings" || flag == "--analytics-out") {
            if (value.empty()) {
                error = std::string(flag) + " needs a file name";
                return std::nullopt;
            }
            (flag == "--remote-settings" ? line.remoteSettingsFile : line.analyticsFile) = std::string(value);
        } else {
            error = "unknown option " + std::string(flag);
            return std::nullopt;
        }
    }
    if (line.dataDir.empty()) {
        error = "--data-dir is needed: the folder where the game's store lives";
        return std::nullopt;
    }
    if (!haveLevels) {
        error = "--levels is needed";
        return std::nullopt;
    }
    return line;
}

}  // namespace wordfill
