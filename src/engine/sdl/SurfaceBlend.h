#pragma once

#include <cstddef>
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
bool BlendImageArgb(SDL_Surface* surface, const BlendClip& clip, const uint32_t* pixels, int width,
                    int height, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend);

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

    // `version` tells the picture's pixels apart (the same number, the same pixels; 0 for none):
    // a picture stretched to a size it was stretched to before (a lifted tile, a pulsing button) is
    // kept stretched, within a budget, and only blended again.
    bool Blend(SDL_Surface* surface, const BlendClip& clip, const uint32_t* pixels, int width, int height,
               const BlendClip& where, uint8_t r, uint8_t g, uint8_t b, uint8_t a, uint64_t version = 0);

    static constexpr size_t kMaxKeptBytes = size_t(6) << 20;
    static constexpr size_t kMaxKeptPictureBytes = size_t(1) << 20;
    int64_t KeptHits() const { return hits_; }
    int64_t Stretches() const { return stretches_; }

  private:
    struct Kept {
        uint64_t version = 0;
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        uint64_t lastUse = 0;
    };
    std::vector<uint32_t> scratch_;
    std::vector<Kept> kept_;
    size_t keptBytes_ = 0;
    uint64_t uses_ = 0;
    int64_t hits_ = 0, stretches_ = 0;
};
}  // namespace wordfill
