/*
 * Draws small scenes into an offscreen target and checks single pixels of the result. The fixture
 * builds a scene with one camera over a blue background, and each test adds sprites, canvas images
 * or text to it. Draw() renders the scene and reads the target back, so positions worked out by
 * hand from the camera's scale can be compared with real pixels. The renderer's frame counts and
 * texture figures show how much work was done for them.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/Engine.h"
#include "engine/raster/PictureRasterising.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"

namespace wordfill {
namespace {

using testing::ChannelDistance;

// The size is in world units. The drawing fills whatever pixel size it is asked for, so the colour
// is exact at any scale, and argb is captured by value because the picture outlives this call.
PicturePtr SolidPicture(const std::string& key, float size, uint32_t argb) {
    auto picture = std::make_shared<Picture>();
    picture->key = key;
    picture->width = picture->height = size;
    picture->draw = [argb](PixelImage& image) { std::fill(image.pixels.begin(), image.pixels.end(), argb); };
    return picture;
}

// A 200 × 400 screen; the camera shows 10 world units of height, so 40 pixels a unit, with the
// world origin in the middle of the screen.
class SceneRendererTest : public ::testing::Test {
  protected:
    // The order counts: SDL has to be up before the target is made, and the renderer is built on
    // the target's SDL renderer and the font library.
    void SetUp() override {
        testing::HeadlessSdl();
        target = OffscreenTarget::Create(200, 400);
        ASSERT_TRUE(target);
        fonts = std::make_unique<FontLibrary>();
        renderer = std::make_unique<SceneRenderer>(target->Renderer(), *fonts);
        scene.SetScreenSize(200, 400);
        GameObject& cameraObject = scene.CreateObject("Camera");
        auto& camera = cameraObject.AddComponent<OrthographicCamera>();
        // Half of the visible height, so 5 gives 10 units, and 400 / 10 = 40 pixels a unit.
        camera.orthographicSize = 5.0f;
        camera.backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    }

    // Screen and target are both 200 by 400, so the viewport neither scales nor shifts and screen
    // positions can be used directly as image positions.
    PixelImage Draw() {
        renderer->Render(scene, Viewport::Fit(200, 400, target->Width(), target->Height()));
        return target->ReadPixels();
    }

    // The name serves as the picture's key too, so sprites of different colours in one test need
    // different names. The component is returned so that a test can change its tint.
    SpriteRenderer& Sprite(const char* name, Vec2 at, float size, uint32_t argb, int order) {
        GameObject& object = scene.CreateObject(name);
        object.localPosition = Vec3(at, 0.0f);
        return object.AddComponent<SpriteRenderer>(SolidPicture(name, size, argb), order);
    }

    // Members are destroyed in reverse order: the renderer goes first, while the target and the
    // fonts it was built on still exist.
    Scene scene;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SceneRenderer> renderer;
};

TEST_F(SceneRendererTest, SpritesLandWhereTheCameraPutsThemOverTheBackground) {
    Sprite("Red", {1.0f, 1.0f}, 1.0f, 0xFFFF0000, 0);
    const PixelImage image = Draw();
    // World (1, 1) is screen (140, 160); the sprite spans 40 pixels around it.
    EXPECT_EQ(image.At(140, 160), 0xFFFF0000u);
    // The sprite covers x from 120 to 160 and y from 140 to 180. This point is 2 pixels inside its
    // top left corner, and the next two are 3 pixels outside its left and right edges.
    EXPECT_EQ(image.At(122, 142), 0xFFFF0000u);
    EXPECT_EQ(image.At(117, 160), 0xFF0000FFu);
    EXPECT_EQ(image.At(163, 160), 0xFF0000FFu);
    EXPECT_EQ(image.At(10, 390), 0xFF0000FFu);
    EXPECT_EQ(renderer->LastFrame().sprites, 1);
}

TEST_F(SceneRendererTest, HigherSortingOrderIsDrawnInFront) {
    Sprite("Front", {0.0f, 0.0f}, 1.0f, 0xFF00FF00, 5);
    // The front sprite covers x from 80 to 120, this one from 90 to 130. Both cover x = 100, and
    // only this one covers x = 125.
    Sprite("Back", {0.25f, 0.0f}, 1.0f, 0xFFFF0000, 1);
    const PixelImage image = Draw();
    EXPECT_EQ(image.At(100, 200), 0xFF00FF00u);  // overlap: green in front although made first
    EXPECT_EQ(image.At(125, 200), 0xFFFF0000u);  // red shows beyond the green
}

TEST_F(SceneRendererTest, TintAndAlphaBlendOverWhatIsBelow) {
    SpriteRenderer& white = Sprite("White", {0.0f, 0.0f}, 1.0f, 0xFFFFFFFF, 0);
    white.color = {1.0f, 0.0f, 0.0f, 0.5f};
    const PixelImage image = Draw();
    // Half of 255 is 127.5, which may come out as 127 or 128 in each channel, so a small distance
    // is allowed.
    EXPECT_LE(ChannelDistance(image.At(100, 200), 0xFF800080u), 2);  // half red over blue
}

TEST_F(SceneRendererTest, CanvasImagesTakeTheirRectAndGroupOpacity) {
    GameObject& ui = scene.CreateObject("Canvas");
    auto& canvas = ui.AddComponent<Canvas>();
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas.scaleFactor = 2.0f;  // 100 × 200 canvas units
    GameObject& panel = scene.CreateObject("Panel", &ui);
    auto& rect = panel.AddComponent<RectTransform>();
    // Anchor and pivot are both the top left corner, with y pointing up, so the offset (10, -10)
    // is 10 units in and 10 down. At scale 2 that is pixel (20, 20), and 30 by 20 units become 60
    // by 40 pixels.
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.0f, 1.0f};
    rect.anchoredPosition = {10.0f, -10.0f};
    rect.sizeDelta = {30.0f, 20.0f};  // screen (20, 20) to (80, 60)
    panel.AddComponent<UIImage>().color = {1.0f, 1.0f, 0.0f, 1.0f};
    GameObject& faded = scene.CreateObject("Faded", &ui);
    // The image's own colour stays opaque, so the fading can come only from the group: half white
    // over blue gives about 0xFF8080FF.
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& fadedRect = faded.AddComponent<RectTransform>();
    fadedRect.anchorMin = fadedRect.anchorMax = {0.0f, 0.0f};
    fadedRect.pivot = {0.0f, 0.0f};
    fadedRect.sizeDelta = {50.0f, 50.0f};  // screen (0, 300) to (100, 400)
    faded.AddComponent<UIImage>().color = {1.0f, 1.0f, 1.0f, 1.0f};
    const PixelImage image = Draw();
    EXPECT_EQ(image.At(50, 40), 0xFFFFFF00u);
    EXPECT_EQ(image.At(85, 40), 0xFF0000FFu);
    EXPECT_LE(ChannelDistance(image.At(50, 350), 0xFF8080FFu), 2);
    EXPECT_EQ(image.At(150, 350), 0xFF0000FFu);
}

TEST_F(SceneRendererTest, WorldTextIsDrawnCentredOnItsObject) {
    GameObject& letter = scene.CreateObject("Letter");
    letter.localPosition = {0.0f, 2.0f, 0.0f};  // screen (100, 120)
    auto& text = letter.AddComponent<TextComponent>("Ж", 1.5f);
    text.color = Color::White();
    text.bold = true;
    const PixelImage image = Draw();
    // The minima start at the far edge and the maxima at 0, so the first white pixel sets all
    // four. With no white pixel they mean nothing, but then the count check fails.
    int white = 0, minX = 200, maxX = 0, minY = 400, maxY = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Leaves out the background and the fainter blended pixels at the glyph's edges, so
            // the box is measured on nearly white pixels.
            if (ChannelDistance(image.At(x, y), 0xFFFFFFFFu) > 40) continue;
            ++white;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
            maxY = std::max(maxY, y);
        }
    }
    EXPECT_GT(white, 200);
    EXPECT_NEAR((minX + maxX) / 2.0, 100.0, 3.0);
    EXPECT_NEAR((minY + maxY) / 2.0, 120.0, 6.0);
    EXPECT_LT(maxY - minY, 60);  // within the 60-pixel line
    EXPECT_EQ(renderer->LastFrame().texts, 1);
}

TEST_F(SceneRendererTest, AScreenSmallerThanTheOutputIsCentredWithBlackBars) {
    // 10 units are 400 pixels, wider than the whole output, so without clipping to the screen the
    // sprite would cover the bars as well.
    Sprite("Red", {0.0f, 0.0f}, 10.0f, 0xFFFF0000, 0);
    scene.SetScreenSize(100, 400);
    // The 100-pixel screen fits the 200-pixel output at scale 1, leaving 50 pixels on each side.
    // The bars are black and not the camera's blue.
    renderer->Render(scene, Viewport::Fit(100, 400, 200, 400));
    const PixelImage image = target->ReadPixels();
    EXPECT_EQ(image.At(10, 200), 0xFF000000u);
    EXPECT_EQ(image.At(190, 200), 0xFF000000u);
    EXPECT_EQ(image.At(100, 200), 0xFFFF0000u);
}

TEST_F(SceneRendererTest, APictureReachingFarPastTheScreenKeepsOnlyWhatTheScreenShowsWithTheSamePixels) {
    // 14 units square: 560 × 560 pixels over a 200 × 400 screen, every pixel of it different.
    auto picture = std::make_shared<Picture>();
    picture->key = "test/backdrop";
    picture->width = picture->height = 14.0f;
    picture->draw = [](PixelImage& image) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                image.At(x, y) = 0xFF000000u | uint32_t(x * 7 & 0xFF) << 16 | uint32_t(y * 13 & 0xFF) << 8 |
                                 uint32_t((x ^ y) & 0xFF);
            }
        }
    };
    // The reference, drawn once at full size: 14 units * 40 pixels = 560. What the screen shows
    // must be an exact cutout of it.
    const PixelImage whole = RasterisePicture(*picture, 560, 560);
    GameObject& object = scene.CreateObject("Backdrop");
    object.AddComponent<SpriteRenderer>(picture, 0);
    // Its top left corner on the screen at each place; it moves on whole pixels (10 a quarter unit).
    const auto expectShown = [&](const PixelImage& shown, int left, int top) {
        for (int y = 0; y < 400; ++y) {
            // Screen pixel (0, 0) with the corner at (-170, -50) is picture pixel (170, 50), which
            // is 0xFFA68A98. A failed ASSERT leaves only this lambda, so it ends the comparison of
            // one frame and not the test.
            for (int x = 0; x < 200; ++x) ASSERT_EQ(shown.At(x, y), whole.At(x - left, y - top)) << x << "," << y;
        }
    };
    // The centre is at screen (110, 230), and half the picture is 280 pixels, which gives the
    // corner.
    object.localPosition = Vec3(0.25f, -0.75f, 0.0f);  // world (0.25, -0.75): corner at (-170, -50)
    expectShown(Draw(), -170, -50);
    // 320000 bytes, against 560 * 560 * 4 = 1254400 for the whole picture.
    EXPECT_EQ(renderer->Textures().BytesUsed(), size_t(200 * 400 * 4)) << "only the part on the screen";
    // Frames in which nothing moves must reuse the same texture, so the count stays at 1.
    for (int frame = 0; frame < 3; ++frame) expectShown(Draw(), -170, -50);
    EXPECT_EQ(renderer->Textures().RasterisedCount(), 1);
    // Moving, it is drawn whole (a part a frame would be a picture a frame), with the same pixels.
    for (int step = 1; step <= 6; ++step) {
        // A quarter unit is exactly 10 pixels, so no resampling blurs the comparison. After six
        // steps the corner is at x = -110 and the picture still covers the whole screen.
        object.localPosition = Vec3(0.25f + 0.25f * float(step), -0.75f, 0.0f);
        expectShown(Draw(), -170 + 10 * step, -50);
    }
    EXPECT_EQ(renderer->Textures().RasterisedCount(), 2) << "the part, then the whole once";
}

}  // namespace
}  // namespace wordfill
