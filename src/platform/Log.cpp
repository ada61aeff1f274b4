#include "platform/Log.h"

#include <cstdio>
#include <string>

namespace wordfill {
namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}

// Log lines quote names from outside (script taps, folders, files): their control characters are
// shown escaped, so a quoted newline cannot forge a line and an escape byte cannot drive a terminal.
// C1 controls are recognised in their UTF-8 form; everything else passes as it is.
std::string Escaped(std::string_view line) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        } else if (byte == 0xc2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(line[i + 1]) <= 0x9f) {
            const auto control = static_cast<unsigned char>(line[++i]);
            shown += "\\u00";
            shown += kHex[control >> 4];
            shown += kHex[control & 0xf];
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

bool NeedsEscaping(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7f || byte == 0xc2) return true;
    }
    return false;
}
}  // namespace

void Log(std::string_view line) {
    // Most lines hold nothing to escape and are passed on without a copy.
    std::string escaped;
    if (NeedsEscaping(line)) {
        escaped = Escaped(line);
        line = escaped;
    }
    if (Sink()) {
        Sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

}  // namespace wordfill
