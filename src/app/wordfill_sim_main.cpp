// The real game, headless at 1/60 s frames, played by a bot from the app's start; one JSON object
// per line on standard output. Killed at any instant, the next run resumes from the store.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <nlohmann/json.hpp>

#include "app/DataFolderCheck.h"
#include "app/GameSession.h"
#include "app/HeldBackLog.h"
#include "app/SimulationBot.h"
#include "app/SimulationCommandLine.h"
#include "platform/DataFolderLock.h"
#include "platform/FilePreferenceStore.h"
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
        std::istringstream problems(error);
        for (std::string problem; std::getline(problems, problem);)
            std::fprintf(stderr, "wordfill-sim: %s\n", problem.c_str());
        std::fputs(wordfill::SimulationUsage().c_str(), stderr);
        return 2;
    }
    if (line->showHelp) {
        std::fputs(wordfill::SimulationUsage().c_str(), stdout);
        return 0;
    }
    // One copy at a time on a data folder: a second one stops before it reads or writes anything.
    // The lock is held to the end of the run (the store shares it).
    const auto folderLock = wordfill::DataFolderLock::Take(line->dataDir);
    if (folderLock.inUse) {
        std::fprintf(stderr, "wordfill-sim: %s\n", folderLock.problem.c_str());
        return 1;
    }
    // The game's diagnostic lines go to standard error with --verbose only; the tool's own errors
    // always do, and a failed run shows the last lines held back.
    static wordfill::HeldBackLog heldBackLog;  // outlives every line the game can log
    if (!line->verbose) wordfill::SetLogSink([](std::string_view text) { heldBackLog.Add(text); });
    const auto heldBack = [] { heldBackLog.Report(stderr, "wordfill-sim"); };
    // A run whose progress would vanish is refused before it plays.
    if (const auto problem = wordfill::DataFolderProblem(line->dataDir)) {
        std::fprintf(stderr, "wordfill-sim: the game's progress cannot be saved: %s\n", problem->c_str());
        heldBack();
        return 1;
    }
    // Standard output is the event log.
    wordfill::GameSessionOptions sessionOptions;
    sessionOptions.dataDir = line->dataDir;
    sessionOptions.seed = line->seed;
    sessionOptions.frameDelay = std::chrono::microseconds(line->frameDelayMicroseconds);
    sessionOptions.remoteSettingsFile = line->remoteSettingsFile;
    sessionOptions.analyticsFile = line->analyticsFile;
    wordfill::GameSession session(sessionOptions);
    const auto* fileStore = dynamic_cast<const wordfill::FilePreferenceStore*>(&session.underlyingStore());
    if (fileStore && !fileStore->canSave()) {
        std::fprintf(stderr, "wordfill-sim: the game's progress cannot be saved: %s\n",
                     fileStore->saveProblem().c_str());
        heldBack();
        return 1;
    }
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
    // A stored text need not be UTF-8 (a damaged or hand-edited store); each bad byte prints as
    // U+FFFD so that the log stays JSON.
    emit(store.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // A run whose last save failed has not kept what it played: say so instead of exiting 0.
    if (fileStore && !fileStore->canSave()) {
        std::fprintf(stderr, "wordfill-sim: the game's progress was not saved: %s\n", fileStore->saveProblem().c_str());
        heldBack();
        return 1;
    }
    if (!finished) {
        std::fprintf(stderr, "wordfill-sim: the bot got stuck at game time %.2f s: %s\n", session.time(),
                     bot.StuckReport().c_str());
        heldBack();
        return 1;
    }
    return 0;
}
