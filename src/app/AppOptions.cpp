#include "app/AppOptions.h"

#include <cmath>

#include "app/ParseNumber.h"

namespace wordfill {

std::optional<DeviceSpec> ParseDeviceSpec(std::string_view text, std::string& error) {
    DeviceSpec spec;
    std::string_view rest = text;
    if (const size_t colon = rest.find(':'); colon != std::string_view::npos) {
        const std::string_view kind = rest.substr(colon + 1);
        if (kind == "android") {
            spec.platform = PlatformKind::Android;
        } else if (kind == "ios") {
            spec.platform = PlatformKind::IOS;
        } else {
            error = "unknown platform \"" + std::string(kind) + "\" (android or ios)";
            return std::nullopt;
        }
        rest = rest.substr(0, colon);
    }
    const size_t x = rest.find('x'), at = rest.find('@');
    if (x == std::string_view::npos || at == std::string_view::npos || at < x) {
        error = "expected WIDTHxHEIGHT@DPI, got \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    if (!ParseNumber(rest.substr(0, x), spec.widthPixels) ||
        !ParseNumber(rest.substr(x + 1, at - x - 1), spec.heightPixels) ||
        !ParseNumber(rest.substr(at + 1), spec.dpi)) {
        error = "expected whole pixel sizes and a dpi number in \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    // Beyond 8K a screen is a typo, and a surface that size would not fit in memory anyway.
    if (spec.widthPixels < 16 || spec.heightPixels < 16 || spec.widthPixels > 8192 ||
        spec.heightPixels > 8192) {
        error = "screen size out of range (16 to 8192 pixels a side) in \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    if (!std::isfinite(spec.dpi) || spec.dpi < 50.0f || spec.dpi > 1000.0f) {
        error = "dpi out of range (50 to 1000) in \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    return spec;
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    AppOptions& options = result.options;
    auto& errors = result.errors;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                errors.push_back(flag + " needs a value");
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (flag == "--help" || flag == "-h") {
            options.showHelp = true;
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--log-fps") {
            options.logFps = true;
        } else if (flag == "--exit-after-first-frame") {
            options.exitAfterFirstFrame = true;
        } else if (flag == "--data-dir") {
            if (auto v = value()) {
                if (v->empty()) {
                    errors.push_back("--data-dir needs a folder");
                } else {
                    options.dataDir = *v;
                }
            }
        } else if (flag == "--device") {
            if (auto v = value()) {
                std::string error;
                options.device = ParseDeviceSpec(*v, error);
                if (!options.device) errors.push_back("--device: " + error);
            }
        } else if (flag == "--screenshot") {
            if (auto v = value()) options.screenshotPath = *v;
        } else if (flag == "--at") {
            if (auto v = value()) {
                double seconds = 0;
                if (ParseNumber(std::string_view(*v), seconds) && std::isfinite(seconds) && seconds >= 0 &&
                    seconds <= 3600) {
                    options.screenshotAtSeconds = seconds;
                } else {
                    errors.push_back("--at: expected seconds from 0 to 3600, got \"" + *v + "\"");
                }
            }
        } else if (flag == "--timedemo") {
            if (auto v = value()) {
                double seconds = 0;
                if (ParseNumber(std::string_view(*v), seconds) && std::isfinite(seconds) && seconds > 0 &&
                    seconds <= 3600) {
                    options.timedemoSeconds = seconds;
                } else {
                    errors.push_back("--timedemo: expected seconds of game time above 0 and up to 3600, got \"" +
                                     *v + "\"");
                }
            }
        } else if (flag == "--window") {
            options.timedemoWindow = true;
        } else if (flag == "--plot") {
            if (auto v = value()) options.plotPath = *v;
        } else if (flag == "--input") {
            if (auto v = value()) options.inputScriptPath = *v;
        } else if (flag == "--remote-settings") {
            if (auto v = value()) options.remoteSettingsPath = *v;
        } else if (flag == "--analytics-out") {
            if (auto v = value()) options.analyticsPath = *v;
        } else if (flag == "--seed") {
            if (auto v = value()) {
                uint32_t seed = 0;
                if (ParseNumber(std::string_view(*v), seed)) {
                    options.seed = seed;
                } else {
                    errors.push_back("--seed: expected a whole number, got \"" + *v + "\"");
                }
            }
        } else {
            errors.push_back("unknown argument \"" + flag + "\"");
        }
    }
    if (options.screenshotPath && !options.screenshotAtSeconds)
        errors.push_back("--screenshot needs --at SECONDS");
    if (options.screenshotAtSeconds && !options.screenshotPath)
        errors.push_back("--at needs --screenshot FILE.png");
    // The first frame comes before any game time passes: nothing that plays over time goes with it.
    if (options.exitAfterFirstFrame) {
        if (options.screenshotPath) errors.push_back("--exit-after-first-frame cannot go with --screenshot");
        if (options.inputScriptPath) errors.push_back("--exit-after-first-frame cannot go with --input");
        if (options.autoplay) errors.push_back("--exit-after-first-frame cannot go with --autoplay");
    }
    // A timedemo is a run of its own: the bot plays from the start and every frame is timed.
    if (options.timedemoSeconds) {
        if (options.screenshotPath) errors.push_back("--timedemo cannot go with --screenshot");
        if (options.exitAfterFirstFrame) errors.push_back("--timedemo cannot go with --exit-after-first-frame");
        if (options.inputScriptPath) errors.push_back("--timedemo cannot go with --input");
    } else {
        if (options.timedemoWindow) errors.push_back("--window needs --timedemo SECONDS");
        if (options.plotPath) errors.push_back("--plot needs --timedemo SECONDS");
    }
    return result;
}

std::string UsageText() {
    return "usage: wordfill [options]\n"
           "  --data-dir DIR                  where the preference store lives (default: the platform's data "
           "folder)\n"
           "  --device WxH@DPI[:android|ios]  the screen the game sees; the window is scaled to fit the "
           "display\n"
           "  --screenshot FILE.png --at S    render offscreen up to S seconds of game time, write the PNG, "
           "exit\n"
           "  --input FILE                    replay pointer and key events: 'SECONDS down|move|up X Y' or\n"
           "                                  'SECONDS back' or 'SECONDS tap NAME', one a line, X Y in "
           "pixels\n"
           "                                  of the game's screen, NAME an active object of the scene\n"
           "  --autoplay                      the simulation bot plays (with --screenshot: any moment of "
           "play)\n"
           "  --seed S                        fixed random sources, for runs that repeat exactly\n"
           "  --remote-settings FILE          the remote settings, a JSON object (default: "
           "remote-settings.json\n"
           "                                  in the data folder); read again when it changes\n"
           "  --analytics-out FILE            where analytics events go, one JSON line each (default: "
           "analytics.jsonl\n"
           "                                  in the data folder)\n"
           "  --log-fps                       log the frame rate every few seconds\n"
           "  --exit-after-first-frame        start offscreen, render the first frame, log how long each "
           "step\n"
           "                                  of the start took and exit (no display needed, no file "
           "written)\n"
           "  --timedemo S [--window] [--plot FILE.png]\n"
           "                                  the bot plays S seconds of game time, every frame rendered "
           "(offscreen,\n"
           "                                  or in a window); prints the frame times' figures as one JSON "
           "line\n"
           "exit status: 0 done, 1 the game could not run (no window, an unreadable --input, a failed "
           "screenshot),\n"
           "2 a bad command line\n";
}

}  // namespace wordfill
