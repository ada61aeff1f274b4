#pragma once

#include <vector>

#include "engine/Picture.h"

namespace wordfill {

// The size of every background picture in world units (all share it, so the cover framing of
// the background holder fits each of them).
namespace background_art {
constexpr float kWidth = 7.2f;
constexpr float kHeight = 12.8f;
}  // namespace background_art

// The calm full-screen pictures the backgrounds rotate through: soft light gradients with gentle
// shapes (clouds, hills, bokeh, waves, dunes, rings). Every one keeps its upper part light, so the
// dark captions of the top bar and the tiles' letters stay readable.
std::vector<PicturePtr> MakeBackgroundPictures();

}  // namespace wordfill
