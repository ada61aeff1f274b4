// One way to turn a picture into pixels for every caller: soft pictures drawn small and enlarged,
// and pictures prepared side by side ahead of the frame that shows them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/raster/PictureRasterising.h"
#include "engine/raster/PreparedPictures.h"

namespace wordfill {
namespace {

// Checks Resized, RasterisePicture and PreparedPictures by exact pixels and by how often a
// picture's draw routine runs. Channel takes one byte out of a 0xAARRGGBB pixel: shift 24 gives
// opacity, 16 red, 8 green. RecordingPicture notes the size of each draw, which tells a picture
// that was reused from one drawn again. In the PreparedPictures tests an image goes in through
// Prepare and leaves through Take, ReleaseUnclaimed or Clear, with Count and Totals read to see
// which way it went.
uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

TEST(ResizedTest, EnlargesWithFilteringAndKeepsTheCornersOfTheSource) {
    PixelImage source(2, 2);
    source.At(0, 0) = 0xFF000000u;  // black
    source.At(1, 0) = 0xFFFFFFFFu;  // white
    source.At(0, 1) = 0xFF0000FFu;  // blue
    source.At(1, 1) = 0xFFFF0000u;  // red
    const PixelImage big = Resized(source, 4, 4);
    ASSERT_EQ(big.width, 4);
    ASSERT_EQ(big.height, 4);
    EXPECT_EQ(big.At(0, 0), source.At(0, 0));
    EXPECT_EQ(big.At(3, 0), source.At(1, 0));
    EXPECT_EQ(big.At(0, 3), source.At(0, 1));
    EXPECT_EQ(big.At(3, 3), source.At(1, 1));
    // A quarter of the way from black to white.
    EXPECT_EQ(big.At(1, 0), 0xFF404040u);
    // Sampling at pixel centres puts output 2 at 2.5 * 2/4 - 0.5 = 0.75 of the way to white, and
    // 255 * 0.75 = 191.25 gives 0xBF. Outputs 0 and 3 land at -0.25 and 1.25, outside the source
    // centres, so they take the corner pixels unmixed.
    EXPECT_EQ(big.At(2, 0), 0xFFBFBFBFu);
    for (const uint32_t pixel : big.pixels) EXPECT_EQ(pixel >> 24, 0xFFu) << "opaque stays opaque";
}

TEST(ResizedTest, AnEdgeFadingToTransparentKeepsItsColour) {
    PixelImage source(2, 1);
    source.At(0, 0) = 0xFFFF0000u;  // red
    source.At(1, 0) = 0x00000000u;  // transparent (black, but its colour does not count)
    const PixelImage big = Resized(source, 4, 1);
    // Colours have to be weighted by opacity while mixing. A plain average per channel would give
    // red 0xBF at x = 1, a dark fringe around the shape. The loop stops before x = 3, which is
    // fully transparent and holds no colour.
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(Channel(big.At(x, 0), 16), 0xFFu) << x << ": still pure red, not darkened";
        EXPECT_EQ(Channel(big.At(x, 0), 8), 0u) << x;
    }
    EXPECT_EQ(Channel(big.At(1, 0), 24), 0xBFu) << "three quarters opaque";
    EXPECT_EQ(big.At(3, 0), 0u);
}

TEST(ResizedTest, SameSizeEmptyAndAbsurdSizes) {
    PixelImage source(3, 2, 0x80112233u);
    EXPECT_EQ(Resized(source, 3, 2).pixels, source.pixels);
    // An empty source still yields an image of the requested size, 5 * 4 = 20 transparent pixels.
    const PixelImage fromNothing = Resized(PixelImage(), 5, 4);
    EXPECT_EQ(fromNothing.pixels, std::vector<uint32_t>(20, 0u));
    EXPECT_TRUE(Resized(source, 0, 7).pixels.empty());
    // Two negative sides multiply to a positive 9, so each side must be tested by itself and not
    // just their product.
    EXPECT_TRUE(Resized(source, -3, -3).pixels.empty());
    // Width shrinks from 3 to 1 while height grows from 2 to 9. The half-opaque colour must come
    // through the opacity weighting without a rounding error.
    const PixelImage line = Resized(source, 1, 9);
    EXPECT_EQ(line.pixels, std::vector<uint32_t>(9, 0x80112233u)) << "a flat colour stays flat";
}

// A picture that fills itself with one colour and records the sizes it was drawn at.
struct RecordingPicture {
    explicit RecordingPicture(std::string key, float rasterScale = 1.0f, uint32_t colour = 0xFF336699u) {
        auto p = std::make_shared<Picture>();
        p->key = std::move(key);
        p->rasterScale = rasterScale;
        // The routine captures this, so the object must stay at its address and outlive every
        // draw. The mutex member already rules out copying and moving.
        p->draw = [this, colour](PixelImage& image) {
            {
                // Prepare may run draw routines on several threads, so the list is guarded. The
                // tests read it unlocked, after the drawing call has returned.
                std::lock_guard lock(mutex);
                sizes.emplace_back(image.width, image.height);
            }
            std::fill(image.pixels.begin(), image.pixels.end(), colour);
        };
        picture = p;
    }
    PicturePtr picture;
    std::mutex mutex;
    std::vector<std::pair<int, int>> sizes;
};

TEST(RasterisePictureTest, ASoftPictureIsDrawnAtItsShareAndEnlargedToTheShownSize) {
    RecordingPicture soft("test/soft", 0.25f);
    const PixelImage image = RasterisePicture(*soft.picture, 400, 30);
    // 400 * 0.25 = 100 and 30 * 0.25 = 7.5, which goes up to 8.
    EXPECT_EQ(soft.sizes, (std::vector<std::pair<int, int>>{{100, 8}}));
    ASSERT_EQ(image.width, 400);
    ASSERT_EQ(image.height, 30);
    EXPECT_EQ(image.pixels, std::vector<uint32_t>(400 * 30, 0xFF336699u));
    // Every pixel drawn when the share is 1 or out of range.
    for (const float scale : {1.0f, 0.0f, -2.0f, 3.0f}) {
        RecordingPicture plain("test/plain", scale);
        RasterisePicture(*plain.picture, 40, 30);
        EXPECT_EQ(plain.sizes, (std::vector<std::pair<int, int>>{{40, 30}})) << scale;
    }
}

TEST(RasterisePictureTest, ARoutineThatResizesTheImageGetsItBackAsItLeftIt) {
    auto picture = std::make_shared<Picture>();
    picture->key = "test/rude";
    picture->rasterScale = 0.5f;
    // The routine is handed a 50 by 50 image and replaces it. Enlarging the 3 by 3 result to 100
    // by 100 would hide from the caller that the size was changed.
    picture->draw = [](PixelImage& image) { image = PixelImage(3, 3, 0xFFFFFFFFu); };
    const PixelImage image = RasterisePicture(*picture, 100, 100);
    EXPECT_EQ(image.width, 3) << "left for the caller to refuse, not enlarged";
}

TEST(PreparedPicturesTest, PreparesSideBySideOnceEachAndHandsEachOverOnce) {
    PreparedPictures prepared;
    std::vector<std::unique_ptr<RecordingPicture>> pictures;
    std::vector<PreparedPictures::Request> requests;
    for (int i = 0; i < 12; ++i) {
        // Held by pointer because a RecordingPicture cannot move when the vector grows.
        pictures.push_back(std::make_unique<RecordingPicture>("test/p" + std::to_string(i), 1.0f,
                                                              0xFF000000u | uint32_t(i)));
        requests.push_back({pictures.back()->picture, 20 + i, 10});
        requests.push_back({pictures.back()->picture, 20 + i, 10});  // the same frame shows it twice
    }
    auto keyless = std::make_shared<Picture>();
    keyless->draw = [](PixelImage&) { ADD_FAILURE() << "a picture without a key is the backend's"; };
    requests.push_back({keyless, 10, 10});
    requests.push_back({pictures[0]->picture, 0, 10});  // nothing to draw
    requests.push_back({nullptr, 10, 10});
    prepared.Prepare(requests, 4);
    // 27 requests come down to 12: the 12 repeats, the keyless picture, the zero width and the
    // null picture add nothing.
    EXPECT_EQ(prepared.Count(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(pictures[size_t(i)]->sizes, (std::vector<std::pair<int, int>>{{20 + i, 10}})) << i;
        const auto image = prepared.Take(*pictures[size_t(i)]->picture, 20 + i, 10);
        ASSERT_TRUE(image.has_value()) << i;
        EXPECT_EQ(image->pixels, std::vector<uint32_t>(size_t(20 + i) * 10, 0xFF000000u | uint32_t(i)));
        EXPECT_FALSE(prepared.Take(*pictures[size_t(i)]->picture, 20 + i, 10).has_value()) << "once";
    }
    // 21 by 10 was prepared for picture 1, not for picture 0, so a matching size under another key
    // is no match.
    EXPECT_FALSE(prepared.Take(*pictures[0]->picture, 21, 10).has_value()) << "another size";
    EXPECT_EQ(prepared.Count(), 0u);
    // Prepared again while still held: not drawn twice.
    prepared.Prepare({{pictures[0]->picture, 5, 5}});
    prepared.Prepare({{pictures[0]->picture, 5, 5}});
    // One draw at 20 by 10 from the first round and one at 5 by 5. A third would mean the held
    // image was drawn again.
    EXPECT_EQ(pictures[0]->sizes.size(), 2u);
    prepared.Clear();
    EXPECT_EQ(prepared.Count(), 0u);
}

TEST(PreparedPicturesTest, TakingAPictureStillBeingDrawnWaitsForItAndNothingIsDrawnTwice) {
    PreparedPictures prepared;
    std::atomic<int> draws = 0;
    std::atomic<bool> started = false, mayFinish = false;
    auto slow = std::make_shared<Picture>();
    slow->key = "test/slow";
    slow->draw = [&](PixelImage& image) {
        ++draws;
        started = true;
        while (!mayFinish) std::this_thread::yield();
        std::fill(image.pixels.begin(), image.pixels.end(), 0xFFABCDEFu);
    };
    // Runs on its own thread because the draw routine blocks until mayFinish is set. Waiting for
    // started makes sure the release below falls in the middle of the draw.
    std::thread preparing([&] { prepared.Prepare({{slow, 8, 8}}); });
    while (!started) std::this_thread::yield();
    prepared.ReleaseUnclaimed();  // a frame ending meanwhile does not drop what is being drawn
    EXPECT_EQ(prepared.Count(), 1u);
    // Needs another thread too, as this one is about to block in Take. The pause gives Take time
    // to start waiting before the draw may end.
    std::thread finishing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        mayFinish = true;
    });
    const auto image = prepared.Take(*slow, 8, 8);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixels.front(), 0xFFABCDEFu);
    EXPECT_EQ(draws.load(), 1);
    // Both threads use locals of this test by reference, so they must end before those go out of
    // scope.
    preparing.join();
    finishing.join();
    EXPECT_EQ(prepared.Totals().taken, 1);
}

TEST(PreparedPicturesTest, FinishedPicturesNoFrameTookAreLetGo) {
    PreparedPictures prepared;
    RecordingPicture unused("test/unused");
    // One key at two sizes makes two separate entries, hence the two releases counted below.
    prepared.Prepare({{unused.picture, 4, 4}, {unused.picture, 6, 6}});
    prepared.ReleaseUnclaimed();
    EXPECT_EQ(prepared.Count(), 0u);
    EXPECT_EQ(prepared.Totals().released, 2);
    EXPECT_FALSE(prepared.Take(*unused.picture, 4, 4).has_value());
}

TEST(PreparedPicturesTest, APictureThatResizesItsImageOrFailsIsLeftToTheBackend) {
    PreparedPictures prepared;
    auto rude = std::make_shared<Picture>();
    rude->key = "test/rude";
    rude->draw = [](PixelImage& image) { image = PixelImage(3, 3); };
    auto failing = std::make_shared<Picture>();
    failing->key = "test/failing";
    // The exception must be caught inside Prepare: one that leaves a thread's function ends the
    // whole process.
    failing->draw = [](PixelImage&) { throw std::runtime_error("out of paint"); };
    prepared.Prepare({{rude, 10, 10}, {failing, 10, 10}}, 2);
    EXPECT_EQ(prepared.Count(), 0u);
    // A failed draw must not leave its entry marked as in progress, or Take would wait for an
    // image that never comes.
    EXPECT_FALSE(prepared.Take(*failing, 10, 10).has_value()) << "not waited for forever";
    EXPECT_EQ(prepared.Totals().prepared, 0);
}

}  // namespace
}  // namespace wordfill
