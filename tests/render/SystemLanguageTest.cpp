/*
 * Checks the mapping from language codes to numbers against a table.
 */
#include <gtest/gtest.h>

#include "engine/sdl/SystemLanguage.h"

namespace wordfill {
namespace {

TEST(SystemLanguageTest, MapsIsoCodesToThePlatformNumbers) {
    // Case and a region after "-" or "_" make no difference. Unknown codes, empty text and whole
    // words such as "english" all give 42.
    const std::vector<std::pair<const char*, int32_t>> cases = {
        {"nl", 9},  {"en", 10},    {"fr", 14},    {"de", 15}, {"el", 16}, {"he", 17},      {"hu", 18},
        {"is", 19}, {"id", 20},    {"it", 21},    {"pl", 27}, {"pt", 28}, {"ru", 30},      {"es", 34},
        {"EN", 10}, {"pt-BR", 28}, {"ru_RU", 30}, {"xx", 42}, {"", 42},   {"english", 42},
    };
    for (const auto& [code, number] : cases) EXPECT_EQ(SystemLanguageFromIsoCode(code), number) << code;
}

}  // namespace
}  // namespace wordfill
