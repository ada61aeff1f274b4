/*
 * Sets a text as one transparent picture: the font measures and breaks it into lines, each line is
 * rendered to a surface of its own, and these are copied one below the other into the block. The
 * lines are all rendered before the block is made, because its width is that of the widest one.
 * The block passes to the caller, while the line surfaces are freed here.
 */
#include "engine/sdl/TextBlock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LineBreaker.h"

namespace wordfill {

void TextBlock::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

TextBlock SetTextBlock(FontLibrary& fonts, const std::string& text, const TextStyle& style) {
    TTF_Font* font = fonts.Get(float(style.fontPixels), style.bold);
    if (!font) return {};
    auto measure = [font](const std::string& line) {
        int width = 0, height = 0;
        TTF_SizeUTF8(font, line.c_str(), &width, &height);
        return width;
    };
    const std::vector<std::string> lines = BreakLines(text, style.wrapWidth, measure,
                                                         style.breakLongWords ? LongWords::Cut : LongWords::Keep);
    const int lineHeight = FontLibrary::LineHeight(font);
    // At least one pixel, however small the percentage. A line height of 40 at 90 percent advances
    // 36, so three lines take 2 · 36 + 40 = 112 pixels.
    const int advance = std::max(1, lineHeight * style.lineSpacingPercent / 100);
    const SDL_Color colour{Uint8(style.colour >> 16), Uint8(style.colour >> 8), Uint8(style.colour), 255};
    std::vector<SDL_Surface*> surfaces;
    int width = 0;
    for (const auto& line : lines) {
        SDL_Surface* surface = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), colour);
        // Null for an empty line too, so that an index here stays the line's number and a blank
        // line keeps its gap.
        surfaces.push_back(surface);
        if (surface) width = std::max(width, surface->w);
    }
    const int height = advance * int(lines.size() - 1) + lineHeight;
    TextBlock result;
    if (width > 0 && height > 0) {
        result.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (SDL_Surface* block = result.surface.get()) {
            SDL_FillRect(block, nullptr, 0);
            for (size_t i = 0; i < surfaces.size(); ++i) {
                if (!surfaces[i]) continue;
                // Copied as they are (no blending), so the glyphs' coverage stays their alpha.
                SDL_SetSurfaceBlendMode(surfaces[i], SDL_BLENDMODE_NONE);
                // With a block 200 wide and a line of 150, the 50 free pixels place the line at 0,
                // 25 or 50.
                const int free = width - surfaces[i]->w;
                SDL_Rect where{style.horizontalPlace < 0   ? 0
                               : style.horizontalPlace > 0 ? free
                                                           : free / 2,
                               advance * int(i), surfaces[i]->w, surfaces[i]->h};
                SDL_BlitSurface(surfaces[i], nullptr, block, &where);
            }
        }
    }
    for (SDL_Surface* surface : surfaces) {
        if (surface) SDL_FreeSurface(surface);
    }
    return result;
}

}  // namespace wordfill
