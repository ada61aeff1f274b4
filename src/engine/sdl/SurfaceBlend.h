#pragma once

#include <cstdint>

struct SDL_Surface;

namespace wordfill {

// A translucent colour blended over a rectangle of a 32-bit ARGB surface in memory, with the same
// arithmetic as SDL's software renderer (so the pixels are the same) but in a loop the compiler
// vectorises: a dimming layer over the whole screen costs a fraction of SDL's fill.
// The rectangle is clipped to the surface; false (nothing done) for another pixel format.
bool BlendFillArgb(SDL_Surface* surface, int x, int y, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                   uint8_t a);

}  // namespace wordfill

namespace wordfill {

// A straight-alpha ARGB image copied 1:1 onto a 32-bit ARGB surface at (x, y), clipped to the
// clip rectangle and the surface, with a colour and alpha modulation and blending as SDL's
// software renderer does it (same pixels), in loops the compiler vectorises. `blend` false:
// the pixels replace what is there (only without modulation). False (nothing done) when this
// case is not covered: the caller draws through SDL.
struct BlendClip {
    int x = 0, y = 0, w = 0, h = 0;
};
bool BlendImageArgb(SDL_Surface* surface, const BlendClip& clip, const uint32_t* pixels, int width, int height, int x,
                    int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend);

}  // namespace wordfill
