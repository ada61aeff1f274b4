#pragma once

#include "engine/Math.h"

namespace wordfill::palette {

// The colours of text and flat UI pieces. Pictures carry their own colours (GamePictures.cpp).
constexpr Color kInk{0.18f, 0.23f, 0.33f, 1.0f};  // captions on light backgrounds
// Letters on loose tiles and letter squares: one warm near-black that reads on the warm, the
// light and the green looks alike, so a completed word shows one colour of letters.
constexpr Color kTileLetter{0.23f, 0.19f, 0.2f, 1.0f};
constexpr Color kSquareLetter = kTileLetter;
constexpr Color kStarBonus{1.0f, 0.88f, 0.42f, 1.0f};   // the "+3" of a star, on a dark square
constexpr Color kHintLetter{0.49f, 0.3f, 0.86f, 1.0f};   // revealed hint letters
constexpr Color kOnButton{1.0f, 1.0f, 1.0f, 1.0f};       // captions on coloured buttons
constexpr Color kBannerText{0.45f, 0.22f, 0.02f, 1.0f};  // on the gold banner
constexpr Color kGoldText{0.85f, 0.5f, 0.0f, 1.0f};      // coin amounts
constexpr Color kMedalTitle{0.9f, 0.36f, 0.2f, 1.0f};
constexpr Color kFaint{0.35f, 0.4f, 0.5f, 0.6f};  // diagnostic texts
constexpr Color kDim{0.08f, 0.1f, 0.2f, 1.0f};    // the dimming behind menus (alpha animated)

}  // namespace wordfill::palette
