#include "levels/LevelHelper.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string_view>

#include "platform/Log.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

constexpr size_t kMostRecentWordsKept = 8;

// Equal texts. Words are short and differ early, so the first eight bytes are compared in one go
// before the rest (a library compare call per recent word cost more than the compare itself).
bool SameText(const std::string& a, const std::string& b) {
    const size_t size = a.size();
    if (size != b.size()) return false;
    if (size >= sizeof(uint64_t)) {
        uint64_t headA = 0;
        uint64_t headB = 0;
        std::memcpy(&headA, a.data(), sizeof headA);
        std::memcpy(&headB, b.data(), sizeof headB);
        if (headA != headB) return false;
        return std::memcmp(a.data() + sizeof headA, b.data() + sizeof headB, size - sizeof headA) == 0;
    }
    for (size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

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
    // The words come from a copy read once per word list (it builds the same lists every time),
    // assigned into the arrays' own storage.
    if (wordsReadFrom_ != currentWords.get()) {
        wordsOfLength_ = {currentWords->setup_3letters(), currentWords->setup_4letters(),
                          currentWords->setup_5letters(), currentWords->setup_6letters()};
        wordsReadFrom_ = currentWords.get();
    }
    const auto setup = [](const std::vector<std::string>& words, std::vector<std::string>& array,
                          std::vector<int32_t>& indexes, int32_t& counter) {
        array = words;
        indexes.resize(array.size());
        std::iota(indexes.begin(), indexes.end(), 0);
        Shuffle(indexes);
        counter = 0;
    };
    setup(wordsOfLength_[0], letters3, letters3Indexes, letters3Counter);
    setup(wordsOfLength_[1], letters4, letters4Indexes, letters4Counter);
    setup(wordsOfLength_[2], letters5, letters5Indexes, letters5Counter);
    setup(wordsOfLength_[3], letters6, letters6Indexes, letters6Counter);
}

std::string LevelHelper::GetRandomWord(const std::string& pattern) {
    std::vector<std::string>* words = nullptr;
    std::vector<int32_t>* order = nullptr;
    int32_t* counter = nullptr;
    // The keys are "3letters" to "6letters": one look at the digit once the rest matches.
    constexpr std::string_view kKeyTail = "letters";
    const char digit = pattern.size() == kKeyTail.size() + 1 && std::string_view(pattern).substr(1) == kKeyTail
                           ? pattern[0]
                           : '\0';
    switch (digit) {
        case '3': words = &letters3, order = &letters3Indexes, counter = &letters3Counter; break;
        case '4': words = &letters4, order = &letters4Indexes, counter = &letters4Counter; break;
        case '5': words = &letters5, order = &letters5Indexes, counter = &letters5Counter; break;
        case '6': words = &letters6, order = &letters6Indexes, counter = &letters6Counter; break;
        default: break;
    }
    if (!words || words->empty() || order->size() != words->size()) return "0";

    const auto isRecent = [&](const std::string& word) {
        return std::any_of(mostRecentWords.begin(), mostRecentWords.end(),
                           [&](const std::string& recent) { return SameText(recent, word); });
    };
    const auto orderCount = static_cast<int32_t>(order->size());
    // The word is read where it lies and copied once it is chosen (a reshuffle of the order below
    // leaves the words where they are).
    const std::string* word = &(*words)[(*order)[*counter]];
    // A recent word is skipped at most twice; the last word of the order is used regardless.
    for (int skip = 0; skip < 2; ++skip) {
        if (isRecent(*word) && *counter <= orderCount - 2) {
            ++*counter;
            word = &(*words)[(*order)[*counter]];
        }
    }
    if (*counter + 1 == static_cast<int32_t>(words->size())) {
        *counter = 0;
        Shuffle(*order);
    } else {
        ++*counter;
    }
    std::string chosen = *word;
    if (mostRecentWords.size() >= kMostRecentWordsKept) {
        // The oldest leaves: the others move down one place and the new word takes the last.
        std::move(mostRecentWords.begin() + 1, mostRecentWords.end(), mostRecentWords.begin());
        mostRecentWords.back() = chosen;
    } else {
        mostRecentWords.push_back(chosen);
    }
    return chosen;
}

namespace {
// Draws every level of the catalogue now, in row order and with each row's words in order; the
// levels themselves are built when first looked at.
template <typename Catalogue>
void BuildCatalogue(LevelHelper& helper, const Catalogue& entries, LevelCatalogue& levels) {
    std::array<std::string, 4> words;
    std::array<std::string, 4> keys;
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t w = 0; w < words.size(); ++w) {
            keys[w].assign(entries[i].wordLengthKeys[w]);
            words[w] = helper.GetRandomWord(keys[w]);
        }
        levels.Draw(i, entries[i], words);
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
