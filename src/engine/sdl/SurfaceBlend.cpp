/*
 * Blends colours and pictures into 32-bit ARGB surfaces in memory with whole-number arithmetic
 * that rounds down at each product. The fill and the 1:1 image blend share Mul and work straight
 * on the surface's rows. StretchBlender first gets a stretched copy, from its kept ones or from
 * SDL's stretch, then hands it to the 1:1 blend when there is a modulation and to SDL's blit when
 * there is none. Its scratch buffer and kept copies change during a call without a lock, so one
 * object serves one thread at a time.
 */
#include "engine/sdl/SurfaceBlend.h"

#include <SDL.h>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wordfill {
namespace {
// x / 255 rounded down, exact for every product of two bytes, without a division (so the
// loops vectorise).
inline uint32_t Div255(uint32_t x) {
    // At the largest product, 255 · 255 = 65025, the sum is 65025 + 1 + 254 = 65280, which shifts
    // down to 255. At 254 it is 255 and gives 0, at 255 it is 256 and gives 1.
    return (x + 1u + (x >> 8)) >> 8;
}
// x · y / 255 rounded down, as SDL blends.
inline uint32_t Mul(uint32_t x, uint32_t y) {
    return Div255(x * y);
}
}  // namespace

// The colour is multiplied by its alpha once, before the loops, so each pixel costs only one
// product per channel. With a = 128, a red of 200 becomes 100; over a red of 100 the surface keeps
// 127 · 100 / 255 = 49, and the result is 149.
bool BlendFillArgb(SDL_Surface* surface, int x, int y, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                   uint8_t a) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(surface->w, x + width), y1 = std::min(surface->h, y + height);
    // A rectangle with nothing on the surface counts as done, so the caller does not draw it again
    // another way.
    if (x0 >= x1 || y0 >= y1) return true;
    const uint32_t inverse = 255u - a;
    const uint32_t red = Mul(r, a), green = Mul(g, a), blue = Mul(b, a);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // All four channels are packed once and added to the scaled pixel. No channel can carry into
    // its neighbour: the kept part is at most 255 - a and the added part at most a.
    const uint32_t added = a << 24 | red << 16 | green << 8 | blue;
    for (int row = y0; row < y1; ++row) {
        uint32_t* pixel = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                      size_t(row) * size_t(surface->pitch)) +
                          x0;
        int count = x1 - x0;
#if defined(__SSE2__)
        // Four pixels at a time in 16-bit lanes: every product of two bytes fits.
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        // The inverse alpha fills all eight 16-bit lanes, while the packed colour is repeated once
        // per pixel.
        const __m128i keep = _mm_set1_epi16(short(inverse)), add = _mm_set1_epi32(int(added));
        for (; count >= 4; count -= 4, pixel += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
            // Widening each byte with zeros gives two pixels per register, the lower two in lo and
            // the upper two in hi.
            __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep);
            __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep);
            // Div255 in every lane. Its largest sum, 65280, still fits 16 unsigned bits, and the
            // shifts bring in zeros, so large values are not taken as negative.
            lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
            // The lanes hold at most 255 here, so the saturating pack changes nothing, and it puts
            // the four pixels back in their order.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_add_epi8(_mm_packus_epi16(lo, hi), add));
        }
#endif
        // Takes what the groups of four leave, or the whole row without SSE2: a row of 10 pixels
        // has two groups and 2 pixels here. Both loops must give the same result, or the right
        // edge would show a seam.
        for (; count > 0; --count, ++pixel) {
            const uint32_t d = *pixel;
            const uint32_t da = d >> 24, dr = (d >> 16) & 0xFFu, dg = (d >> 8) & 0xFFu, db = d & 0xFFu;
            *pixel = (Mul(inverse, da) + a) << 24 | (Mul(inverse, dr) + red) << 16 |
                     (Mul(inverse, dg) + green) << 8 | (Mul(inverse, db) + blue);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace wordfill

namespace wordfill {

bool BlendImageArgb(SDL_Surface* surface, const BlendClip& clip, const uint32_t* pixels, int width,
                    int height, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend) {
    if (!surface || !pixels || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const bool modulated = r != 255 || g != 255 || b != 255 || a != 255;
    // The plain copy cannot apply a modulation, so this pair is refused before anything is
    // written.
    if (!blend && modulated) return false;
    const int x0 = std::max({0, x, clip.x}), y0 = std::max({0, y, clip.y});
    const int x1 = std::min({surface->w, x + width, clip.x + clip.w});
    const int y1 = std::min({surface->h, y + height, clip.y + clip.h});
    if (x0 >= x1 || y0 >= y1) return true;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int row = y0; row < y1; ++row) {
        uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                    size_t(row) * size_t(surface->pitch)) +
                        x0;
        // The source rows are packed, width pixels each with no padding. Whatever was cut off at
        // the top or left is skipped here too: with y = -3 the first row drawn, 0, reads source
        // row 3.
        const uint32_t* in = pixels + size_t(row - y) * size_t(width) + size_t(x0 - x);
        const int count = x1 - x0;
        if (!blend) {
            std::copy(in, in + count, out);
        } else {
            for (int i = 0; i < count; ++i) {
                const uint32_t s = in[i], d = out[i];
                uint32_t sr = (s >> 16) & 0xFFu, sg = (s >> 8) & 0xFFu, sb = s & 0xFFu, sa = s >> 24;
                sr = Mul(sr, r);
                sg = Mul(sg, g);
                sb = Mul(sb, b);
                // The alpha is modulated before the colours are multiplied by it, so the
                // modulation fades them as well. White with alpha 128 and a = 128 gives sa = 64
                // and sr = 64; over a red of 100 that makes 64 + 191 · 100 / 255 = 138.
                sa = Mul(sa, a);
                // Premultiplied when translucent (at 255 the product is the same).
                sr = Mul(sr, sa);
                sg = Mul(sg, sa);
                sb = Mul(sb, sa);
                const uint32_t inverse = 255u - sa;
                const uint32_t dr = sr + Mul(inverse, (d >> 16) & 0xFFu);
                const uint32_t dg = sg + Mul(inverse, (d >> 8) & 0xFFu);
                const uint32_t db = sb + Mul(inverse, d & 0xFFu);
                const uint32_t daOut = sa + Mul(inverse, d >> 24);
                out[i] = daOut << 24 | dr << 16 | dg << 8 | db;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace wordfill

namespace wordfill {

StretchBlender::~StretchBlender() = default;

bool StretchBlender::Blend(SDL_Surface* surface, const BlendClip& clip, const uint32_t* pixels, int width,
                           int height, const BlendClip& where, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                           uint64_t version) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || !pixels || width <= 0 ||
        height <= 0 || where.w <= 0 || where.h <= 0) {
        return false;
    }
    const int clipX0 = std::max(0, clip.x), clipY0 = std::max(0, clip.y);
    const int clipX1 = std::min(surface->w, clip.x + clip.w), clipY1 = std::min(surface->h, clip.y + clip.h);
    if (where.x < clipX0 || where.y < clipY0 || where.x + where.w > clipX1 || where.y + where.h > clipY1)
        return false;
    // Not stretched at all: a plain blit.
    if (where.w == width && where.h == height) return false;
    // SDL stretches only up to 65535 pixels a side.
    if (width > 65535 || height > 65535 || where.w > 65535 || where.h > 65535) return false;

    // Counts calls as a clock: a kept copy with a lower lastUse has gone unused for longer.
    ++uses_;
    uint32_t* stretchedPixels = nullptr;
    const size_t bytes = size_t(where.w) * size_t(where.h) * 4;
    if (version != 0) {
        for (Kept& kept : kept_) {
            // The place's size is part of the match, so one picture may be kept at several sizes.
            // The source size is not compared: the version alone must tell pictures apart.
            if (kept.version == version && kept.width == where.w && kept.height == where.h) {
                kept.lastUse = uses_;
                stretchedPixels = kept.pixels.data();
                ++hits_;
                break;
            }
        }
    }
    if (!stretchedPixels) {
        // Both surfaces only wrap memory owned elsewhere, so freeing them leaves the pixels alone.
        // The const_cast is for SDL's signature; the picture is only read.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height,
                                                                 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
        scratch_.resize(size_t(where.w) * size_t(where.h));
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(scratch_.data(), where.w, where.h, 32,
                                                               where.w * 4, SDL_PIXELFORMAT_ARGB8888);
        const bool stretched = source && into && SDL_SoftStretchLinear(source, nullptr, into, nullptr) == 0;
        SDL_FreeSurface(into);
        SDL_FreeSurface(source);
        if (!stretched) return false;
        ++stretches_;
        stretchedPixels = scratch_.data();
        // The limit is on the stretched size: 512 by 512 pixels is exactly 1 MiB and is still
        // kept, anything larger is stretched anew each time.
        if (version != 0 && bytes <= kMaxKeptPictureBytes) {
            // Room made from the least recently used.
            while (keptBytes_ + bytes > kMaxKeptBytes && !kept_.empty()) {
                auto oldest = std::min_element(kept_.begin(), kept_.end(), [](const Kept& x, const Kept& y) {
                    return x.lastUse < y.lastUse;
                });
                // Taken off before the erase, while the entry's size can still be read, so that
                // keptBytes_ stays the sum of the kept copies.
                keptBytes_ -= oldest->pixels.size() * 4;
                kept_.erase(oldest);
            }
            // Stores a copy of the scratch buffer. This call goes on reading the buffer itself, so
            // the vector may move its entries without harm.
            kept_.push_back({version, where.w, where.h, scratch_, uses_});
            keptBytes_ += bytes;
        }
    }
    if (r != 255 || g != 255 || b != 255 || a != 255) {
        // The modulated blend, as the renderer's own 1:1 blend does it.
        return BlendImageArgb(surface, clip, stretchedPixels, where.w, where.h, where.x, where.y, r, g, b, a,
                              true);
    }
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormatFrom(stretchedPixels, where.w, where.h, 32,
                                                                where.w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!stretched) return false;
    SDL_SetSurfaceBlendMode(stretched, SDL_BLENDMODE_BLEND);
    // The blit obeys the surface's own clip rectangle, so that is saved, replaced by the clip
    // asked for and put back even when the blit fails.
    SDL_Rect keptClip;
    SDL_GetClipRect(surface, &keptClip);
    const SDL_Rect inside{clipX0, clipY0, clipX1 - clipX0, clipY1 - clipY0};
    SDL_SetClipRect(surface, &inside);
    SDL_Rect to{where.x, where.y, where.w, where.h};
    const bool done = SDL_BlitSurface(stretched, nullptr, surface, &to) == 0;
    SDL_SetClipRect(surface, &keptClip);
    SDL_FreeSurface(stretched);
    return done;
}

}  // namespace wordfill
