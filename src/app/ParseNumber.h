#pragma once

#include <charconv>
#include <string_view>

namespace wordfill {

// A whole command-line word as a number: no sign prefix other than '-', no trailing characters.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [pointer, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && pointer == end;
}

}  // namespace wordfill
