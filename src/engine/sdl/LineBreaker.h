#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wordfill {

// Splits UTF-8 text into lines: at every '\n', and, when maxWidth > 0, between words so that no
// line is wider than maxWidth as `measure` reports it. A word wider than maxWidth on its own gets
// a line to itself rather than being cut. Spaces at a break are dropped.
std::vector<std::string> BreakLines(std::string_view text, int maxWidth,
                                    const std::function<int(const std::string&)>& measure);

}  // namespace wordfill
