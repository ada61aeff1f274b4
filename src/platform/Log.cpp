#include "platform/Log.h"

#include <cstdio>

namespace wordfill {
namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
}  // namespace

void Log(std::string_view line) {
    if (Sink()) {
        Sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

}  // namespace wordfill
