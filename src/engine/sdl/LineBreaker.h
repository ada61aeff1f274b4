#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wordfill {

// What becomes of a word wider than the width on its own: a line to itself (Keep), or cut between
// letters over as many lines as it needs, each piece but the last ending in a hyphen (Cut).
enum class LongWords { Keep, Cut };

// Splits UTF-8 text into lines: at every '\n', and, when maxWidth > 0, between words so that no
// line is wider than maxWidth as `measure` reports it. Spaces at a break are dropped.
std::vector<std::string> BreakLines(std::string_view text, int maxWidth,
                                    const std::function<int(const std::string&)>& measure,
                                    LongWords longWords = LongWords::Keep);

}  // namespace wordfill
