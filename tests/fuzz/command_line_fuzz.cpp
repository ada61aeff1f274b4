// Any bytes as command lines (split at NUL bytes into arguments) for the game, its --device
// screens, wordfill-sim and wordfill-levels: no parser crashes, and whatever a parser accepts is
// in range and is exactly the number that was written, never a value that overflowed.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/LevelPreview.h"
#include "app/SimulationCommandLine.h"

namespace {

// The whole text as a number, read another way; false when it is not one or is out of range.
bool WholeNumber(const std::string& text, long long& value) {
    if (text.empty() || text[0] == ' ' || text[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end == text.c_str() + text.size();
}

void ExpectWhole(const std::string& text, long long accepted) {
    long long value = 0;
    if (!WholeNumber(text, value) || value != accepted) std::abort();
}

void CheckDevice(const wordfill::DeviceSpec& spec) {
    if (spec.widthPixels < 16 || spec.widthPixels > 8192 || spec.heightPixels < 16 || spec.heightPixels > 8192 ||
        !std::isfinite(spec.dpi) || spec.dpi < 50.0f || spec.dpi > 1000.0f)
        std::abort();
}

// Walks an accepted command line as its parser did: `valueless` flags stand alone, every other
// flag takes the next argument; `check` sees each flag with its value.
template <typename Check>
void Walk(const std::vector<std::string>& arguments, const std::vector<std::string>& valueless, Check check) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        bool alone = false;
        for (const auto& flag : valueless) alone = alone || arguments[i] == flag;
        if (alone) continue;
        if (i + 1 >= arguments.size()) std::abort();  // accepted a flag without its value
        check(arguments[i], arguments[i + 1]);
        ++i;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    if (!current.empty() || arguments.empty()) arguments.push_back(current);

    for (const auto& argument : arguments) {
        std::string error;
        if (const auto spec = wordfill::ParseDeviceSpec(argument, error)) {
            CheckDevice(*spec);
        } else if (error.empty()) {
            std::abort();
        }
    }

    const auto game = wordfill::ParseCommandLine(arguments);
    if (game.errors.empty() && !game.options.showHelp) {
        const wordfill::AppOptions& options = game.options;
        if (options.screenshotPath.has_value() != options.screenshotAtSeconds.has_value()) std::abort();
        if (options.device) CheckDevice(*options.device);
        if (options.seed) {
            // An option is taken once; a second --seed is refused.
            std::string last;
            int seeds = 0;
            Walk(arguments, {"--log-fps", "--autoplay", "--exit-after-first-frame"},
                 [&](const std::string& flag, const std::string& value) {
                     if (flag == "--seed") {
                         last = value;
                         ++seeds;
                     }
                 });
            if (seeds != 1) std::abort();
            ExpectWhole(last, (long long)*options.seed);
        }
        if (options.screenshotAtSeconds &&
            (!std::isfinite(*options.screenshotAtSeconds) || *options.screenshotAtSeconds < 0 ||
             *options.screenshotAtSeconds > 3600))
            std::abort();
    }

    std::vector<const char*> argv;
    for (const auto& argument : arguments) argv.push_back(argument.c_str());

    std::vector<const char*> simArgv = {"wordfill-sim"};
    simArgv.insert(simArgv.end(), argv.begin(), argv.end());
    std::string simError;
    const auto sim = wordfill::ParseSimulationCommandLine(int(simArgv.size()), simArgv.data(), simError);
    if (sim && !sim->showHelp) {
        if (sim->options.levels > wordfill::kMaxSimulatedLevels ||
            sim->options.hintsPerLevel > wordfill::kMaxHintsPerLevel ||
            sim->options.videosPerLevel < 0 || sim->options.videosPerLevel > wordfill::kMaxVideosPerLevel)
            std::abort();
        if (sim->dataDir.empty() || sim->options.levels < 0 || sim->options.hintsPerLevel < 0) std::abort();
        std::string levels, hints, seed;
        Walk(arguments, {"--mistakes", "--verbose"}, [&](const std::string& flag, const std::string& value) {
            if (flag == "--levels") levels = value;
            if (flag == "--hints") hints = value;
            if (flag == "--seed") seed = value;
        });
        ExpectWhole(levels, sim->options.levels);
        if (!hints.empty()) ExpectWhole(hints, sim->options.hintsPerLevel);
        if (sim->seed) ExpectWhole(seed, (long long)*sim->seed);
    } else if (!sim && simError.empty()) {
        std::abort();
    }

    std::vector<const char*> levelsArgv = {"wordfill-levels"};
    levelsArgv.insert(levelsArgv.end(), argv.begin(), argv.end());
    std::string levelsError;
    const auto levels = wordfill::ParseLevelPreviewOptions(int(levelsArgv.size()), levelsArgv.data(), levelsError);
    if (levels && !levels->showHelp) {
        if (levels->from < 1 || levels->to < levels->from ||
            int64_t(levels->to) - int64_t(levels->from) >= wordfill::kMaxLevelsPerPreview)
            std::abort();
        std::string from, to;
        Walk(arguments, {"--verbose"}, [&](const std::string& flag, const std::string& value) {
            if (flag == "--from") from = value;
            if (flag == "--to") to = value;
        });
        ExpectWhole(from, levels->from);
        ExpectWhole(to, levels->to);
    } else if (!levels && levelsError.empty()) {
        std::abort();
    }
    return 0;
}
