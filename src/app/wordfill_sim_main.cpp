// The real game, headless at 1/60 s frames, played by a bot from the app's start; one JSON object
// per line on standard output. Killed at any instant, the next run resumes from the store.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "app/SimulationCommandLine.h"
#include "platform/Log.h"

namespace {

nlohmann::ordered_json StoreAsJson(const wordfill::StoreValues& values) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            json[key] = *number;
        } else {
            json[key] = std::get<std::string>(value);
        }
    }
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = wordfill::ParseSimulationCommandLine(argc, argv, error);
    if (!line) {
        std::fprintf(stderr,
                     "wordfill-sim: %s\nusage: wordfill-sim --data-dir DIR --levels N [--seed S] [--hints K] "
                     "[--mistakes] [--frame-delay-us U]\n",
                     error.c_str());
        return 2;
    }
    // The game's diagnostic lines go to standard error; standard output is the event log.
    wordfill::GameSessionOptions sessionOptions;
    sessionOptions.dataDir = line->dataDir;
    sessionOptions.seed = line->seed;
    sessionOptions.frameDelay = std::chrono::microseconds(line->frameDelayMicroseconds);
    wordfill::GameSession session(sessionOptions);
    // One write per line: a run killed at any instant leaves whole lines only (a pipe takes writes
    // of up to PIPE_BUF bytes at once).
    const auto emit = [](const std::string& event) {
        const std::string line = event + '\n';
        size_t written = 0;
        while (written < line.size()) {
            const ssize_t n = ::write(STDOUT_FILENO, line.data() + written, line.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<size_t>(n);
        }
    };
    wordfill::SimulationBot bot(session, line->options, emit);
    const bool finished = bot.Run();
    nlohmann::ordered_json store = {{"event", "store"}, {"values", StoreAsJson(session.store().snapshot())}};
    emit(store.dump());
    if (!finished) {
        std::fprintf(stderr, "wordfill-sim: the bot got stuck at game time %.2f s: %s\n", session.time(),
                     bot.StuckReport().c_str());
        return 1;
    }
    return 0;
}
