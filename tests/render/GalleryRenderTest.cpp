/*
 * Renders the gallery scene offscreen and checks the resulting pixels against what the draw list
 * and the pictures themselves say should be there. GalleryAt steps a scene, draws it and keeps the
 * scene, the shot and the draw list together, and the fixture hands references to them to each
 * test. Tests turn world or UI positions into screen points, rasterise the expected picture
 * separately and compare within a small tolerance. The shared gallery is read only, so the tests
 * of a device do not depend on their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "SdlTestSupport.h"
#include "engine/Engine.h"
#include "engine/raster/Rgba.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Platform.h"
#include "scene/GalleryScene.h"

namespace wordfill {
namespace {

using testing::ChannelDistance;

struct Device {
    int width;
    int height;
};

// The gallery one second in, rendered offscreen as `wordfill --screenshot` would: once per
// device, shared by the tests of that device.
struct RenderedGallery {
    Scene scene;
    PixelImage shot;
    std::vector<DrawItem> drawList;
};

const RenderedGallery& GalleryAt(const Device& d) {
    static std::map<std::pair<int, int>, std::unique_ptr<RenderedGallery>> rendered;
    // Indexing adds an empty slot for a new device. The gallery lives on the heap and stays in a
    // static map, so the reference handed out remains valid between tests.
    auto& slot = rendered[{d.width, d.height}];
    if (slot) return *slot;
    testing::HeadlessSdl();
    MemoryPreferenceStore store;
    FixedDeviceInfo device;
    // The platform gets pointers to two locals, so the empty Install at the end has to run before
    // this function returns.
    Platform::Install({&store, &device});
    slot = std::make_unique<RenderedGallery>();
    Scene& scene = slot->scene;
    scene.SetScreenSize(d.width, d.height);
    BuildGalleryScene(scene);
    for (int frame = 0; frame < 60; ++frame) scene.Step(1.0f / 60.0f);
    const auto target = OffscreenTarget::Create(d.width, d.height);
    // Without a target the shot keeps its default size, and the width check in SetUp then stops
    // the test before its body runs.
    if (target) {
        FontLibrary fonts;
        SceneRenderer renderer(target->Renderer(), fonts);
        renderer.Render(scene, Viewport::Fit(d.width, d.height, d.width, d.height));
        slot->shot = target->ReadPixels();
    }
    slot->drawList = BuildDrawList(scene);
    Platform::Install({});
    return *slot;
}

class GalleryRenderTest : public ::testing::TestWithParam<Device> {
  protected:
    void SetUp() override {
        ASSERT_EQ(gallery.shot.width, GetParam().width) << "the offscreen target failed";
    }

    const DrawItem& ItemOf(const char* path) const {
        const GameObject* object = scene.Find(path);
        EXPECT_NE(object, nullptr) << path;
        for (const DrawItem& item : gallery.drawList) {
            // Items are matched by object address, so the draw list must come from this same
            // scene. Text items are passed over to reach the picture of an object.
            if (item.object == object && item.kind != DrawItem::Kind::Text) return item;
        }
        ADD_FAILURE() << path << " is not drawn";
        return gallery.drawList.front();
    }

    // What a picture looks like at a screen point: the picture rasterised at its drawn size, read
    // at the point's place in it.
    static uint32_t PictureAt(const DrawItem& item, int x, int y) {
        const int w = int(std::lround(item.rect.width)), h = int(std::lround(item.rect.height));
        static std::map<std::tuple<std::string, int, int>, PixelImage> drawn;
        PixelImage& image = drawn[{item.picture->key, w, h}];
        // A zero width marks an entry the map has just created; a picture already drawn at this
        // size is reused.
        if (image.width == 0) {
            image = PixelImage(w, h);
            item.picture->draw(image);
        }
        // Takes the centre of the screen pixel, scales it into the picture and clamps it. With
        // rect.x 100.25 and width 50.4, w is 50: x 150 gives 50.25 * 50 / 50.4 = 49.85, so column
        // 49, and x 151 would give 50 but is held at 49.
        const int px =
            std::clamp(int((float(x) + 0.5f - item.rect.x) * float(w) / item.rect.width), 0, w - 1);
        const int py =
            std::clamp(int((float(y) + 0.5f - item.rect.y) * float(h) / item.rect.height), 0, h - 1);
        return image.At(px, py);
    }

    Vec2 ScreenOf(const char* path) const {
        return scene.MainCamera()->WorldToScreenPoint(scene.Find(path)->WorldPosition());
    }

    // Must stay declared before scene and shot, which are bound to its parts in declaration order.
    const RenderedGallery& gallery = GalleryAt(GetParam());
    const Scene& scene = gallery.scene;
    const PixelImage& shot = gallery.shot;
};

TEST_P(GalleryRenderTest, TheShotHasTheDeviceSize) {
    EXPECT_EQ(shot.width, GetParam().width);
    EXPECT_EQ(shot.height, GetParam().height);
}

TEST_P(GalleryRenderTest, TilesHaveJumpedInAndShowTheirFace) {
    for (int i = 0; i < 5; ++i) {
        const std::string path = "Gallery/Tiles/Tile" + std::to_string(i);
        const DrawItem& tile = ItemOf(path.c_str());
        const Vec2 centre = ScreenOf(path.c_str());
        EXPECT_NEAR(tile.rect.x + tile.rect.width / 2, centre.x, 1.0f) << path;
        // Up and left of the letter, on the face of the tile.
        const int x = int(centre.x - tile.rect.width * 0.3f), y = int(centre.y - tile.rect.height * 0.28f);
        const uint32_t expected = PictureAt(tile, x, y);
        // A translucent pixel would be blended with what lies behind it, and the shot could not be
        // compared with the picture alone.
        ASSERT_EQ(expected >> 24, 0xFFu) << path << ": the probe should be on the opaque face";
        EXPECT_LE(ChannelDistance(shot.At(x, y), expected), 6)
            << path << std::hex << " got " << shot.At(x, y) << " expected " << expected;
    }
}

TEST_P(GalleryRenderTest, TheBackgroundShowsWhereNothingElseIs) {
    const DrawItem& background = ItemOf("Gallery/Background");
    const OrthographicCamera& camera = *scene.MainCamera();
    // The probes take x from the visible edges, so they stay near the sides on both screen shapes,
    // while their heights are fixed in world units.
    const Rect visible = camera.VisibleWorldRect();
    // Near the left edge between the tile row and the board row, and low on the right.
    for (Vec3 world : {Vec3(visible.x + 0.25f, 1.45f, 0), Vec3(visible.XMax() - 0.3f, -4.6f, 0)}) {
        const Vec2 p = camera.WorldToScreenPoint(world);
        const int x = int(p.x), y = int(p.y);
        EXPECT_LE(ChannelDistance(shot.At(x, y), PictureAt(background, x, y)), 4)
            << "at " << x << "," << y << std::hex << " got " << shot.At(x, y);
    }
    // The gradient runs from blue at the top to lilac at the bottom.
    const raster::Rgba top = raster::Rgba::FromArgb(shot.At(4, int(shot.height * 0.25f)));
    const raster::Rgba bottom = raster::Rgba::FromArgb(shot.At(4, int(shot.height * 0.97f)));
    EXPECT_GT(top.b - top.r, 0.15f);
    EXPECT_GT(bottom.r, top.r + 0.2f);
}

TEST_P(GalleryRenderTest, TheTitleIsDrawnInsideItsRect) {
    const GameObject* title = scene.Find("UICanvas/TitleLabel");
    ASSERT_NE(title, nullptr);
    const Rect rect = ScreenRectOf(*title);
    // The title colour is given full alpha to compare with an opaque pixel of the shot. The
    // allowance of 50 also counts letter edges that are mostly ink.
    const uint32_t ink = 0xFF000000u | gallery::kTitleColor;
    auto inked = [&](int x, int y) { return ChannelDistance(shot.At(x, y), ink) < 50; };
    // The extremes start reversed, so the first inked pixel sets both.
    int count = 0, minX = shot.width, maxX = 0;
    for (int y = int(rect.y); y < int(rect.YMax()); ++y) {
        for (int x = int(rect.x); x < int(rect.XMax()); ++x) {
            if (!inked(x, y)) continue;
            ++count;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    }
    EXPECT_GT(count, int(rect.width * rect.height * 0.04f));
    // The middle of the leftmost and rightmost ink may be off by 3% of the width: 30 pixels for a
    // rect 1000 wide.
    EXPECT_NEAR((minX + maxX) / 2.0, rect.x + rect.width / 2, rect.width * 0.03) << "the title is centred";
    // A band just above the rect, below the top bar, has no ink.
    int stray = 0;
    // Ten rows are scanned, from 12 to 3 pixels above the rect; the two rows next to it are left
    // out.
    for (int y = int(rect.y) - 12; y < int(rect.y) - 2; ++y) {
        for (int x = int(rect.x); x < int(rect.XMax()); ++x) stray += inked(x, y) ? 1 : 0;
    }
    EXPECT_EQ(stray, 0);
}

TEST_P(GalleryRenderTest, ThePlayButtonIsGreenAtTheBottomCentre) {
    const Rect rect = ScreenRectOf(*scene.Find("UICanvas/PlayButton"));
    // Screen y grows downwards, so the button's top edge must lie in the lowest quarter: below
    // 1440 on a screen 1920 high.
    EXPECT_GT(rect.y, shot.height * 0.75f);
    const raster::Rgba left =
        raster::Rgba::FromArgb(shot.At(int(rect.x + rect.width * 0.18f), int(rect.y + rect.height * 0.5f)));
    EXPECT_GT(left.g, left.r + 0.2f);
    EXPECT_GT(left.g, left.b + 0.2f);
}

// One 9:16 and one 3:4 screen; the size becomes the test's suffix, such as 1080x1920.
INSTANTIATE_TEST_SUITE_P(Devices, GalleryRenderTest,
                         ::testing::Values(Device{1080, 1920}, Device{1536, 2048}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace wordfill
