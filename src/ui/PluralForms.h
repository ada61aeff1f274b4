#pragma once

#include <cstdint>

#include "progress/SettingsHelper.h"

namespace wordfill {

// Which form a word takes after a number, by the language's rules: "one" (1 level), "few"
// (2 уровня, 3 poziomy) and "many" (5 уровней, 5 poziomów). Languages with two forms use "one"
// and "many"; Hungarian keeps the singular after every number, so its texts are alike.
enum class PluralForm { One, Few, Many };

PluralForm PluralFormFor(SettingsHelper::Language language, int64_t count);

}  // namespace wordfill
