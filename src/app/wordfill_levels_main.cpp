// The level preview for level designers: asks the catalogue for a run of levels, in order and in
// one process as the game would, and prints each as one JSON object per line.
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/LevelPreview.h"
#include "platform/Log.h"
#include "platform/Random.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = wordfill::ParseLevelPreviewOptions(argc, argv, error);
    if (!options) {
        std::istringstream problems(error);
        for (std::string problem; std::getline(problems, problem);)
            std::fprintf(stderr, "wordfill-levels: %s\n", problem.c_str());
        std::fputs(wordfill::LevelPreviewUsage().c_str(), stderr);
        return 2;
    }
    if (options->showHelp) {
        std::fputs(wordfill::LevelPreviewUsage().c_str(), stdout);
        return 0;
    }
    // The catalogue's diagnostic lines only with --verbose: standard output is the preview.
    if (!options->verbose) wordfill::SetLogSink([](std::string_view) {});
    if (options->seed) {
        wordfill::GlobalRandom::Seed(*options->seed);
        wordfill::RandomGenerator::SetSeedForNewGenerators(*options->seed);
    }
    auto& helper = wordfill::LevelHelper::Instance();
    // Counted in 64 bits so that --to 2147483647 ends the loop instead of wrapping.
    for (int64_t number = options->from; number <= options->to; ++number) {
        const auto level = helper.GetNextLevel(static_cast<int32_t>(number));
        std::cout << wordfill::LevelPreviewLine(helper, *level) << '\n';
    }
    return 0;
}
