// The renderer's own blending gives SDL's pixels exactly, on random pictures and backdrops.
#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/SurfaceBlend.h"

namespace wordfill {
namespace {

// Checks BlendFillArgb, BlendImageArgb and StretchBlender against SDL's software renderer, pixel
// for pixel. A Surfaces holds two surfaces with the same random backdrop: SDL draws into one
// through its renderer, the blending function draws into the other, and the two are then compared.
// The generators have fixed seeds and are handed on by reference, so every run sees the same data,
// and adding or removing one random draw changes the trials after it.
struct Surfaces {
    explicit Surfaces(std::mt19937& random, bool opaqueBackdrop, int size = 64) : size(size) {
        bySdl = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        byUs = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int i = 0; i < size * size; ++i) {
            uint32_t value = random();
            // Without this the backdrop's own alpha is random too, so the trials also cover what
            // blending does to the destination's alpha.
            if (opaqueBackdrop) value |= 0xFF000000u;
            static_cast<uint32_t*>(bySdl->pixels)[i] = static_cast<uint32_t*>(byUs->pixels)[i] = value;
        }
        renderer = SDL_CreateSoftwareRenderer(bySdl);
    }
    ~Surfaces() {
        // The renderer draws into bySdl, so it goes before that surface. It also frees textures
        // still belonging to it, as when a failed ASSERT leaves a trial before SDL_DestroyTexture.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(byUs);
    }
    // Compares whole 32-bit values, alpha included, over the entire surface, so a pixel written
    // outside the intended rectangle counts as well. The flat index relies on rows without
    // padding, a pitch of size * 4 bytes.
    int Differences() const {
        int count = 0;
        for (int i = 0; i < size * size; ++i) {
            count += static_cast<uint32_t*>(bySdl->pixels)[i] != static_cast<uint32_t*>(byUs->pixels)[i];
        }
        return count;
    }
    int size;
    SDL_Surface* bySdl;
    SDL_Surface* byUs;
    SDL_Renderer* renderer;
};

TEST(SurfaceBlendTest, ATranslucentFillIsSdlsFill) {
    testing::HeadlessSdl();
    std::mt19937 random(3);
    for (int trial = 0; trial < 60; ++trial) {
        Surfaces surfaces(random, trial % 2 == 0);
        const uint8_t r = uint8_t(random()), g = uint8_t(random()), b = uint8_t(random()),
                      a = uint8_t(random());
        SDL_SetRenderDrawBlendMode(surfaces.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(surfaces.renderer, r, g, b, a);
        const SDL_FRect rect{3, 5, 51, 40};  // an odd width: the vector loop and its tail
        SDL_RenderFillRectF(surfaces.renderer, &rect);
        // SDL may hold drawing commands back in a queue. The flush makes sure they have reached
        // the pixels of bySdl before these are compared.
        SDL_RenderFlush(surfaces.renderer);
        ASSERT_TRUE(BlendFillArgb(surfaces.byUs, 3, 5, 51, 40, r, g, b, a));
        ASSERT_EQ(surfaces.Differences(), 0) << "trial " << trial;
    }
}

TEST(SurfaceBlendTest, AModulatedOrPlainCopyIsSdlsCopy) {
    testing::HeadlessSdl();
    std::mt19937 random(5);
    for (int trial = 0; trial < 60; ++trial) {
        // Trials 0, 3, 6 and so on are plain copies. They keep tint and opacity at 255 and the
        // picture opaque, because a tinted copy without blending is refused, as the end of this
        // test checks.
        const bool blend = trial % 3 != 0;
        Surfaces surfaces(random, trial % 2 == 0);
        std::vector<uint32_t> picture(37 * 23);
        for (auto& pixel : picture) {
            pixel = random();
            // Purely random alpha would seldom hit 0 or 255. The second step overrides the first,
            // so about a fifth of the pixels end fully transparent, with their colour bits kept,
            // and about a fifth opaque.
            if (random() % 4 == 0) pixel |= 0xFF000000u;
            if (random() % 5 == 0) pixel &= 0x00FFFFFFu;
            if (!blend) pixel |= 0xFF000000u;
        }
        const uint8_t r = blend ? uint8_t(random()) : 255, g = blend ? uint8_t(random()) : 255,
                      b = blend ? uint8_t(random()) : 255, a = blend ? uint8_t(random()) : 255;
        SDL_Texture* texture =
            SDL_CreateTexture(surfaces.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 37, 23);
        SDL_UpdateTexture(texture, nullptr, picture.data(), 37 * 4);
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        const SDL_Rect clip{2, 4, 50, 50};
        SDL_RenderSetClipRect(surfaces.renderer, &clip);
        // The picture spans x -3 to 33 and y 30 to 52, the clip x 2 to 51 and y 4 to 53. Only the
        // left side is cut: the first five columns fall away and source column 5 lands on x 2.
        const SDL_FRect rect{-3, 30, 37, 23};  // partly off the surface and the clip
        SDL_RenderCopyF(surfaces.renderer, texture, nullptr, &rect);
        SDL_RenderFlush(surfaces.renderer);
        ASSERT_TRUE(
            BlendImageArgb(surfaces.byUs, {2, 4, 50, 50}, picture.data(), 37, 23, -3, 30, r, g, b, a, blend));
        ASSERT_EQ(surfaces.Differences(), 0) << "trial " << trial;
        SDL_DestroyTexture(texture);
    }
    // A modulated copy without blending is left to SDL.
    Surfaces surfaces(random, true);
    const uint32_t pixel = 0xFF808080u;
    // The pixel is opaque and inside the clip, so what is refused here is the tint of 10 together
    // with blend being false.
    EXPECT_FALSE(BlendImageArgb(surfaces.byUs, {0, 0, 64, 64}, &pixel, 1, 1, 0, 0, 10, 10, 10, 255, false));
}

// One blender goes through four parts: small random stretches, large ones, a picture kept by its
// version, and targets reaching out of the clip. Blend returns true when it has drawn and false
// when the caller must draw by other means.
TEST(SurfaceBlendTest, AStretchedBlendedCopyIsSdlsStretchedCopy) {
    testing::HeadlessSdl();
    std::mt19937 random(11);
    StretchBlender blender;  // one for every trial: what it keeps must not show
    int stretched = 0;
    for (int trial = 0; trial < 120; ++trial) {
        Surfaces surfaces(random, trial % 2 == 0);
        const int width = 3 + int(random() % 40), height = 3 + int(random() % 40);
        std::vector<uint32_t> picture(size_t(width) * size_t(height));
        for (auto& pixel : picture) {
            pixel = random();
            if (random() % 4 == 0) pixel |= 0xFF000000u;
            if (random() % 5 == 0) pixel &= 0x00FFFFFFu;
        }
        // Every other trial unmodulated (SDL's plain blend), else a random tint and opacity.
        const bool modulated = trial % 2 == 1;
        const uint8_t r = modulated ? uint8_t(random()) : 255, g = modulated ? uint8_t(random()) : 255,
                      b = modulated ? uint8_t(random()) : 255, a = modulated ? uint8_t(random()) : 255;
        SDL_Texture* texture = SDL_CreateTexture(surfaces.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, picture.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The pixels can only agree if SDL filters linearly, so the mode is set on the texture and
        // not left to SDL's default.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        // A fractional place and size, stretched or shrunk, inside the clip.
        const float x = float(random() % 2000) / 100.0f, y = float(random() % 2000) / 100.0f;
        // Places stay below 20 and sizes below 40, so the far edge stays below 60 and inside the
        // 62 by 63 clip.
        const float w = 2.0f + float(random() % 3800) / 100.0f, h = 2.0f + float(random() % 3800) / 100.0f;
        const SDL_Rect clip{0, 0, 62, 63};
        SDL_RenderSetClipRect(surfaces.renderer, &clip);
        const SDL_FRect rect{x, y, w, h};
        SDL_RenderCopyF(surfaces.renderer, texture, nullptr, &rect);
        SDL_RenderFlush(surfaces.renderer);
        // Place and size are each cut to whole pixels on their own, as SDL's software renderer
        // does. With x 12.75 and w 20.9 the target starts at 12 and is 20 wide, ending at 32,
        // where cutting the sum 33.65 would give 33.
        const BlendClip where{int(x), int(y), int(w), int(h)};
        if (blender.Blend(surfaces.byUs, {0, 0, 62, 63}, picture.data(), width, height, where, r, g, b, a)) {
            ++stretched;
        } else {
            // Not stretched (the same size) : SDL's plain copy, which the 1:1 blend gives.
            ASSERT_TRUE(where.w == width && where.h == height) << "trial " << trial;
            // This draws on the same surface Blend has just declined, so a false return must have
            // left its pixels untouched.
            ASSERT_TRUE(BlendImageArgb(surfaces.byUs, {0, 0, 62, 63}, picture.data(), width, height, where.x,
                                       where.y, r, g, b, a, true));
        }
        ASSERT_EQ(surfaces.Differences(), 0) << "trial " << trial << " " << width << "x" << height << " over "
                                             << x << "," << y << " " << w << "x" << h;
        SDL_DestroyTexture(texture);
    }
    // Guards against a loop that passes mostly through the 1:1 branch without testing the stretch.
    EXPECT_GT(stretched, 100);
    // Pictures of a menu's size, grown and shrunk by a few per cent and by several times.
    for (int trial = 0; trial < 12; ++trial) {
        Surfaces surfaces(random, true, 700);
        const int width = 40 + int(random() % 400), height = 40 + int(random() % 400);
        std::vector<uint32_t> picture(size_t(width) * size_t(height));
        for (auto& pixel : picture) pixel = random();
        // Even trials scale by 0.9 to 1.099, odd ones by 0.3 to 1.599. Each target has to fit the
        // 700 by 700 clip, since there is no fallback here and Blend must return true.
        const float scale =
            trial % 2 == 0 ? 0.9f + float(random() % 200) / 1000.0f : 0.3f + float(random() % 1300) / 1000.0f;
        const float x = float(random() % 5000) / 100.0f, y = float(random() % 5000) / 100.0f;
        const float w = float(width) * scale, h = float(height) * scale;
        const uint8_t a = trial % 3 == 0 ? 255 : uint8_t(random());
        SDL_Texture* texture = SDL_CreateTexture(surfaces.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, picture.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureAlphaMod(texture, a);
        const SDL_FRect rect{x, y, w, h};
        SDL_RenderCopyF(surfaces.renderer, texture, nullptr, &rect);
        SDL_RenderFlush(surfaces.renderer);
        const BlendClip where{int(x), int(y), int(w), int(h)};
        ASSERT_TRUE(blender.Blend(surfaces.byUs, {0, 0, 700, 700}, picture.data(), width, height, where, 255,
                                  255, 255, a));
        ASSERT_EQ(surfaces.Differences(), 0) << "large trial " << trial;
        SDL_DestroyTexture(texture);
    }
    // Kept by its version: drawn again at the same size, over another backdrop, still SDL's pixels,
    // and not stretched again; another version at that size is.
    for (int round = 0; round < 3; ++round) {
        Surfaces surfaces(random, round == 1);
        std::vector<uint32_t> picture(30 * 20);
        for (auto& pixel : picture)
            pixel = round < 2 ? (0x9Au << 24 | (&pixel - picture.data()) * 977u) : random();
        SDL_Texture* texture =
            SDL_CreateTexture(surfaces.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 30, 20);
        SDL_UpdateTexture(texture, nullptr, picture.data(), 30 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const SDL_FRect rect{4.5f, 6.2f, 41.7f, 27.9f};
        SDL_RenderCopyF(surfaces.renderer, texture, nullptr, &rect);
        SDL_RenderFlush(surfaces.renderer);
        // The blender has already counted the trials above, so each round looks at the increase
        // and not at the totals.
        const int64_t hits = blender.KeptHits(), stretches = blender.Stretches();
        // The version stands for the picture's content and must change with it. Round 0 stretches
        // under 77, round 1 finds that result again and only blends it over a new backdrop, and
        // round 2 brings new pixels under 78 and stretches anew.
        const uint64_t version = round < 2 ? 77 : 78;
        ASSERT_TRUE(blender.Blend(surfaces.byUs, {0, 0, 64, 64}, picture.data(), 30, 20, {4, 6, 41, 27}, 255,
                                  255, 255, 255, version));
        EXPECT_EQ(surfaces.Differences(), 0) << "round " << round;
        EXPECT_EQ(blender.KeptHits() - hits, round == 1 ? 1 : 0) << "round " << round;
        EXPECT_EQ(blender.Stretches() - stretches, round == 1 ? 0 : 1) << "round " << round;
        SDL_DestroyTexture(texture);
    }
    // Reaching out of the clip, it is left to SDL.
    Surfaces surfaces(random, true);
    const std::vector<uint32_t> pixels(4, 0x80FFFFFFu);
    // The target starts at 20 and is 11 wide, so it ends at 31, one pixel past the clip's right
    // edge at 30.
    EXPECT_FALSE(blender.Blend(surfaces.byUs, {0, 0, 30, 30}, pixels.data(), 2, 2, {20, 20, 11, 5}, 255, 255,
                               255, 255));
    // Here the target starts at x 5, left of the clip's 10, while its rows 12 to 19 lie inside:
    // crossing one side is enough to be refused.
    EXPECT_FALSE(blender.Blend(surfaces.byUs, {10, 10, 30, 30}, pixels.data(), 2, 2, {5, 12, 8, 8}, 255, 255,
                               255, 255));
}

}  // namespace
}  // namespace wordfill
