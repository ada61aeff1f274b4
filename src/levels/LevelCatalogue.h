#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "levels/Level.h"

namespace wordfill {

// One pattern of a catalogue: the word-length keys in row order, the hidden-letter pattern and
// the pattern's id.
struct CatalogueEntry {
    std::array<const char*, 4> wordLengthKeys;
    std::vector<int32_t> pattern;
    int32_t levelId;
};

// The thirty levels of one catalogue. A catalogue is drawn in one go: the words of every level and
// the order of its loose tiles are taken from the random sources at once, in the order the game has
// always taken them, but each level is built only when it is first looked at. So the level start
// that renews the catalogues builds the one level it shows instead of sixty, and the levels that
// come later are built by their own level starts.
//
// Looking at a level (operator[], or a walk over all of them) builds it; a built level is the same
// object until the catalogue is drawn again. Used on the game's main thread only.
class LevelCatalogue {
public:
    static constexpr size_t kSize = 30;

    const std::shared_ptr<Level>& operator[](size_t index) const;
    size_t size() const { return kSize; }
    // Every level, each built on the way.
    const std::shared_ptr<Level>* begin() const;
    const std::shared_ptr<Level>* end() const { return levels_.data() + kSize; }

    // A level of `entry` with these words (taken over), built from the shuffle draws taken now (from
    // Level's generator, as its constructor would take them) when it is first looked at.
    void Draw(size_t index, const CatalogueEntry& entry, std::array<std::string, 4>& words);
    // Levels drawn and not built yet.
    size_t WaitingCount() const;

private:
    struct Waiting {
        bool waiting = false;
        const CatalogueEntry* entry = nullptr;
        std::array<std::string, 4> words;
        std::vector<int32_t> shuffleDraws;  // capacity kept from one drawing to the next
    };
    void Build(size_t index) const;

    mutable std::array<std::shared_ptr<Level>, kSize> levels_;
    mutable std::array<Waiting, kSize> waiting_;
};

}  // namespace wordfill
