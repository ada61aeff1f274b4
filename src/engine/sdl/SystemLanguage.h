#pragma once

#include <cstdint>
#include <string_view>

namespace wordfill {

// The platform's system-language number for an ISO 639-1 language code ("en", "ru", "pt-BR"
// reads as "pt"). Unknown codes give the number of an unknown language (42).
int32_t SystemLanguageFromIsoCode(std::string_view isoCode);

constexpr int32_t kSystemLanguageEnglish = 10;
constexpr int32_t kSystemLanguageUnknown = 42;

}  // namespace wordfill
