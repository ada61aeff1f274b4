// Any bytes through the UTF-8 helpers: nothing is lost, and counting, splitting and upper-casing
// agree with each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto characters = wordfill::Utf8Characters(text);
    if (characters.size() != wordfill::Utf8Length(text)) std::abort();
    std::string joined;
    for (const auto& character : characters) {
        if (character.empty()) std::abort();
        joined += character;
    }
    if (joined != text) std::abort();
    // Upper-casing works character by character, so it keeps the number of characters.
    const std::string upper = wordfill::Utf8ToUpper(text);
    if (wordfill::Utf8Length(upper) != characters.size()) std::abort();
    if (wordfill::Utf8ToUpper(upper) != upper) std::abort();
    return 0;
}
