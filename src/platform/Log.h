#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wordfill {

// The diagnostic log: plain text lines, nothing depends on them.
void Log(std::string_view line);

// Replaces where log lines go (stderr by default); an empty sink restores the default.
using LogSink = std::function<void(std::string_view)>;
void SetLogSink(LogSink sink);

}  // namespace wordfill
