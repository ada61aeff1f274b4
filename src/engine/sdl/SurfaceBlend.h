#pragma once

#include <cstdint>
#include <vector>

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

namespace wordfill {

// A straight-alpha ARGB image stretched with linear filtering over `where` (SDL's whole-pixel
// place of a copy: the float rectangle truncated) on a 32-bit ARGB surface, blended, as SDL's
// software renderer copies a linearly scaled blended texture: stretched into a surface of the
// place's size, then blitted with the modulation. The same steps (SDL's own stretch and blit), but
// into a surface kept from one copy to the next instead of one made, zeroed and freed each time.
// Only for a place wholly inside `clip` (SDL cuts a clipped stretch differently); false (nothing
// done) otherwise or for another pixel format.
class StretchBlender {
  public:
    StretchBlender() = default;
    ~StretchBlender();
    StretchBlender(const StretchBlender&) = delete;
    StretchBlender& operator=(const StretchBlender&) = delete;

    bool Blend(SDL_Surface* surface, const BlendClip& clip, const uint32_t* pixels, int width, int height,
               const BlendClip& where, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

  private:
    std::vector<uint32_t> scratch_;
};

}  // namespace wordfill
