// Writes the seed corpora of the saved-level fuzz targets: levels the real game stored while a bot
// played them part of the way (nothing placed, some tiles, a completed row, a wrong tile, a
// completed level). Usage: saved_level_seeds CORPUS_DIR (tests/fuzz/corpus).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SavedLevelInput.h"
#include "TileBot.h"
#include "app/GameSession.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using namespace wordfill;

// Turns each row of a table into one corpus entry. A row gets a new in-memory store prepared so
// that the game opens at its level, a session and a bot play on that store, and the values left
// there are written as the same bytes for both targets. The first level that never takes input
// ends the run with 1, and entries written before it stay.
struct Seed {
    const char* name;
    int32_t level;
    int fittingTiles;
    bool wrongTile;
    bool playToTheEnd;
};

}  // namespace

int main(int argc, char** argv) {
    // One folder, never an option: a word like --help must not become a folder in the tree.
    const auto usage = [](FILE* to) {
        std::fprintf(to, "usage: %s CORPUS_FOLDER\n  writes %s into CORPUS_FOLDER/<target>/\n", "saved_level_seeds",
                     "the seed corpora of saved_level and saved_level_play");
    };
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        usage(stderr);
        return 2;
    }
    SetLogSink([](std::string_view) {});
    const std::vector<Seed> seeds = {
        {"level1_fresh", 1, 0, false, false},          {"level2_two_tiles", 2, 2, false, false},
        {"level7_row_and_wrong_tile", 7, 3, true, false}, {"level13_three_tiles", 13, 3, false, false},
        {"level42_wrong_tile", 42, 1, true, false},     {"level60_all_but_one", 60, 9, false, false},
        {"level5_completed", 5, 0, false, true},
    };
    for (const Seed& seed : seeds) {
        MemoryPreferenceStore store;
        store.writeText("isfirstrun", "false");
        store.writeText("starpattern", "0000000000");
        if (seed.level > 1) store.writeInt("completedlevel", seed.level - 1);
        GameSessionOptions options;
        options.sharedStore = &store;
        options.seed = static_cast<uint32_t>(seed.level);
        GameSession session(options);
        fuzz::TileBot bot(session);
        if (!bot.StartPlaying()) {
            std::fprintf(stderr, "%s: the level never took input\n", seed.name);
            return 1;
        }
        if (seed.playToTheEnd) {
            while (!bot.LevelCompleted() && bot.MakeAMove()) bot.WaitUntilReady(5.0);
        } else {
            bot.PlaceFittingTiles(seed.fittingTiles);
            if (seed.wrongTile) bot.PlaceAWrongTile();
        }
        const std::string input = fuzz::SavedLevelInputOf(store);
        for (const char* target : {"saved_level", "saved_level_play"}) {
            const auto folder = std::filesystem::path(argv[1]) / target;
            std::filesystem::create_directories(folder);
            std::ofstream(folder / seed.name, std::ios::binary) << input;
        }
        std::printf("%s: %s", seed.name, input.c_str());
    }
    return 0;
}
