/*
 * Describes catalogue levels as JSON lines and parses the command line that chooses which levels
 * to describe. Each line carries the level's own data plus the list it came from, found by
 * searching the helper's lists.
 */
#include "app/LevelPreview.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "app/ParseNumber.h"

namespace wordfill {
// Compares addresses, not contents: the level must be the very object the helper holds. A copy of
// a hard level would be reported as "fixed", the answer for whatever is in neither list.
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
    // An ordered object keeps the keys in the order written here, so that lines of different
    // levels compare easily.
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

std::optional<LevelPreviewOptions> ParseLevelPreviewOptions(int argc, const char* const* argv,
                                                            std::string& error) {
    // Options come in flag and value pairs, and a repeated flag overrides the earlier one. The
    // value is taken before the flag is recognised, so an unknown flag at the very end is reported
    // as a missing value.
    LevelPreviewOptions options;
    bool haveFrom = false;
    bool haveTo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(flag);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (flag == "--from") {
            haveFrom = ParseNumber(value, options.from);
            if (!haveFrom) error = "--from needs a whole number, got '" + std::string(value) + "'";
        } else if (flag == "--to") {
            haveTo = ParseNumber(value, options.to);
            if (!haveTo) error = "--to needs a whole number, got '" + std::string(value) + "'";
        } else if (flag == "--seed") {
            uint32_t seed = 0;
            // An unsigned parse takes no minus sign, so "-1" is refused rather than wrapped round.
            if (!ParseNumber(value, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, got '" + std::string(value) + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else {
            error = "unknown option " + std::string(flag);
            return std::nullopt;
        }
        if (!error.empty()) return std::nullopt;
    }
    if (!haveFrom || !haveTo) {
        error = "both --from and --to are needed";
        return std::nullopt;
    }
    if (options.from < 1 || options.to < options.from) {
        error = "levels count from 1 and --to must not be below --from";
        return std::nullopt;
    }
    // The difference is one less than the number of levels: 1 to 100000 gives 99999 and passes, 1
    // to 100001 gives 100000 and is refused as 100001 levels.
    if (int64_t(options.to) - int64_t(options.from) >= kMaxLevelsPerPreview) {
        error = "at most " + std::to_string(kMaxLevelsPerPreview) + " levels a run; asked for " +
                std::to_string(int64_t(options.to) - int64_t(options.from) + 1);
        return std::nullopt;
    }
    return options;
}

}  // namespace wordfill
