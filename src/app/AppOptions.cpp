/*
 * Turns the words of the command line into an AppOptions, with one text per mistake. A table built
 * over the options object gives each option a name, a help text and a function that checks the
 * value and stores it. ParseCommandLineWith walks the words and calls those functions, so the
 * options are filled while it runs; ParseCommandLine then adds the rules that involve two options,
 * which no single row can see. The usage text comes from the same table, so an option and its help
 * stay together. ParseDeviceSpec stands apart from the table and does the splitting for its
 * --device row.
 */
#include "app/AppOptions.h"

#include <cmath>

#include "app/CommandLine.h"
#include "app/ParseNumber.h"

namespace wordfill {

// Cuts the text from the back: first the platform after the colon, then the size and the dpi
// around 'x' and '@'. `error` is written only on a refusal, and each refusal writes it; the
// --device row relies on that, since it takes an empty text for success.
std::optional<DeviceSpec> ParseDeviceSpec(std::string_view text, std::string& error) {
    DeviceSpec spec;
    std::string_view rest = text;
    // The suffix has to go first, or "264:ios" would be read as the dpi. Without a colon the
    // platform keeps its default, Android; a colon with nothing after it is refused as an unknown
    // platform.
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
    // For "1080x1920@420", x is 4 and at is 9, so the three parts are the 4 characters before x,
    // the 9 - 4 - 1 = 4 characters from position 5, and the rest from position 10.
    const size_t x = rest.find('x'), at = rest.find('@');
    // The order matters as well as the presence: with '@' before 'x' the unsigned length at - x -
    // 1 below would wrap round to a huge number.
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
    // The isfinite test is there for NaN, which compares false with both limits and would
    // otherwise pass as in range. Both limits themselves are accepted.
    if (!std::isfinite(spec.dpi) || spec.dpi < 50.0f || spec.dpi > 1000.0f) {
        error = "dpi out of range (50 to 1000) in \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    return spec;
}

namespace {

// The game's options; `options` is what the rows fill in.
std::vector<CommandLineOption> GameOptions(AppOptions& o) {
    // The rows hold references into `o`, so the table may be used only while that object lives. A
    // row's function writes its field only once the value has passed, except --device, which
    // assigns an empty optional on a refusal.
    return {
        {"--data-dir", "DIR",
         "where the preference store lives (default: the platform's data folder in a\n"
         "window; a fresh temporary folder, removed at exit, for an offscreen run)",
         TakesText(o.dataDir, "a folder")},
        {"--device", "WxH@DPI[:android|ios]",
         "the screen the game sees; the window is scaled to fit the display",
         [&o](const std::string& value) {
             // The parser's message doubles as the row's result: it stays empty when the spec is
             // good, and that is what tells the caller the value was taken.
             std::string error;
             o.device = ParseDeviceSpec(value, error);
             return error;
         }},
        {"--screenshot", "FILE.png", "render offscreen up to --at seconds of game time, write the PNG, exit",
         TakesText(o.screenshotPath, "a file name")},
        {"--at", "SECONDS", "the game time of --screenshot, 0 to 3600",
         [&o](const std::string& value) {
             double seconds = 0;
             // Zero is allowed here, unlike for --timedemo. NaN would slip through both
             // comparisons, hence the isfinite test.
             if (!ParseNumber(std::string_view(value), seconds) || !std::isfinite(seconds) || seconds < 0 ||
                 seconds > 3600)
                 return "expected seconds from 0 to 3600, got '" + value + "'";
             o.screenshotAtSeconds = seconds;
             return std::string();
         }},
        {"--input", "FILE",
         "replay pointer and key events: 'SECONDS down|move|up X Y' or\n"
         "'SECONDS back', 'SECONDS tap NAME' or 'SECONDS key KEY', one a line, X Y in pixels\n"
         "of the game's screen, NAME an active object of the scene",
         TakesText(o.inputScriptPath, "a file name")},
        {"--autoplay", "", "the simulation bot plays (with --screenshot: any moment of play)",
         SetsFlag(o.autoplay)},
        {"--seed", "S", "fixed random sources, for runs that repeat exactly (0 to 4294967295)",
         TakesWholeNumber<uint32_t>(o.seed, 0, UINT32_MAX)},
        {"--remote-settings", "FILE",
         "the remote settings, a JSON object (default: remote-settings.json\n"
         "in the data folder); read again when it changes",
         TakesText(o.remoteSettingsPath, "a file name")},
        {"--analytics-out", "FILE",
         "where analytics events go, one JSON line each (default: analytics.jsonl\n"
         "in the data folder)",
         TakesText(o.analyticsPath, "a file name")},
        {"--log-fps", "", "log the frame rate every few seconds", SetsFlag(o.logFps)},
        {"--exit-after-first-frame", "",
         "start offscreen, render the first frame, log how long each step\n"
         "of the start took and exit (no display needed, no file written\n"
         "but --first-frame-png's)",
         SetsFlag(o.exitAfterFirstFrame)},
        {"--first-frame-png", "FILE.png", "with --exit-after-first-frame: that frame written as a PNG",
         TakesText(o.firstFramePath, "a file name")},
        {"--timedemo", "SECONDS", "the bot plays SECONDS of game time (above 0, up to 3600), every frame\n"
                                  "rendered; the last line printed is the frame times' figures as JSON",
         [&o](const std::string& value) {
             double seconds = 0;
             // Zero is refused because a timedemo of no length would have no play to time; 0.5 and
             // 3600 both pass.
             if (!ParseNumber(std::string_view(value), seconds) || !std::isfinite(seconds) || seconds <= 0 ||
                 seconds > 3600)
                 return "expected seconds of game time above 0 and up to 3600, got '" + value + "'";
             o.timedemoSeconds = seconds;
             return std::string();
         }},
        {"--window", "", "the timedemo in a real window instead of offscreen", SetsFlag(o.timedemoWindow)},
        {"--plot", "FILE.png", "the timedemo's frame times drawn as a graph", TakesText(o.plotPath, "a file name")},
    };
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    AppOptions& options = result.options;
    // Must come before the checks below, as it fills `options` and collects the names they ask
    // about. The table is a temporary that is gone after this line, while the values it stored
    // stay in `result`.
    const CommandLineParse parse = ParseCommandLineWith(GameOptions(options), arguments);
    options.showHelp = parse.help;
    auto errors = parse.errors;
    // Each pair is checked only when neither half was refused already: one mistake, one line.
    if (parse.Given("--screenshot") != parse.Given("--at")) {
        // Given also counts an option whose value was refused, so `--screenshot a.png --at abc`
        // adds nothing here and reports just the bad number.
        errors.push_back(parse.Given("--screenshot") ? "--screenshot needs --at SECONDS"
                                                     : "--at needs --screenshot FILE.png");
    }
    // The first frame comes before any game time passes: nothing that plays over time goes with it.
    if (options.exitAfterFirstFrame) {
        // --timedemo is missing from this list because its own check below already names
        // --exit-after-first-frame; listing it in both places would report one clash twice.
        for (const char* other : {"--screenshot", "--input", "--autoplay"}) {
            if (parse.Given(other)) errors.push_back(std::string("--exit-after-first-frame cannot go with ") + other);
        }
    } else if (parse.Given("--first-frame-png")) {
        errors.push_back("--first-frame-png needs --exit-after-first-frame");
    }
    // A timedemo is a run of its own: the bot plays from the start and every frame is timed.
    if (parse.Given("--timedemo")) {
        // --autoplay is not in the list, so giving it along with --timedemo is accepted.
        for (const char* other : {"--screenshot", "--exit-after-first-frame", "--input"}) {
            if (parse.Given(other)) errors.push_back(std::string("--timedemo cannot go with ") + other);
        }
    } else {
        if (parse.Given("--window")) errors.push_back("--window needs --timedemo SECONDS");
        if (parse.Given("--plot")) errors.push_back("--plot needs --timedemo SECONDS");
    }
    // The problems with single words come first, then those of combinations. The options are
    // returned even when there are errors, filled with whatever was accepted, so a caller has to
    // look at `errors` before using them.
    result.errors = std::move(errors);
    return result;
}

std::string UsageText() {
    AppOptions unused;
    // The rows need an object to refer to, though none of their functions is called when the usage
    // is written.
    return CommandLineUsage("wordfill [options]", GameOptions(unused),
                            "exit status: 0 done, 1 the game could not run (no display for a window, an "
                            "unreadable --input,\na failed screenshot), 2 a bad command line\n");
}

}  // namespace wordfill
