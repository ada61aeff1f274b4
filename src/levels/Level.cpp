#include "levels/Level.h"

#include "platform/Utf8.h"

namespace wordfill {
namespace {
constexpr int32_t kEndOfWord = 9;
const std::string kNoLetter;
}  // namespace

BoardSize BoardSizeFor(size_t numberOfWords, size_t numberOfTiles) {
    const bool twoPrepareRows = numberOfTiles > 6;
    if (numberOfWords == 3) {
        return twoPrepareRows ? BoardSize::ThreeWordsTwoPrepare : BoardSize::ThreeWordsOnePrepare;
    }
    return twoPrepareRows ? BoardSize::FourWordsTwoPrepare : BoardSize::FourWordsOnePrepare;
}

Level::Level(std::vector<std::string> words, std::vector<int32_t> pattern, int32_t levelId, bool isLevel1)
    : puzzleWords(std::move(words)), unvisibles(std::move(pattern)), LevelId(levelId) {
    for (const auto& word : puzzleWords) letters.push_back(Utf8Characters(word));

    std::vector<std::string> prepare;
    size_t wordIndex = 0;
    for (int32_t value : unvisibles) {
        if (value == kEndOfWord) {
            ++wordIndex;
            continue;
        }
        // Content tables only ever hold valid positions; a bad one is skipped instead of read.
        if (wordIndex >= letters.size() || value < 0 || static_cast<size_t>(value) >= letters[wordIndex].size()) {
            continue;
        }
        prepare.push_back(letters[wordIndex][value]);
        letters[wordIndex][value].assign(1, '_');
    }

    if (isLevel1 && prepare.size() == 3) {
        // The first level teaches the game: its tiles always lie in the same order.
        prepare = {prepare[1], prepare[2], prepare[0]};
    } else {
        Shuffle(prepare);
    }
    randomSequenceOfLettersInPrepare = std::move(prepare);
    BoardSize = BoardSizeFor(puzzleWords.size(), randomSequenceOfLettersInPrepare.size());
}

RandomGenerator& Level::Generator() {
    static RandomGenerator generator;
    return generator;
}

int32_t Level::NumberOfLettersForWord(int32_t index) const {
    if (index < 0 || index >= NumberOfWords()) return 0;
    return static_cast<int32_t>(Utf8Length(puzzleWords[index]));
}

int32_t Level::NumberOfTilesInPrepare() const {
    if (puzzleWords.empty()) return 0;
    int32_t count = 0;
    for (int32_t value : unvisibles) {
        if (value != kEndOfWord) ++count;
    }
    return count;
}

const std::string& Level::LetterForWordInPrepare(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= randomSequenceOfLettersInPrepare.size()) return kNoLetter;
    return randomSequenceOfLettersInPrepare[index];
}

const std::string& Level::LetterForPlayTile(int32_t row, int32_t columnIndex) const {
    if (row < 0 || static_cast<size_t>(row) >= letters.size()) return kNoLetter;
    const auto& word = letters[row];
    if (columnIndex < 0 || static_cast<size_t>(columnIndex) >= word.size()) return kNoLetter;
    return word[columnIndex];
}

std::string Level::ToString() const {
    std::string text;
    for (const auto& word : puzzleWords) {
        text += word;
        text += ' ';
    }
    return text;
}

std::string Level::GetLevelPerformanceText(const std::string& seconds) const {
    return "nr " + std::to_string(Number) + "  seconden:" + seconds;
}

}  // namespace wordfill
