#pragma once

#include <vector>

#include "engine/Picture.h"

namespace wordfill {

// The fifteen medals in medal order (bronze 1 to 3, silver, gold, master, king), each drawn by
// code: its metal, its ribbon, as many stars as its grade and, for the two highest ranks,
// laurels (and a crown for the king). `large` are shown by the level-completed menu, `small` by
// the rewards overview; `empty` stands for a medal not yet earned.
struct MedalPictures {
    std::vector<PicturePtr> large;
    std::vector<PicturePtr> small;
    PicturePtr empty;
};

constexpr int kMedalCount = 15;

MedalPictures MakeMedalPictures();

}  // namespace wordfill
