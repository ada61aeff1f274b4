#pragma once

#include <memory>
#include <string>

#include "engine/sdl/TextStyle.h"

struct SDL_Surface;

namespace wordfill {

class FontLibrary;

// A block of text set in memory: its lines broken, rendered by SDL2_ttf and stacked, glyphs in the
// style's colour on transparent (ARGB8888). Any thread may set text with a FontLibrary of its own.
struct TextBlock {
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, FreeSurface> surface;  // null for blank text or no font
};

TextBlock SetTextBlock(FontLibrary& fonts, const std::string& text, const TextStyle& style);

}  // namespace wordfill
