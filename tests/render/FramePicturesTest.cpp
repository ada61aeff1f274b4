// The game's first frame with its pictures prepared side by side: every picture the frame draws is
// prepared, none is prepared for nothing, and the frame looks exactly as one drawn without it.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <tuple>

#include "SdlTestSupport.h"
#include "engine/Scene.h"
#include "engine/raster/PreparedPictures.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FramePictures.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/TextureCache.h"
#include "scene/GameScene.h"

namespace wordfill {
namespace {

struct Screen {
    int width, height;         // the game's screen
    int outputW, outputH;      // the surface it is fitted into (bars where the shapes differ)
};

class FramePicturesTest : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();
        PreparedPictures::Instance().Clear();
        scene.SetScreenSize(GetParam().width, GetParam().height);
        objects = BuildGameScene(scene);
    }
    void TearDown() override { PreparedPictures::Instance().Clear(); }

    // The first frame drawn by a renderer of its own; its picture cache is left in `rasterised`.
    PixelImage FirstFrame(bool prepared, int64_t& rasterised) {
        const auto target = OffscreenTarget::Create(GetParam().outputW, GetParam().outputH);
        EXPECT_TRUE(target);
        if (!target) return {};
        SceneRenderer renderer(target->Renderer(), fonts);
        const Viewport viewport =
            Viewport::Fit(scene.ScreenWidth(), scene.ScreenHeight(), target->Width(), target->Height());
        if (prepared) PreparedPictures::Instance().Prepare(PicturesOfFrame(scene, viewport));
        renderer.Render(scene, viewport);
        rasterised = renderer.Textures().RasterisedCount();
        return target->ReadPixels();
    }

    FontLibrary fonts;
    Scene scene;
    GameSceneObjects objects;
};

TEST_P(FramePicturesTest, EveryPictureOfTheFrameIsPreparedOnceAndTheFrameIsTheSame) {
    const auto target = OffscreenTarget::Create(GetParam().outputW, GetParam().outputH);
    ASSERT_TRUE(target);
    const auto requests = PicturesOfFrame(
        scene, Viewport::Fit(scene.ScreenWidth(), scene.ScreenHeight(), target->Width(), target->Height()));
    std::set<std::tuple<std::string, int, int>> distinct;
    for (const auto& r : requests) distinct.insert({r.picture->key, r.width, r.height});
    ASSERT_GT(distinct.size(), 8u) << "the start screen shows many pictures";

    int64_t rasterisedPlain = 0, rasterisedPrepared = 0;
    const PixelImage plain = FirstFrame(false, rasterisedPlain);
    const PreparedPictures::Counts before = PreparedPictures::Instance().Totals();
    const PixelImage prepared = FirstFrame(true, rasterisedPrepared);
    const PreparedPictures::Counts after = PreparedPictures::Instance().Totals();
    // Each picture the cache made came prepared, and none was prepared that it did not take.
    EXPECT_EQ(after.prepared - before.prepared, int64_t(distinct.size()));
    EXPECT_EQ(after.taken - before.taken, int64_t(distinct.size()));
    EXPECT_EQ(after.released, before.released);
    EXPECT_EQ(PreparedPictures::Instance().Count(), 0u);
    EXPECT_EQ(rasterisedPrepared, int64_t(distinct.size()));
    EXPECT_EQ(rasterisedPrepared, rasterisedPlain);
    ASSERT_EQ(plain.pixels.size(), prepared.pixels.size());
    EXPECT_TRUE(plain.pixels == prepared.pixels) << "prepared side by side, the frame is pixel for pixel the same";
}

// The window's way: the pictures are drawn on another thread while the first frame is rendered;
// the frame waits for those not finished, and still nothing is drawn twice.
TEST_P(FramePicturesTest, AFrameRenderedWhileThePicturesAreBeingDrawnWaitsForThemAndDrawsNoneAgain) {
    int64_t rasterisedPlain = 0;
    const PixelImage plain = FirstFrame(false, rasterisedPlain);
    const auto target = OffscreenTarget::Create(GetParam().outputW, GetParam().outputH);
    ASSERT_TRUE(target);
    SceneRenderer renderer(target->Renderer(), fonts);
    const Viewport viewport =
        Viewport::Fit(scene.ScreenWidth(), scene.ScreenHeight(), target->Width(), target->Height());
    const PreparedPictures::Counts before = PreparedPictures::Instance().Totals();
    std::thread preparing([requests = PicturesOfFrame(scene, viewport)] {
        PreparedPictures::Instance().Prepare(requests, 2);
    });
    renderer.Render(scene, viewport);
    preparing.join();
    renderer.Render(scene, viewport);  // a second frame lets go of whatever the first did not take
    const PreparedPictures::Counts after = PreparedPictures::Instance().Totals();
    const int64_t drawnAhead = after.prepared - before.prepared;
    EXPECT_EQ(renderer.Textures().RasterisedCount(), rasterisedPlain);
    // Whatever was drawn ahead was taken, or let go when the frame had drawn it before the other
    // thread claimed it (a race the window only loses when that thread starts late).
    EXPECT_EQ(after.taken - before.taken + (after.released - before.released), drawnAhead);
    EXPECT_EQ(PreparedPictures::Instance().Count(), 0u);
    EXPECT_TRUE(plain.pixels == target->ReadPixels().pixels);
}

INSTANTIATE_TEST_SUITE_P(Screens, FramePicturesTest,
                         ::testing::Values(Screen{1080, 1920, 1080, 1920}, Screen{720, 1280, 900, 1280}));

}  // namespace
}  // namespace wordfill
