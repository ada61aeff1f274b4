/*
 * Describes catalogue levels as one-line JSON records and reads the command line that chooses
 * which numbers to preview. A single option table, built around an options struct, serves both the
 * parser and the usage text, so the two cannot list different flags. Parsing ends in one of three
 * ways: help, a checked range, or no value with the problems joined in `error`.
 */
#include "app/LevelPreview.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "app/CommandLine.h"

namespace wordfill {
// The level is recognised by its address, so it must be the very object the helper's lists hold; a
// copy of a medium or hard level would come out as "fixed".
std::string LevelSource(const LevelHelper& helper, const Level& level) {
    for (const auto& medium : helper.mediumLevels) {
        if (medium.get() == &level) return "medium";
    }
    for (const auto& hard : helper.hardLevels) {
        if (hard.get() == &level) return "hard";
    }
    return "fixed";
}

std::string LevelPreviewLine(const LevelHelper& helper, const Level& level) {
    std::string prepare;
    for (const auto& letter : level.randomSequenceOfLettersInPrepare) prepare += letter;
    // ordered_json keeps the keys in the order written here, and dump() without an indent keeps
    // the record on one line.
    nlohmann::ordered_json line = {
        {"number", level.Number},
        {"levelId", level.LevelId},
        {"source", LevelSource(helper, level)},
        {"boardSize", static_cast<int32_t>(level.BoardSize)},
        {"words", level.puzzleWords},
        {"pattern", level.unvisibles},
        {"prepare", prepare},
        {"lineMultiplier", level.LineMultiplier},
        {"multiplierMode", static_cast<int32_t>(level.MultiplierMode)},
    };
    return line.dump();
}

namespace {

std::vector<CommandLineOption> LevelPreviewTable(LevelPreviewOptions& options) {
    return {
        {"--from", "A", "the first level number (needed), from 1",
         TakesWholeNumber<int32_t>(options.from, 1, INT32_MAX)},
        {"--to", "B", "the last level number (needed), at most " + std::to_string(kMaxLevelsPerPreview) +
                          " levels a run",
         TakesWholeNumber<int32_t>(options.to, 1, INT32_MAX)},
        {"--seed", "S", "fixed random sources: the same levels on every run (0 to 4294967295)",
         TakesWholeNumber<uint32_t>(options.seed, 0, UINT32_MAX)},
        {"--verbose", "", "print the catalogue's diagnostic log on standard error", SetsFlag(options.verbose)},
    };
}

}  // namespace

std::optional<LevelPreviewOptions> ParseLevelPreviewOptions(int argc, const char* const* argv,
                                                            std::string& error) {
    LevelPreviewOptions options;
    const CommandLineParse parse = ParseCommandLineWith(LevelPreviewTable(options), ArgumentsOf(argc, argv));
    // Help is looked at before the errors, so a bad number beside --help is not reported.
    if (parse.help) {
        options.showHelp = true;
        return options;
    }
    std::vector<std::string> errors = parse.errors;
    // The range checks wait for a clean parse, so one bad word does not bring follow-up
    // complaints.
    if (errors.empty()) {
        if (!parse.Given("--from") || !parse.Given("--to")) {
            errors.push_back("both --from and --to are needed");
        } else if (options.to < options.from) {
            errors.push_back("levels count from 1 and --to must not be below --from");
        } else if (int64_t(options.to) - int64_t(options.from) >= kMaxLevelsPerPreview) {
            // Both ends count: 1 to 100000 differ by 99999 and pass; 1 to 100001 differ by 100000
            // and are refused as 100001 levels.
            errors.push_back("at most " + std::to_string(kMaxLevelsPerPreview) + " levels a run; asked for " +
                             std::to_string(int64_t(options.to) - int64_t(options.from) + 1));
        }
    }
    if (errors.empty()) return options;
    error.clear();
    for (const auto& e : errors) error += (error.empty() ? "" : "\n") + e;
    return std::nullopt;
}

std::string LevelPreviewUsage() {
    LevelPreviewOptions unused;
    return CommandLineUsage("wordfill-levels --from A --to B [options]", LevelPreviewTable(unused),
                            "The levels the catalogue hands out for each number, one JSON object per line.\n"
                            "exit status: 0 done, 2 a bad command line\n");
}

}  // namespace wordfill
