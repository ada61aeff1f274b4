#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ParseNumber.h"

namespace wordfill {

// One option of a program's command line. The game and both tools describe theirs as a table of
// these, so that every program follows one rule: `--help`/`-h` shows the usage; an unknown word, a
// missing value and an option given twice are refused. Adding an option is one row.
struct CommandLineOption {
    std::string name;       // "--levels"
    std::string valueName;  // "N"; empty for a switch that takes no value
    std::string help;       // its text in the usage; '\n' continues it on a new line
    // Takes the value (the empty text for a switch) and gives the problem, or the empty text.
    std::function<std::string(const std::string& value)> apply;
};

struct CommandLineParse {
    bool help = false;                // --help or -h was given: show the usage, nothing else
    std::vector<std::string> errors;  // one line each, in the order of the words
    std::set<std::string> given;      // every option that appeared, its value good or not

    bool Given(std::string_view name) const { return given.count(std::string(name)) > 0; }
};

// `arguments` without the program name.
CommandLineParse ParseCommandLineWith(const std::vector<CommandLineOption>& table,
                                      const std::vector<std::string>& arguments);

// "usage: SYNOPSIS", one line per option of the table (and --help), then `footer`.
std::string CommandLineUsage(std::string_view synopsis, const std::vector<CommandLineOption>& table,
                             std::string_view footer);

// The same arguments as main gets them: without argv[0].
std::vector<std::string> ArgumentsOf(int argc, const char* const* argv);

// A row's `apply` for a switch.
inline std::function<std::string(const std::string&)> SetsFlag(bool& flag) {
    return [&flag](const std::string&) {
        flag = true;
        return std::string();
    };
}

// A row's `apply` for a text that may not be empty (a file or folder name).
template <typename Target>
std::function<std::string(const std::string&)> TakesText(Target& target, std::string what) {
    return [&target, what = std::move(what)](const std::string& value) {
        if (value.empty()) return "expected " + what + ", got an empty word";
        target = value;
        return std::string();
    };
}

// A row's `apply` for a whole number from `lowest` to `highest`: each count has an upper bound, so
// that a run always ends.
template <typename Number, typename Target>
std::function<std::string(const std::string&)> TakesWholeNumber(Target& target, Number lowest,
                                                                Number highest) {
    return [&target, lowest, highest](const std::string& value) {
        Number number{};
        if (!ParseNumber(std::string_view(value), number) || number < lowest || number > highest) {
            return "expected a whole number from " + std::to_string(lowest) + " to " +
                   std::to_string(highest) + ", got '" + value + "'";
        }
        target = number;
        return std::string();
    };
}

}  // namespace wordfill
