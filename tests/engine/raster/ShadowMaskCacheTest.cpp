/*
 * Checks that shadows drawn through the process-wide mask cache match, pixel for pixel, the same
 * shadows computed with the cache off. Draw runs one Look over one Shape on a fresh image. The
 * tests take a reference picture with the cache disabled, then enable it and draw again. They
 * cover repeated drawings, near-identical shapes, the memory budget and several threads at once.
 * Since painters share a single cache, a test's result depends on when it is cleared and switched,
 * and the fixture resets both between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/raster/Painter.h"
#include "engine/raster/ShadowMaskCache.h"

namespace wordfill::raster {
namespace {

// Every test leaves the process-wide cache as it found it: on and empty.
class ShadowMaskCacheTest : public ::testing::Test {
  protected:
    void SetUp() override { Cache().Clear(); }
    // Enabling comes with clearing because the tests switch the cache off for their reference
    // drawings, and the setting would otherwise carry over to the next test.
    void TearDown() override {
        Cache().SetEnabled(true);
        Cache().Clear();
    }
    static ShadowMaskCache& Cache() { return ShadowMaskCache::Instance(); }
};

struct Shape {
    const char* name;
    // Builds the path in proportion to the given size, so at 40 by 40 "rounded" starts at (4, 4),
    // measures 32 by 30 and has a corner radius of 6.
    std::function<Path(float w, float h)> make;
};

const std::vector<Shape>& Shapes() {
    // Built once, on the first call, so the returned reference stays valid for the whole run.
    static const std::vector<Shape> shapes = {
        {"rounded",
         [](float w, float h) {
             return Path::RoundedRect({0.1f * w, 0.1f * h, 0.8f * w, 0.75f * h}, 0.15f * w);
         }},
        {"circle",
         [](float w, float h) {
             return Path::Circle({0.5f * w, 0.45f * h}, 0.35f * std::min(w, h));
         }},
        {"star",
         [](float w, float h) {
             return Path::Star({0.5f * w, 0.5f * h}, 5, 0.45f * std::min(w, h), 0.2f * std::min(w, h));
         }},
        {"ring",
         [](float w, float h) {
             return Path::Ring({0.5f * w, 0.5f * h}, 0.4f * std::min(w, h), 0.25f * std::min(w, h));
         }},
        // Cut by the image's edges: the region reaches beyond the image.
        {"cut",
         [](float w, float h) {
             // At 40 by 40 this spans -8 to 48 across and 24 to 48 down, past the left, right and
             // bottom edges.
             return Path::RoundedRect({-0.2f * w, 0.6f * h, 1.4f * w, 0.6f * h}, 0.1f * w);
         }},
    };
    return shapes;
}

struct Look {
    const char* name;
    std::function<void(Painter&, const Path&)> draw;
};

// Each look has to go through the cache at least once, since the first test expects the hit count
// to grow for every combination.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks = {
        {"drop",
         [](Painter& p, const Path& path) {
             p.DropShadow(path, {{0.0f, 3.0f}, 6.0f, Rgba::FromRgb(0x203040, 0.4f)});
         }},
        {"inner",
         [](Painter& p, const Path& path) {
             p.InnerShadow(path, {{1.5f, 2.5f}, 4.0f, Rgba::FromRgb(0x000000, 0.5f)});
         }},
        {"bevel",
         [](Painter& p, const Path& path) {
             p.Bevel(path, 2.0f, Rgba::FromRgb(0xFFFFFF, 0.6f), Rgba::FromRgb(0x000000, 0.3f));
         }},
        {"tile",
         [](Painter& p, const Path& path) {
             // Two shadows of one path with a fill between them, so a single drawing needs two
             // different masks.
             p.DropShadow(path, {{0.0f, 2.0f}, 3.0f});
             p.Fill(path, Rgba::FromRgb(0xF0C060));
             p.InnerShadow(path, {{0.0f, -1.0f}, 2.0f, Rgba::FromRgb(0x804000, 0.4f)});
         }},
    };
    return looks;
}

// Drawn in units of 40 × 40 fitted to the image, as pictures are.
PixelImage Draw(const Shape& shape, const Look& look, int width, int height) {
    PixelImage image(width, height, 0);
    Painter painter(image);
    // The half-transparent ground makes the comparison cover how a shadow blends, in colour and in
    // alpha.
    painter.Clear(Rgba::FromRgb(0x8090A0, 0.5f));
    painter.FitUnits(40.0f, 40.0f);
    look.draw(painter, shape.make(40.0f, 40.0f));
    return image;
}

// Smaller than, equal to and larger than the 40 unit square, mostly with other proportions. With 5
// shapes and 4 looks this makes 80 combinations.
const std::vector<std::pair<int, int>> kSizes = {{13, 17}, {40, 40}, {64, 96}, {201, 150}};

TEST_F(ShadowMaskCacheTest, CachedShadowsGiveTheSamePixelsAsComputedOnes) {
    for (const Shape& shape : Shapes()) {
        for (const Look& look : Looks()) {
            for (const auto& [width, height] : kSizes) {
                SCOPED_TRACE(std::string(shape.name) + " " + look.name + " " + std::to_string(width) + "x" +
                             std::to_string(height));
                Cache().SetEnabled(false);
                const PixelImage computed = Draw(shape, look, width, height);
                Cache().SetEnabled(true);
                // The cache is not cleared between combinations, so the check looks for growth
                // from this count, not for a fixed number.
                const int64_t hitsBefore = Cache().Hits();
                const PixelImage first = Draw(shape, look, width, height);   // computed and kept
                const PixelImage second = Draw(shape, look, width, height);  // taken from the cache
                EXPECT_GT(Cache().Hits(), hitsBefore) << "the second drawing did not use the cache";
                ASSERT_EQ(first.pixels.size(), computed.pixels.size());
                EXPECT_TRUE(first.pixels == computed.pixels);
                EXPECT_TRUE(second.pixels == computed.pixels);
            }
        }
    }
}

TEST_F(ShadowMaskCacheTest, ShapesThatDifferSlightlyGetTheirOwnMasks) {
    // Each pair shares everything but one input of its mask; drawn one after the other with the
    // cache on, the second must not come out as the first.
    struct Pair {
        const char* name;
        std::function<void(Painter&)> a, b;
    };
    // The lambdas in the pairs capture these paths by reference, so both must outlive the list.
    const Path body = Path::RoundedRect({4, 4, 30, 30}, 6);
    const Path moved = Path::RoundedRect({4.25f, 4, 30, 30}, 6);
    const std::vector<Pair> pairs = {
        {"shifted a quarter pixel",
         [&](Painter& p) {
             p.DropShadow(body, {{0, 2}, 4});
         },
         [&](Painter& p) {
             p.DropShadow(moved, {{0, 2}, 4});
         }},
        {"other blur",
         [&](Painter& p) {
             p.DropShadow(body, {{0, 2}, 4});
         },
         [&](Painter& p) {
             p.DropShadow(body, {{0, 2}, 4.5f});
         }},
        {"other offset",
         [&](Painter& p) {
             p.InnerShadow(body, {{0, 2}, 4});
         },
         [&](Painter& p) {
             p.InnerShadow(body, {{0, 3}, 4});
         }},
        {"drop then inner",
         [&](Painter& p) {
             // With a zero offset and the same blur on both sides, only the kind of shadow tells
             // the two masks apart.
             p.DropShadow(body, {{0, 0}, 4});
         },
         [&](Painter& p) {
             p.InnerShadow(body, {{0, 0}, 4});
         }},
    };
    // No units are fitted here, so the 0.25 between the two bodies stays a quarter of a pixel.
    const auto draw = [](const std::function<void(Painter&)>& what) {
        PixelImage image(48, 48, 0);
        Painter painter(image);
        what(painter);
        return image;
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        Cache().SetEnabled(false);
        const PixelImage alone = draw(pair.b);
        Cache().SetEnabled(true);
        // Leaves only what the first drawing of this pair puts in the cache. If blur were ignored
        // when looking up a mask, the 4.5 drawing would get the mask made for 4 and differ from
        // its reference.
        Cache().Clear();
        draw(pair.a);
        EXPECT_TRUE(draw(pair.b).pixels == alone.pixels);
    }
}

TEST_F(ShadowMaskCacheTest, StaysWithinItsBudgetAndStillDrawsAlike) {
    // Large blurred shadows at many sizes, far more than the budget holds.
    const Shape& shape = Shapes()[0];
    const Look& look = Looks()[0];
    // Ten sizes, 300 to 660, with the budget checked after each one, not just at the end.
    for (int size = 300; size < 700; size += 40) {
        const PixelImage cached = Draw(shape, look, size, size);
        EXPECT_LE(Cache().BytesUsed(), ShadowMaskCache::kMaxBytes);
        Cache().SetEnabled(false);
        EXPECT_TRUE(Draw(shape, look, size, size).pixels == cached.pixels) << size;
        Cache().SetEnabled(true);
    }
    // Rules out meeting the budget by keeping nothing. The loop ends by switching the cache off
    // and on, so its masks must also survive that.
    EXPECT_GT(Cache().BytesUsed(), 0u);
}

TEST_F(ShadowMaskCacheTest, ThreadsDrawingAtOnceGetTheSamePixels) {
    // The workers rasterise pictures of the same shapes at once.
    Cache().SetEnabled(false);
    std::vector<PixelImage> expected;
    for (const Look& look : Looks()) expected.push_back(Draw(Shapes()[0], look, 64, 64));
    Cache().SetEnabled(true);
    // Sized before the threads start, because each one holds a reference to its own element and
    // growing the outer vector would invalidate it.
    std::vector<std::vector<PixelImage>> drawn(4);
    std::vector<std::thread> threads;
    for (auto& mine : drawn) {
        threads.emplace_back([&mine] {
            // The cache starts empty, as the reference pictures were drawn with it off, so in the
            // first round the threads may compute the same masks together; later rounds can reuse
            // them.
            for (int round = 0; round < 5; ++round) {
                for (const Look& look : Looks()) mine.push_back(Draw(Shapes()[0], look, 64, 64));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& mine : drawn) {
        ASSERT_EQ(mine.size(), 5 * Looks().size());
        // Pictures lie round by round in the order of the looks, so index 6 is the third look of
        // the second round: 6 % 4 = 2, the bevel.
        for (size_t i = 0; i < mine.size(); ++i)
            EXPECT_TRUE(mine[i].pixels == expected[i % Looks().size()].pixels) << i;
    }
}

}  // namespace
}  // namespace wordfill::raster
