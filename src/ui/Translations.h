#pragma once

#include <string>

#include "progress/SettingsHelper.h"

namespace wordfill {

// The text of a translation key in a language (Russian for this edition, English otherwise). An
// unknown key comes back as given.
std::string TranslateForLanguage(SettingsHelper::Language language, const std::string& key);

}  // namespace wordfill
