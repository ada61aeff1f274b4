#include "engine/sdl/LineBreaker.h"

#include <algorithm>

namespace wordfill {
namespace {

constexpr size_t kShortestPiece = 3;

size_t Utf8CharacterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Cuts `word` into pieces that fit maxWidth with a hyphen after each but the last; every piece
// keeps at least one letter, so a width narrower than one letter still ends. The last piece is
// left in `word` for the line to go on with.
void CutLongWord(std::string& word, int maxWidth, const std::function<int(const std::string&)>& measure,
                 std::vector<std::string>& lines) {
    while (measure(word) > maxWidth) {
        size_t end = 0;
        size_t fits = 0;
        while (end < word.size()) {
            const size_t next =
                std::min(word.size(), end + Utf8CharacterLength(static_cast<unsigned char>(word[end])));
            if (next >= word.size()) break;  // the whole rest would be one piece: it does not fit
            if (measure(word.substr(0, next) + "-") > maxWidth && fits > 0) break;
            end = next;
            fits = end;
        }
        if (fits == 0 || fits >= word.size()) return;
        // A piece of one or two letters after the hyphen reads badly: the cut moves back a
        // little, as long as the piece before keeps three letters.
        const auto lettersIn = [](std::string_view s) {
            size_t n = 0;
            for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
            return n;
        };
        while (lettersIn(std::string_view(word).substr(fits)) < kShortestPiece &&
               lettersIn(std::string_view(word).substr(0, fits)) > kShortestPiece) {
            do {
                --fits;
            } while (fits > 0 && (static_cast<unsigned char>(word[fits]) & 0xC0) == 0x80);
        }
        lines.push_back(word.substr(0, fits) + "-");
        word.erase(0, fits);
    }
}

void BreakParagraph(std::string_view paragraph, int maxWidth,
                    const std::function<int(const std::string&)>& measure, LongWords longWords,
                    std::vector<std::string>& lines) {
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
        if (i == start) break;
        std::string word(paragraph.substr(start, i - start));
        if (line.empty()) {
            if (longWords == LongWords::Cut) CutLongWord(word, maxWidth, measure, lines);
            line = std::move(word);
            continue;
        }
        std::string longer = line + " " + word;
        if (measure(longer) <= maxWidth) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            if (longWords == LongWords::Cut) CutLongWord(word, maxWidth, measure, lines);
            line = std::move(word);
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int maxWidth,
                                    const std::function<int(const std::string&)>& measure,
                                    LongWords longWords) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        BreakParagraph(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
            maxWidth, measure, longWords, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace wordfill
