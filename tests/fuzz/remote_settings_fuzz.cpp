// Any bytes as a remote-settings file: refused or accepted, never a crash, and what is accepted
// keeps the limits the game relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "services/FileRemoteSettings.h"

namespace {
void CheckLimits(const nlohmann::json& value, int depth) {
    using wordfill::FileRemoteSettings;
    if (value.is_structured() && depth > FileRemoteSettings::kMaxDepth) std::abort();
    if (value.is_string() && value.get_ref<const std::string&>().size() > FileRemoteSettings::kMaxTextBytes) {
        std::abort();
    }
    if (value.is_number_integer()) {
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                              : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) std::abort();
    }
    if (value.is_structured()) {
        for (const auto& child : value) CheckLimits(child, depth + 1);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    nlohmann::json parsed;
    const auto refusal = wordfill::FileRemoteSettings::Refusal(content, parsed);
    if (refusal) return 0;
    if (!parsed.is_object() || content.size() > wordfill::FileRemoteSettings::kMaxFileBytes) std::abort();
    CheckLimits(parsed, 1);
    // What the game does with it: dumping for a log never throws on accepted input.
    (void)parsed.dump();
    return 0;
}
