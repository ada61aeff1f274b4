#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wordfill {

// Letters are Unicode characters kept as UTF-8; these helpers count, split and upper-case by
// character, never by byte. Malformed bytes count as one character each so nothing is lost.

// The number of characters of a text.
size_t Utf8Length(std::string_view text);

// The characters of a text, each as its own UTF-8 text.
std::vector<std::string> Utf8Characters(std::string_view text);

// Upper case for Latin (with Latin-1 and Latin Extended-A letters), Greek and Cyrillic; other
// characters are kept as they are.
std::string Utf8ToUpper(std::string_view text);

}  // namespace wordfill
