/*
 * Reads a program's arguments by a table of options and lays out the usage text from the same
 * table. The parser goes through the words once, from left to right, and hands each value to its
 * row's function, which stores it or returns a problem. A mistake does not stop the walk, so one
 * run can report several.
 */
#include "app/CommandLine.h"

#include <algorithm>

namespace wordfill {
namespace {

// Names must match whole: `--seed=5` is not found and ends up as an unknown argument. The pointer
// leads into `table` and is good only as long as the table is.
const CommandLineOption* Find(const std::vector<CommandLineOption>& table, std::string_view word) {
    for (const auto& option : table) {
        if (option.name == word) return &option;
    }
    return nullptr;
}

bool IsHelp(std::string_view word) {
    return word == "--help" || word == "-h";
}

}  // namespace

CommandLineParse ParseCommandLineWith(const std::vector<CommandLineOption>& table,
                                      const std::vector<std::string>& arguments) {
    CommandLineParse parse;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (IsHelp(word)) {
            parse.help = true;
            continue;
        }
        const CommandLineOption* option = Find(table, word);
        if (!option) {
            parse.errors.push_back("unknown argument \"" + word + "\"");
            continue;
        }
        // Recorded before the value is looked at, so an option with a missing or refused value
        // still counts as given.
        const bool repeated = !parse.given.insert(option->name).second;
        std::string value;
        if (!option->valueName.empty()) {
            // An option's name where its value should be means the value was left out.
            if (i + 1 >= arguments.size() || Find(table, arguments[i + 1]) || IsHelp(arguments[i + 1])) {
                parse.errors.push_back(option->name + " needs a value (" + option->valueName + ")");
                // The next word is not consumed: in `--seed --autoplay` the first is refused and
                // the second still takes effect.
                continue;
            }
            // Taken even for a repeated option, or its value would be reported as an unknown
            // argument too.
            value = arguments[++i];
        }
        if (repeated) {
            parse.errors.push_back(option->name + " is given twice");
            // The first value stands: `--seed 1 --seed 2` keeps 1.
            continue;
        }
        if (std::string problem = option->apply(value); !problem.empty()) {
            parse.errors.push_back(option->name + ": " + problem);
        }
    }
    return parse;
}

std::string CommandLineUsage(std::string_view synopsis, const std::vector<CommandLineOption>& table,
                             std::string_view footer) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& option : table) {
        rows.emplace_back(option.name + (option.valueName.empty() ? "" : " " + option.valueName),
                          option.help);
    }
    rows.emplace_back("--help, -h", "this text");
    size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.first.size());
    std::string usage = "usage: " + std::string(synopsis) + "\n";
    for (const auto& [words, help] : rows) {
        // `width` is the longest left column, so the subtraction cannot wrap. With a width of 30
        // the help starts at column 2 + 30 + 2 = 34, the same width + 4 that indents its
        // continuation lines.
        std::string line = "  " + words + std::string(width - words.size() + 2, ' ');
        for (const char c : help) {
            line += c;
            if (c == '\n') line += std::string(width + 4, ' ');
        }
        usage += line + "\n";
    }
    return usage + std::string(footer);
}

std::vector<std::string> ArgumentsOf(int argc, const char* const* argv) {
    // With an argc of 0 the range would start past its end.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace wordfill
