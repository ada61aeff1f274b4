#pragma once

#include <string>
#include <string_view>

#include "progress/SettingsHelper.h"

namespace wordfill {

// Capitals as a reader of the language writes them, for labels shown in upper case. Beyond the
// letter-by-letter capitals of Utf8ToUpper:
// - Greek drops the accent (tonos) in capitals, keeps the dialytika, and puts a dialytika on an
//   iota or upsilon after an accented vowel so that the pair still reads as two sounds
//   ("Μάιος" → "ΜΑΪΟΣ"); the one-letter word "ή" keeps its accent ("Ή"); both sigmas become "Σ";
// - German writes "ß" as "SS".
// Every other language (English, Dutch, Portuguese, Polish, Hungarian, Russian, ...) needs nothing
// beyond the letter capitals. Malformed bytes are kept as they are.
std::string UpperCaseFor(SettingsHelper::Language language, std::string_view text);

}  // namespace wordfill
