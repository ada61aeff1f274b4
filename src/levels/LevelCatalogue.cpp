/*
 * Records what each level needs when it is drawn and constructs the Level at first access. Draw
 * fills a slot and drops its old level; reading through operator[] or begin() calls Build, which
 * clears the waiting flag and writes the mutable arrays although these methods are const.
 */
#include "levels/LevelCatalogue.h"

namespace wordfill {

const std::shared_ptr<Level>& LevelCatalogue::operator[](size_t index) const {
    if (index < kSize && waiting_[index].waiting) Build(index);
    // An index of 30 or more is answered with slot 29.
    return levels_[index < kSize ? index : kSize - 1];
}

const std::shared_ptr<Level>* LevelCatalogue::begin() const {
    for (size_t i = 0; i < kSize; ++i) {
        if (waiting_[i].waiting) Build(i);
    }
    return levels_.data();
}

void LevelCatalogue::Draw(size_t index, const CatalogueEntry& entry, std::array<std::string, 4>& words) {
    if (index >= kSize) return;
    Waiting& slot = waiting_[index];
    slot.entry = &entry;
    // The caller gets the slot's previous words in exchange and must refill them before drawing
    // again.
    slot.words.swap(words);
    slot.shuffleDraws.clear();
    Level::DrawPrepareShuffle(Level::PrepareTileCount(slot.words, entry.pattern), slot.shuffleDraws);
    slot.waiting = true;
    levels_[index].reset();
}

size_t LevelCatalogue::WaitingCount() const {
    size_t count = 0;
    for (const Waiting& slot : waiting_) count += slot.waiting ? 1 : 0;
    return count;
}

void LevelCatalogue::Build(size_t index) const {
    Waiting& slot = waiting_[index];
    slot.waiting = false;
    levels_[index] = std::make_shared<Level>(std::vector<std::string>(slot.words.begin(), slot.words.end()),
                                             slot.entry->pattern, slot.entry->levelId, slot.shuffleDraws);
}

}  // namespace wordfill
