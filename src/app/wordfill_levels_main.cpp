// The level preview for level designers: asks the catalogue for a run of levels, in order and in
// one process as the game would, and prints each as one JSON object per line.
#include <cstdio>
#include <iostream>

#include "app/LevelPreview.h"
#include "platform/Random.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = wordfill::ParseLevelPreviewOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "wordfill-levels: %s\nusage: wordfill-levels --from A --to B [--seed S]\n",
                     error.c_str());
        return 2;
    }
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
