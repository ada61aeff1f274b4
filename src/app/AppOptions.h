#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DeviceInfo.h"

namespace wordfill {

// A screen the game is made to see: `--device WxH@DPI[:android|ios]`.
struct DeviceSpec {
    int32_t widthPixels = 0;
    int32_t heightPixels = 0;
    float dpi = 0.0f;
    PlatformKind platform = PlatformKind::Android;

    bool operator==(const DeviceSpec&) const = default;
};

// Parses "1080x1920@420", "1536x2048@264:ios"; explains what is wrong in `error` otherwise.
std::optional<DeviceSpec> ParseDeviceSpec(std::string_view text, std::string& error);

// What the command line of `wordfill` asks for.
struct AppOptions {
    std::optional<std::string> dataDir;          // --data-dir DIR
    std::optional<DeviceSpec> device;            // --device WxH@DPI[:android|ios]
    std::optional<std::string> screenshotPath;   // --screenshot FILE.png (needs --at)
    std::optional<double> screenshotAtSeconds;   // --at SECONDS
    std::optional<std::string> inputScriptPath;  // --input FILE
    std::optional<uint32_t> seed;                // --seed S: fixed random sources
    std::optional<std::string> remoteSettingsPath;  // --remote-settings FILE
    std::optional<std::string> analyticsPath;       // --analytics-out FILE
    std::optional<double> timedemoSeconds;       // --timedemo SECONDS: the bot plays, every frame timed
    std::optional<std::string> plotPath;         // --plot FILE.png: the timedemo's frame times drawn
    bool timedemoWindow = false;                 // --window: the timedemo in a real window
    bool autoplay = false;                       // --autoplay: the simulation bot plays
    bool logFps = false;                         // --log-fps: a frame-rate line every few seconds
    bool exitAfterFirstFrame = false;            // --exit-after-first-frame: start-up time, offscreen
    std::optional<std::string> firstFramePath;   // --first-frame-png FILE.png: that frame written
    bool showHelp = false;                       // --help

    // A run that opens no window; every offscreen mode belongs here.
    bool RunsOffscreen() const {
        return screenshotPath.has_value() || exitAfterFirstFrame || (timedemoSeconds.has_value() && !timedemoWindow);
    }
    // A run made to picture or measure the game rather than to play it: it plays on a fresh
    // temporary data folder, removed at exit, unless --data-dir names one, so that it repeats and
    // never touches the player's save. Every offscreen run, and any such mode shown in a window.
    bool KeepsOffThePlayersSave() const { return RunsOffscreen() || timedemoSeconds.has_value(); }
};

struct CommandLineResult {
    AppOptions options;
    // One line per problem; the app prints them with the usage and stops.
    std::vector<std::string> errors;
};

// `arguments` without the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace wordfill
