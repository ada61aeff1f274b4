/*
 * Turns a language tag into the platform's number: the part before the first '-' or '_' is
 * lowercased and looked up in a fixed table, and a code not listed there gives
 * kSystemLanguageUnknown.
 */
#include "engine/sdl/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace wordfill {

// 41 entries cover the numbers 0 to 39, because "no" and "nb" both give 26.
int32_t SystemLanguageFromIsoCode(std::string_view isoCode) {
    // The platform numbers languages in English alphabetical order of their names.
    static constexpr std::array<std::pair<std::string_view, int32_t>, 41> kCodes = {{
        {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},
        {"cs", 7},  {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13},
        {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17}, {"hu", 18}, {"is", 19}, {"id", 20},
        {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26},
        {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sk", 32}, {"sl", 33},
        {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
    }};
    std::string language;
    // "PT_br" is cut to "pt" and gives 28; "-US" leaves nothing, matches no entry and gives 42.
    for (char c : isoCode) {
        if (c == '-' || c == '_') break;
        language.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    for (const auto& [code, number] : kCodes) {
        if (code == language) return number;
    }
    return kSystemLanguageUnknown;
}

}  // namespace wordfill
