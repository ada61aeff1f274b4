#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/raster/PreparedPictures.h"
#include "engine/sdl/TextureCache.h"

namespace wordfill {
namespace {

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();
        target = OffscreenTarget::Create(16, 16);
        ASSERT_TRUE(target);
        cache = std::make_unique<TextureCache>(target->Renderer());
        auto p = std::make_shared<Picture>();
        p->key = "test/square";
        p->draw = [this](PixelImage& image) {
            sizesDrawn.emplace_back(image.width, image.height);
            std::fill(image.pixels.begin(), image.pixels.end(), 0xFF336699u);
        };
        picture = p;
    }

    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<TextureCache> cache;
    PicturePtr picture;
    std::vector<std::pair<int, int>> sizesDrawn;
    int spriteA = 0, spriteB = 0;
};

TEST_F(TextureCacheTest, APictureIsRasterisedOncePerSize) {
    SDL_Texture* first = cache->Get(*picture, 40, 30, &spriteA);
    ASSERT_NE(first, nullptr);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(cache->Get(*picture, 40, 30, &spriteA), first);
        EXPECT_EQ(cache->Get(*picture, 40, 30, &spriteB), first);  // the same look shares its texture
        cache->EndFrame();
    }
    EXPECT_EQ(sizesDrawn, (std::vector<std::pair<int, int>>{{40, 30}}));
    cache->Get(*picture, 80, 60, &spriteB);  // a sprite shown twice as large: its own density
    EXPECT_EQ(cache->RasterisedCount(), 2);
    EXPECT_EQ(cache->BytesUsed(), size_t(40 * 30 + 80 * 60) * 4);
}

TEST_F(TextureCacheTest, ASoftPictureIsDrawnAtItsShareOfTheShownSizeAndKeptAtTheShownSize) {
    auto soft = std::make_shared<Picture>(*picture);
    soft->key = "test/soft";
    soft->rasterScale = 0.5f;
    SDL_Texture* texture = cache->Get(*soft, 301, 40, &spriteA);
    ASSERT_NE(texture, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(301, 40)) << "copied 1:1 when drawn";
    EXPECT_EQ(sizesDrawn, (std::vector<std::pair<int, int>>{{151, 20}}));
    EXPECT_EQ(cache->Get(*soft, 301, 40, &spriteA), texture) << "kept like any other";
    EXPECT_EQ(cache->BytesUsed(), size_t(301 * 40) * 4);
    // However small it is shown, it is drawn with a pixel at least.
    cache->Get(*soft, 1, 1, &spriteB);
    EXPECT_EQ(sizesDrawn.back(), std::make_pair(1, 1));
}

// Pixels prepared ahead for a picture and size are used instead of drawing it again, once.
TEST_F(TextureCacheTest, PreparedPixelsAreTakenInsteadOfDrawing) {
    PreparedPictures::Instance().Clear();
    PreparedPictures::Instance().Prepare({{picture, 12, 9}, {picture, 12, 9}, {picture, 5, 5}});
    EXPECT_EQ(sizesDrawn.size(), 2u) << "asked twice, drawn once";
    sizesDrawn.clear();
    ASSERT_NE(cache->Get(*picture, 12, 9, &spriteA), nullptr);
    ASSERT_NE(cache->Get(*picture, 7, 7, &spriteB), nullptr);
    EXPECT_EQ(sizesDrawn, (std::vector<std::pair<int, int>>{{7, 7}})) << "only the size not prepared";
    EXPECT_EQ(cache->RasterisedCount(), 2);
    EXPECT_EQ(PreparedPictures::Instance().Count(), 1u) << "5x5 was not asked for";
    PreparedPictures::Instance().Clear();
}

TEST_F(TextureCacheTest, AGrowingSpriteBorrowsNearbySizesThenSettlesOnItsOwn) {
    // Growing from 50 to 100 pixels over 50 frames, one pixel a frame.
    for (int size = 50; size <= 100; ++size) {
        ASSERT_NE(cache->Get(*picture, size, size, &spriteA), nullptr);
        cache->EndFrame();
    }
    const int64_t whileGrowing = cache->RasterisedCount();
    EXPECT_LE(whileGrowing, 5);  // a few steps, not fifty
    // Held still, the final size gets its exact rasterisation.
    cache->Get(*picture, 100, 100, &spriteA);
    cache->EndFrame();
    EXPECT_EQ(sizesDrawn.back(), std::make_pair(100, 100));
}

TEST_F(TextureCacheTest, SizesAreClampedAndUnusedTexturesFreed) {
    EXPECT_NE(cache->Get(*picture, 0, -5, &spriteA), nullptr);
    EXPECT_EQ(sizesDrawn.back(), std::make_pair(1, 1));
    for (int frame = 0; frame < 700; ++frame) cache->EndFrame();
    EXPECT_EQ(cache->TextureCount(), 0u);
    EXPECT_EQ(cache->BytesUsed(), 0u);
}

TEST_F(TextureCacheTest, ATextureLetGoServesTheNextPictureOfItsSizeShowingOnlyThatPicture) {
    ASSERT_NE(cache->Get(*picture, 9, 7, &spriteA), nullptr);
    for (int frame = 0; frame < 640; ++frame) cache->EndFrame();  // unused: let go, kept spare
    ASSERT_EQ(cache->TextureCount(), 0u);
    auto other = std::make_shared<Picture>();
    other->key = "test/other";
    // Half see-through: what the spare showed before would show through a blend.
    other->draw = [](PixelImage& image) { std::fill(image.pixels.begin(), image.pixels.end(), 0x80FF0000u); };
    const int64_t created = cache->CreatedCount();
    SDL_Texture* texture = cache->Get(*other, 9, 7, &spriteB);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->CreatedCount(), created);
    EXPECT_EQ(cache->ReusedCount(), 1);
    // Copied unblended onto the target, it shows its own pixels only.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect where{0, 0, 9, 7};
    SDL_RenderCopy(target->Renderer(), texture, nullptr, &where);
    SDL_RenderFlush(target->Renderer());
    const PixelImage shown = target->ReadPixels();
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) ASSERT_EQ(shown.At(x, y), 0x80FF0000u) << x << "," << y;
    }
    // A size with no spare is made anew; spares unused for a while are let go.
    ASSERT_NE(cache->Get(*other, 5, 5, &spriteA), nullptr);
    EXPECT_EQ(cache->CreatedCount(), created + 1);
    EXPECT_LE(cache->PeakBytes(), size_t(9 * 7 + 5 * 5) * 4);
}

TEST_F(TextureCacheTest, APictureThatResizesItsImageIsDrawnEmpty) {
    auto bad = std::make_shared<Picture>();
    bad->key = "test/bad";
    bad->draw = [](PixelImage& image) { image = PixelImage(3, 3, 0xFFFFFFFF); };
    EXPECT_NE(cache->Get(*bad, 10, 10, &spriteA), nullptr);
}

TEST_F(TextureCacheTest, ALargeSettledDrawingIsMadeOnAWorkerWhileItsStandInShows) {
    // A panel growing to 400 × 400 over a few frames, then held.
    SDL_Texture* shown = nullptr;
    for (int size = 300; size <= 400; size += 20) {
        shown = cache->Get(*picture, size, size, &spriteA);
        ASSERT_NE(shown, nullptr);
        cache->EndFrame();
    }
    const int64_t beforeSettling = cache->RasterisedCount();
    // Held still: the stand-in keeps showing until the exact rasterisation is done, then that.
    SDL_Texture* exact = nullptr;
    for (int frame = 0; frame < 2000 && !exact; ++frame) {
        SDL_Texture* now = cache->Get(*picture, 400, 400, &spriteA);
        ASSERT_NE(now, nullptr);
        int w = 0, h = 0;
        SDL_QueryTexture(now, nullptr, nullptr, &w, &h);
        if (w == 400 && h == 400) exact = now;
        cache->EndFrame();
        if (!exact) SDL_Delay(1);
    }
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(cache->RasterisedCount(), beforeSettling + 1);
    EXPECT_EQ(cache->Get(*picture, 400, 400, &spriteA), exact);  // and no more work
    EXPECT_EQ(cache->RasterisedCount(), beforeSettling + 1);
}

TEST_F(TextureCacheTest, TheCacheStaysWithinItsBudgetReleasingTheLeastRecentlyDrawn) {
    // Forty different 1 MB pictures, one a frame (a long session's backgrounds and panels).
    std::vector<PicturePtr> pictures;
    for (int i = 0; i < 40; ++i) {
        auto p = std::make_shared<Picture>();
        p->key = "test/big" + std::to_string(i);
        p->draw = [](PixelImage& image) { std::fill(image.pixels.begin(), image.pixels.end(), 0xFF102030u); };
        pictures.push_back(p);
    }
    int drawers[40] = {};
    for (int i = 0; i < 40; ++i) {
        ASSERT_NE(cache->Get(*pictures[size_t(i)], 512, 512, &drawers[i]), nullptr);
        // The first picture is drawn every frame: it is never the least recently drawn.
        cache->Get(*pictures[0], 512, 512, &drawers[0]);
        cache->EndFrame();
        ASSERT_LE(cache->BytesUsed(), TextureCache::kMaxBytes);
    }
    EXPECT_GE(cache->PeakBytes(), TextureCache::kMaxBytes * 3 / 4);
    EXPECT_LE(cache->PeakBytes(), TextureCache::kMaxBytes);
    const int64_t made = cache->RasterisedCount();
    cache->Get(*pictures[0], 512, 512, &drawers[0]);   // kept
    cache->Get(*pictures[39], 512, 512, &drawers[39]);  // the newest, kept
    EXPECT_EQ(cache->RasterisedCount(), made);
    cache->Get(*pictures[1], 512, 512, &drawers[1]);  // long released: made again
    EXPECT_EQ(cache->RasterisedCount(), made + 1);
}

}  // namespace
}  // namespace wordfill
