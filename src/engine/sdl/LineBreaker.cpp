/*
 * Breaks text in two stages: BreakLines cuts it at newlines, and BreakParagraph fills lines
 * greedily with words from each piece. Both append to one vector, so lines keep the order of the
 * text.
 */
#include "engine/sdl/LineBreaker.h"

namespace wordfill {
namespace {

void BreakParagraph(std::string_view paragraph, int maxWidth,
                    const std::function<int(const std::string&)>& measure, std::vector<std::string>& lines) {
    // Without a width limit the paragraph is kept as it is, spaces included.
    if (maxWidth <= 0) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    size_t i = 0;
    while (i < paragraph.size()) {
        while (i < paragraph.size() && paragraph[i] == ' ') ++i;
        const size_t start = i;
        while (i < paragraph.size() && paragraph[i] != ' ') ++i;
        // Only trailing spaces were left, so there is no further word.
        if (i == start) break;
        const std::string word(paragraph.substr(start, i - start));
        if (line.empty()) {
            line = word;
            continue;
        }
        std::string longer = line + " " + word;
        // With a width of 5 and one unit per character, "aa bb cc" gives "aa bb" (exactly 5 fits)
        // and then "cc".
        if (measure(longer) <= maxWidth) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    // Also runs for an empty paragraph, so a blank line is kept: "a\n\nb" gives "a", "" and "b".
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int maxWidth,
                                    const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        BreakParagraph(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
            maxWidth, measure, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace wordfill
