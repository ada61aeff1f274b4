#pragma once

#include <string_view>

#include "platform/Log.h"

namespace wordfill::bench {

// Keeps the game's log lines out of the measurements while it lives.
struct QuietLog {
    QuietLog() { SetLogSink([](std::string_view) {}); }
    ~QuietLog() { SetLogSink({}); }
};

}  // namespace wordfill::bench
