/*
 * Turns a puzzle's words and hidden-letter pattern into a playable level: masked letter rows plus
 * a list of loose tiles in a settled order. Both building constructors hide the letters first,
 * then order the tiles, then store them together with the matching board class. The order comes
 * either from a generator shared by all levels or from draws taken earlier, so counting tiles and
 * recording draws must follow the same rules as hiding and shuffling. The remaining lookups answer
 * from that finished state and change nothing.
 */
#include "levels/Level.h"

#include <algorithm>
#include <optional>

#include "platform/Utf8.h"

namespace wordfill {
namespace {
constexpr int32_t kEndOfWord = 9;
// Lives at file scope because the letter lookups return references, which must outlive the call
// even when there is no letter to give.
const std::string kNoLetter;
}  // namespace

// Any word count other than three gets a four-word class. Three words with six tiles give
// ThreeWordsOnePrepare, with seven ThreeWordsTwoPrepare.
BoardSize BoardSizeFor(size_t numberOfWords, size_t numberOfTiles) {
    const bool twoPrepareRows = numberOfTiles > 6;
    if (numberOfWords == 3) {
        return twoPrepareRows ? BoardSize::ThreeWordsTwoPrepare : BoardSize::ThreeWordsOnePrepare;
    }
    return twoPrepareRows ? BoardSize::FourWordsTwoPrepare : BoardSize::FourWordsOnePrepare;
}

Level::Level(std::vector<std::string> words, std::vector<int32_t> pattern, int32_t levelId, bool isLevel1)
    : puzzleWords(std::move(words)), unvisibles(std::move(pattern)), LevelId(levelId) {
    std::vector<std::string> prepare = HideLetters();
    if (isLevel1 && prepare.size() >= 2) {
        // The first level teaches the game: its tiles always lie in the same order, every hidden
        // letter but the first and then the first (with three: the second, the third, the first).
        std::rotate(prepare.begin(), prepare.begin() + 1, prepare.end());
    } else {
        Shuffle(prepare);
    }
    SetPrepare(std::move(prepare));
}

Level::Level(std::vector<std::string> words, std::vector<int32_t> pattern, int32_t levelId,
             std::span<const int32_t> prepareShuffleDraws)
    : puzzleWords(std::move(words)), unvisibles(std::move(pattern)), LevelId(levelId) {
    std::vector<std::string> prepare = HideLetters();
    // Shuffle's steps with the draws it would have taken; a draw that does not fit (draws for
    // another pattern) leaves that step out instead of reading past the list.
    auto n = static_cast<int32_t>(prepare.size());
    for (size_t i = 0; n > 1 && i < prepareShuffleDraws.size(); ++i) {
        const int32_t k = prepareShuffleDraws[i];
        // Lowered before the check, so n is the last unsettled place and k may equal it. Tiles a,
        // b, c with draws 0 and 1 become c, b, a, and the second swap leaves b in place.
        --n;
        if (k >= 0 && k <= n) std::swap(prepare[static_cast<size_t>(k)], prepare[static_cast<size_t>(n)]);
    }
    SetPrepare(std::move(prepare));
}

// Walks the pattern once, with 9 stepping to the next word. Words "cat" and "house" with pattern
// 1, 9, 0, 3 give the tiles a, h, s and the rows c_t and _ou_e.
std::vector<std::string> Level::HideLetters() {
    letters.reserve(puzzleWords.size());
    for (const auto& word : puzzleWords) letters.push_back(Utf8Characters(word));

    std::vector<std::string> prepare;
    prepare.reserve(unvisibles.size());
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
        // The letter must be copied out before the next line masks it.
        prepare.push_back(letters[wordIndex][value]);
        letters[wordIndex][value].assign(1, '_');
    }
    return prepare;
}

// Call it with the final order, since a tile's index here is its identifier. The board class is
// set in the same step so that it fits the tile count.
void Level::SetPrepare(std::vector<std::string> prepare) {
    randomSequenceOfLettersInPrepare = std::move(prepare);
    BoardSize = BoardSizeFor(puzzleWords.size(), randomSequenceOfLettersInPrepare.size());
}

// Applies the same position checks as HideLetters without building a level, so the count equals
// the number of tiles that level would get.
int32_t Level::PrepareTileCount(std::span<const std::string> words, const std::vector<int32_t>& pattern) {
    int32_t count = 0;
    size_t wordIndex = 0;
    size_t wordLength = words.empty() ? 0 : Utf8Length(words[0]);
    for (int32_t value : pattern) {
        if (value == kEndOfWord) {
            ++wordIndex;
            wordLength = wordIndex < words.size() ? Utf8Length(words[wordIndex]) : 0;
            continue;
        }
        if (wordIndex < words.size() && value >= 0 && static_cast<size_t>(value) < wordLength) ++count;
    }
    return count;
}

// A list of three takes two draws, below 3 and then below 2; zero or one tile takes none.
void Level::DrawPrepareShuffle(int32_t tileCount, std::vector<int32_t>& draws) {
    for (int32_t n = tileCount; n > 1; --n) draws.push_back(Generator().Next(0, n));
}

namespace {
std::optional<RandomGenerator>& ShuffleGenerator() {
    static std::optional<RandomGenerator> generator;
    return generator;
}
}  // namespace

// Made on first use. Don't keep the reference across RestartGenerator, which destroys the
// generator.
RandomGenerator& Level::Generator() {
    auto& generator = ShuffleGenerator();
    if (!generator) generator.emplace();
    return *generator;
}

void Level::RestartGenerator() { ShuffleGenerator().reset(); }

int32_t Level::NumberOfLettersForWord(int32_t index) const {
    if (index < 0 || index >= NumberOfWords()) return 0;
    return static_cast<int32_t>(Utf8Length(puzzleWords[index]));
}

// Counts pattern entries without checking their positions, so it matches the stored tile list only
// when every position is valid.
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
