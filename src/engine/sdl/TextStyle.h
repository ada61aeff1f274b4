#pragma once

#include <cstdint>

namespace wordfill {

// How a piece of text is set; a change of any of these renders it anew.
struct TextStyle {
    int fontPixels = 0;  // line height, whole pixels
    bool bold = false;
    int wrapWidth = 0;        // 0: no wrapping
    bool breakLongWords = false;  // a word wider than wrapWidth is cut with a hyphen
    int horizontalPlace = 0;  // -1 left, 0 centre, +1 right: how the lines of a block line up
    int lineSpacingPercent = 100;
    // The glyphs' colour, 0xRRGGBB, baked into the texture: drawing it needs no tinting pass.
    uint32_t colour = 0xFFFFFF;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace wordfill
