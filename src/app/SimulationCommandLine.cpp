/*
 * One table of options serves both parsing and the help text: a row holds an option's name, the
 * placeholder of its value, a description and a setter bound to a field of the
 * SimulationCommandLine passed in. Parsing runs the table over the arguments, then adds the checks
 * for the options that must be given, and hands back either the filled line or the problems joined
 * into one string. The usage text builds the same table over a line that is thrown away.
 */
#include "app/SimulationCommandLine.h"

#include <vector>

#include "app/CommandLine.h"

namespace wordfill {
namespace {

// The --play-by setter keeps a reference into `line`, so `line` must outlive the returned table.
std::vector<CommandLineOption> SimulationOptionsTable(SimulationCommandLine& line) {
    SimulationOptions& o = line.options;
    return {
        {"--data-dir", "DIR", "the folder of the game's store (needed); a killed run resumes from it",
         TakesText(line.dataDir, "a folder")},
        {"--levels", "N",
         "levels to complete in this run (needed), 0 to " + std::to_string(kMaxSimulatedLevels),
         TakesWholeNumber<int32_t>(o.levels, 0, kMaxSimulatedLevels)},
        {"--seed", "S", "fixed random sources: the same log on every run (0 to 4294967295)",
         TakesWholeNumber<uint32_t>(line.seed, 0, UINT32_MAX)},
        {"--hints", "K",
         "use up to K hints a level when coins allow, 0 to " + std::to_string(kMaxHintsPerLevel),
         TakesWholeNumber<int32_t>(o.hintsPerLevel, 0, kMaxHintsPerLevel)},
        {"--videos", "K",
         "watch up to K rewarded videos from the shop a level, 0 to " + std::to_string(kMaxVideosPerLevel),
         TakesWholeNumber<int32_t>(o.videosPerLevel, 0, kMaxVideosPerLevel)},
        {"--mistakes", "", "add refused drops and a pick-up of a placed tile each level",
         SetsFlag(o.mistakes)},
        {"--play-by", "HOW",
         "drag (the default), tap (tap to place on: a tap on each tile, then on its square) or keys\n"
         "(the keyboard alone: Tab to a tile or button, Enter)",
         [&o](const std::string& value) {
             if (value == "drag") {
                 o.playBy = PlayBy::Drag;
             } else if (value == "tap") {
                 o.playBy = PlayBy::Tap;
             } else if (value == "keys") {
                 o.playBy = PlayBy::Keys;
             } else {
                 return "expected drag, tap or keys, got '" + value + "'";
             }
             // An empty string means the value was taken. It is spelled std::string() because the
             // lambda's return type is deduced, and a plain "" would clash with the string
             // returned above.
             return std::string();
         }},
        {"--frame-delay-us", "U",
         "sleep U microseconds of real time after every frame, 0 to " +
             std::to_string(kMaxFrameDelayMicroseconds),
         TakesWholeNumber<uint32_t>(line.frameDelayMicroseconds, 0, kMaxFrameDelayMicroseconds)},
        {"--remote-settings", "FILE", "the remote settings, a JSON object (default: in the data folder)",
         TakesText(line.remoteSettingsFile, "a file name")},
        {"--analytics-out", "FILE", "where analytics events go (default: in the data folder)",
         TakesText(line.analyticsFile, "a file name")},
        {"--verbose", "", "print the game's diagnostic log on standard error", SetsFlag(line.verbose)},
    };
}

}  // namespace

std::optional<SimulationCommandLine> ParseSimulationCommandLine(int argc, const char* const* argv,
                                                                std::string& error) {
    SimulationCommandLine line;
    const CommandLineParse parse =
        ParseCommandLineWith(SimulationOptionsTable(line), ArgumentsOf(argc, argv));
    // Help wins over every problem: `--help` without --levels still gives a line, and `error`
    // stays as it was.
    if (parse.help) {
        line.showHelp = true;
        return line;
    }
    std::vector<std::string> errors = parse.errors;
    // Asks what was on the command line, not what the fields hold: `levels` starts at 1, so a
    // missing --levels would look like a wish for one level.
    if (!parse.Given("--data-dir"))
        errors.push_back("--data-dir is needed: the folder where the game's store lives");
    if (!parse.Given("--levels")) errors.push_back("--levels is needed");
    if (errors.empty()) return line;
    error.clear();
    // A line break goes before each problem but the first. The inner parentheses matter: without
    // them the first problem would be dropped, as `+ e` would belong to the "\n" branch alone.
    for (const auto& e : errors) error += (error.empty() ? "" : "\n") + e;
    return std::nullopt;
}

std::string SimulationUsage() {
    SimulationCommandLine unused;
    return CommandLineUsage(
        "wordfill-sim --data-dir DIR --levels N [options]", SimulationOptionsTable(unused),
        "The real game, headless at 1/60 s frames, played by a bot; one JSON event per line on standard\n"
        "output, the store's every key last. exit status: 0 done, 1 the progress could not be saved or the\n"
        "bot got stuck, 2 a bad command line\n");
}

}  // namespace wordfill
