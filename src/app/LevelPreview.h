#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "levels/Level.h"
#include "levels/LevelHelper.h"

namespace wordfill {

// Where the catalogue took a level from: "fixed", "medium" or "hard".
std::string LevelSource(const LevelHelper& helper, const Level& level);

// One line of the level preview: the level as a JSON object.
std::string LevelPreviewLine(const LevelHelper& helper, const Level& level);

// One run previews at most this many levels: beyond it a range is a typo, not a designer's question.
constexpr int32_t kMaxLevelsPerPreview = 100000;

struct LevelPreviewOptions {
    int32_t from = 1;
    int32_t to = 1;
    std::optional<uint32_t> seed;
    bool verbose = false;   // --verbose: the catalogue's diagnostic log on standard error
    bool showHelp = false;  // --help: print LevelPreviewUsage() and nothing else
};

// Parses `--from A --to B [--seed S] [--verbose]`; on a bad command line (or a range of more than
// kMaxLevelsPerPreview levels) gives none and sets `error` (one line per problem).
std::optional<LevelPreviewOptions> ParseLevelPreviewOptions(int argc, const char* const* argv, std::string& error);

std::string LevelPreviewUsage();

}  // namespace wordfill
