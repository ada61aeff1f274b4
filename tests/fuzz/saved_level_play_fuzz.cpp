// A saved level resumed in the real game from any "level_*" values and "completedlevel" (the seeds
// are saved levels of the real game, so most inputs are near-sound), then played out by a bot: the
// level is always finished, whether it was resumed or refused and a new one drawn, and the
// progress stored at its end is a level number no lower than before. Closed and reopened on the
// way, the game shows the board exactly as it was left.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "SavedLevelInput.h"
#include "TileBot.h"
#include "app/GameSession.h"
#include "engine/UIButton.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelNumber.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using namespace wordfill;

std::deque<std::string>& RecentLog() {
    static std::deque<std::string> lines;
    return lines;
}

[[noreturn]] void Stuck(const std::string& why, const fuzz::TileBot& bot) {
    std::fprintf(stderr, "the resumed game got stuck: %s (%s)\nlast log lines:\n", why.c_str(), bot.Report().c_str());
    for (const auto& line : RecentLog()) std::fprintf(stderr, "  %s\n", line.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetLogSink([](std::string_view line) {
        auto& lines = RecentLog();
        lines.emplace_back(line);
        if (lines.size() > 40) lines.pop_front();
    });
    return 0;
}

namespace {

// Building the game's scene (its pictures and synthesised sounds) takes far longer than playing a
// level, so one run of the app serves every input: each input is written over the store just
// before the game reads it, when play is pressed on the start screen (the first input) or next is
// pressed after the previous input's level (every later one). Either way StartNextLevel takes the
// stored level up exactly as at every start of the app.
struct App {
    MemoryPreferenceStore store;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<fuzz::TileBot> bot;
    bool onStartScreen = true;
};

App& TheApp() {
    static App* app = [] {
        auto* made = new App;
        made->store.writeText("isfirstrun", "false");
        made->store.writeText("starpattern", "0000000000");
        GameSessionOptions options;
        options.sharedStore = &made->store;
        options.seed = 1;
        made->session = std::make_unique<GameSession>(options);
        made->bot = std::make_unique<fuzz::TileBot>(*made->session);
        return made;
    }();
    return *app;
}

void WriteInput(App& app, std::string_view input) {
    for (const char* key : fuzz::kSavedLevelKeys) app.store.remove(key);
    fuzz::WriteSavedLevelInput(input, app.store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    App& app = TheApp();
    gamecontroller& game = app.session->controller();
    fuzz::TileBot& bot = *app.bot;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::optional<int32_t> completedBefore;
    const auto noteProgress = [&] {
        RecentLog().clear();
        completedBefore = app.store.contains("completedlevel") ? StoredLevelNumber(app.store, "completedlevel")
                                                               : std::optional<int32_t>(0);
    };
    if (app.onStartScreen) {
        app.onStartScreen = false;
        if (!app.session->StepUntil([&] { return game.isWaitingForPlayButton; }, 5.0)) Stuck("no play button", bot);
        WriteInput(app, input);
        noteProgress();
        if (!bot.StartPlaying()) Stuck("the level never took input", bot);
    } else {
        const auto nextEnabled = [&] {
            auto* button = game.GameOverNextButton ? game.GameOverNextButton->GetComponent<UIButton>() : nullptr;
            return button && button->interactable && game.GameOverNextButton->IsActiveInHierarchy();
        };
        if (!app.session->StepUntil(nextEnabled, 15.0)) Stuck("next was never enabled", bot);
        WriteInput(app, input);
        noteProgress();
        const int32_t before = game.currentLevel->Number;
        app.session->TapUI(*game.GameOverNextButton);
        // The level after next may carry the same number (a refused input drawn anew), so wait for
        // the completed-level flag to drop instead.
        if (!app.session->StepUntil([&] { return !bot.LevelCompleted(); }, 5.0)) {
            Stuck("no level after next from level " + std::to_string(before), bot);
        }
        if (!bot.WaitUntilTilesAreIn()) Stuck("the level never took input", bot);
    }

    // Part of the inputs close the app after a few moves: the level taken up again must show the
    // board exactly as it was left.
    const int movesBeforeRestart = static_cast<int>(size % 5);
    for (int moves = 0; !bot.LevelCompleted(); ++moves) {
        if (moves > 40) Stuck("more than 40 moves", bot);
        if (moves == movesBeforeRestart && movesBeforeRestart > 0) {
            const auto left = bot.Board();
            game.StartNextLevel();
            if (!bot.WaitUntilTilesAreIn()) Stuck("the level never took input after a restart", bot);
            if (!bot.LevelCompleted() && bot.Board() != left) Stuck("the resumed board is not the board left", bot);
        }
        if (bot.LevelCompleted()) break;
        if (!bot.MakeAMove()) {
            // A resumed board that is full already ends its level by itself.
            if (!app.session->StepUntil([&] { return bot.LevelCompleted(); }, 1.0)) Stuck("no move left", bot);
            break;
        }
        if (!bot.WaitUntilReady(5.0)) Stuck("the board stopped taking input", bot);
    }
    const int32_t completed = app.store.readInt("completedlevel");
    if (!IsLevelNumber(completed) || completed != game.currentLevel->Number ||
        app.store.readInt("level_completed") != 1) {
        Stuck("level " + std::to_string(game.currentLevel->Number) + " ended with completedlevel " +
                  std::to_string(completed),
              bot);
    }
    if (completedBefore && completed < *completedBefore) Stuck("the progress went back", bot);
    return 0;
}
