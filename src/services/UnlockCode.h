#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wordfill::UnlockCode {

// The build's three-digit code (100-999) that the remote setting "CheatOn" must equal to unlock
// the diagnostic label; none when the build has no valid code. The code is never logged.
std::optional<int32_t> FromBuild();
std::optional<int32_t> Parse(const std::string& setting);

}  // namespace wordfill::UnlockCode
