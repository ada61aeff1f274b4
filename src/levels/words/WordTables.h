#pragma once

#include <string>
#include <vector>

namespace wordfill {

// The built-in word lists, all words of one length (3 to 6) in alphabetical order; empty for other
// lengths. Every call builds a new list.
std::vector<std::string> RussianWordsOfLength(int length);
std::vector<std::string> DutchWordsOfLength(int length);
std::vector<std::string> EnglishWordsOfLength(int length);

}  // namespace wordfill
