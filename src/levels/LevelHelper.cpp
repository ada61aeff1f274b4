#include "levels/LevelHelper.h"

#include <algorithm>
#include <numeric>

#include "platform/Log.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

constexpr size_t kMostRecentWordsKept = 8;

std::unique_ptr<LevelHelper>& Slot() {
    static std::unique_ptr<LevelHelper> instance;
    return instance;
}

std::vector<int32_t> CountingOrder(size_t count) {
    std::vector<int32_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

LevelHelper& LevelHelper::Instance() {
    if (!Slot()) Slot().reset(new LevelHelper());
    return *Slot();
}

void LevelHelper::ResetInstance() { Slot().reset(); }

LevelHelper::LevelHelper() {
    screenType = GetScreenType();
    currentWords = SettingsHelper::Instance().WordsList();
    SetupWordArrays();
    CreateLevelsMedium();
    CreateLevelsHard();
    ShuffledLevelsIndexes = CountingOrder(static_cast<size_t>(SmallestLevelsArray()));
    Shuffle(ShuffledLevelsIndexes);
}

void LevelHelper::SetupWordArrays() {
    const auto setup = [](std::vector<std::string> words, std::vector<std::string>& array,
                          std::vector<int32_t>& indexes, int32_t& counter) {
        array = std::move(words);
        indexes = CountingOrder(array.size());
        Shuffle(indexes);
        counter = 0;
    };
    setup(currentWords->setup_3letters(), letters3, letters3Indexes, letters3Counter);
    setup(currentWords->setup_4letters(), letters4, letters4Indexes, letters4Counter);
    setup(currentWords->setup_5letters(), letters5, letters5Indexes, letters5Counter);
    setup(currentWords->setup_6letters(), letters6, letters6Indexes, letters6Counter);
}

std::string LevelHelper::GetRandomWord(const std::string& pattern) {
    std::vector<std::string>* words = nullptr;
    std::vector<int32_t>* order = nullptr;
    int32_t* counter = nullptr;
    if (pattern == "3letters") {
        words = &letters3, order = &letters3Indexes, counter = &letters3Counter;
    } else if (pattern == "4letters") {
        words = &letters4, order = &letters4Indexes, counter = &letters4Counter;
    } else if (pattern == "5letters") {
        words = &letters5, order = &letters5Indexes, counter = &letters5Counter;
    } else if (pattern == "6letters") {
        words = &letters6, order = &letters6Indexes, counter = &letters6Counter;
    }
    if (!words || words->empty() || order->size() != words->size()) return "0";

    const auto isRecent = [&](const std::string& word) {
        return std::find(mostRecentWords.begin(), mostRecentWords.end(), word) != mostRecentWords.end();
    };
    const auto orderCount = static_cast<int32_t>(order->size());
    std::string word = (*words)[(*order)[*counter]];
    // A recent word is skipped at most twice; the last word of the order is used regardless.
    for (int skip = 0; skip < 2; ++skip) {
        if (isRecent(word) && *counter <= orderCount - 2) {
            ++*counter;
            word = (*words)[(*order)[*counter]];
        }
    }
    if (*counter + 1 == static_cast<int32_t>(words->size())) {
        *counter = 0;
        Shuffle(*order);
    } else {
        ++*counter;
    }
    mostRecentWords.push_back(word);
    if (mostRecentWords.size() > kMostRecentWordsKept) mostRecentWords.erase(mostRecentWords.begin());
    return word;
}

namespace {
template <typename Catalogue>
void BuildCatalogue(LevelHelper& helper, const Catalogue& entries,
                    std::array<std::shared_ptr<Level>, LevelHelper::kCatalogueSize>& levels) {
    for (size_t i = 0; i < entries.size(); ++i) {
        std::vector<std::string> words;
        for (const char* key : entries[i].wordLengthKeys) words.push_back(helper.GetRandomWord(key));
        levels[i] = std::make_shared<Level>(std::move(words), entries[i].pattern, entries[i].levelId, false);
    }
}
}  // namespace

void LevelHelper::CreateLevelsMedium() { BuildCatalogue(*this, MediumCatalogue(), mediumLevels); }

void LevelHelper::CreateLevelsHard() { BuildCatalogue(*this, HardCatalogue(), hardLevels); }

void LevelHelper::ShuffleLevels() {
    Shuffle(ShuffledLevelsIndexes);
    Log("S H U F F L E  -  S H U F F L E ");
}

int32_t LevelHelper::NextLevelHasMultiplier(int32_t numberOfLines) { return GlobalRandom::Range(0, numberOfLines); }

std::shared_ptr<Level> LevelHelper::GetFixedLevel(int32_t levelNumber) const {
    return currentWords->GetFixedLevel(levelNumber);
}

std::shared_ptr<Level> LevelHelper::GetNextLevel(int32_t levelNumber) {
    Log("get next level " + std::to_string(levelNumber));
    const int32_t index = levelNumber % SmallestLevelsArray();
    if (levelNumber != 0 && index == 0) {
        Log("shuffle it now !");
        SetupWordArrays();
        CreateLevelsMedium();
        CreateLevelsHard();
        ShuffleLevels();
    }
    // A negative number has no level of its own; it is served like level 0.
    const auto position = static_cast<size_t>(ShuffledLevelsIndexes[static_cast<size_t>(std::max(index, 0))]);
    std::shared_ptr<Level> level;
    if (levelNumber <= 0) {
        level = mediumLevels[position];
    } else if (levelNumber <= currentWords->GetNumberOfFixedLevels()) {
        level = GetFixedLevel(levelNumber);
    } else if (levelNumber < 20) {
        level = mediumLevels[position];
    } else if (levelNumber < 40) {
        if (levelNumber % 2 == 1) {
            Log("use medium level");
            level = mediumLevels[position];
        } else {
            Log(" use hard level !");
            level = hardLevels[position];
        }
    } else if (levelNumber < 60) {
        if (levelNumber % 3 == 2) {
            Log("use medium level 1/3");
            level = mediumLevels[position];
        } else {
            Log(" use hard level 2/3!");
            level = hardLevels[position];
        }
    } else {
        level = hardLevels[position];
    }
    level->Number = levelNumber;
    level->LineMultiplier = NextLevelHasMultiplier(level->NumberOfWords());
    level->MultiplierMode = MultiplierMode::Active;
    if (levelNumber <= 1) level->MultiplierMode = MultiplierMode::None;
    return level;
}

}  // namespace wordfill
