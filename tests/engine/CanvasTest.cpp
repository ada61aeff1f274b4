/*
 * Checks how a canvas derives its scale from the screen size and how elements under it turn
 * anchors, pivots, offsets and local scale into pixel rectangles. Layout values are in canvas
 * units with y pointing up, while the resulting screen rectangles are in pixels with y pointing
 * down, so most expected values multiply by the scale and flip the vertical axis. The rectangles
 * are read after direct writes to the fields, with no frame step in between.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/OrthographicCamera.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace wordfill {
namespace {

constexpr float kPixelTolerance = 0.01f;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kPixelTolerance);
    EXPECT_NEAR(actual.y, expected.y, kPixelTolerance);
    EXPECT_NEAR(actual.width, expected.width, kPixelTolerance);
    EXPECT_NEAR(actual.height, expected.height, kPixelTolerance);
}

// Creates a child of the parent and fills in its layout. Position and size are in canvas units,
// and the position is that of the pivot measured from the anchors. The returned reference belongs
// to the new child object.
RectTransform& AddElement(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                          Vec2 pivot, Vec2 position, Vec2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

struct ScreenCase {
    int width;
    int height;
    // The two ratios are blended as a geometric mean: for 1080 x 2340 they are 1 and 1.21875, and
    // the square root of their product is 1.10397.
    float factorBlended;  // reference 1080 x 1920, width and height matched half and half
    // Screen width over 930, for example 1080 / 930 = 1.16129.
    float factorWidth;    // reference 930 x 600, matching the width
    // Screen height divided by the width factor: 1920 / 1.16129 = 1653.33 units.
    float canvasHeightWidthMatched;
};

class CanvasScalingTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScalingTest, ScalesAndAnchorsForEveryScreenShape) {
    const ScreenCase c = GetParam();
    Scene scene;
    scene.SetScreenSize(c.width, c.height);
    const float w = float(c.width);
    const float h = float(c.height);

    auto& blended = scene.CreateObject("StartScreenParent").AddComponent<Canvas>();
    blended.referenceResolution = {1080, 1920};
    blended.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(blended.CurrentScaleFactor(), c.factorBlended, 1e-5f);

    GameObject& uiCanvas = scene.CreateObject("UICanvas");
    auto& canvas = uiCanvas.AddComponent<Canvas>();
    canvas.referenceResolution = {930, 600};
    canvas.matchWidthOrHeight = 0.0f;
    const float f = canvas.CurrentScaleFactor();
    EXPECT_NEAR(f, c.factorWidth, 1e-5f);
    // Matching the width keeps the canvas 930 units wide on each screen; only its height varies.
    EXPECT_NEAR(canvas.CanvasRect().width, 930.0f, 1e-3f);
    EXPECT_NEAR(canvas.CanvasRect().height, c.canvasHeightWidthMatched, 1e-2f);

    // The top bar across the top, a button in the lower-left corner, a panel above the centre.
    auto& bar = AddElement(uiCanvas, "GameUI", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150});
    auto& corner = AddElement(uiCanvas, "Corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50});
    auto& panel =
        AddElement(uiCanvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {400, 200});
    // The anchors span the full width, so a size of 0 in x means exactly as wide as the canvas.
    ExpectRect(bar.ScreenRect(), {0, 0, w, 150 * f});
    // The element starts 30 units above the bottom and is 50 high, so its top edge is 80 units
    // above the bottom of the screen.
    ExpectRect(corner.ScreenRect(), {20 * f, h - 80 * f, 100 * f, 50 * f});
    // The centre is 100 units above the middle and half the height is another 100, which puts the
    // top edge 200 units above the middle.
    ExpectRect(panel.ScreenRect(), {w / 2 - 200 * f, h / 2 - 200 * f, 400 * f, 200 * f});

    // A close button in the panel's upper-right corner, relative to the panel.
    auto& close =
        AddElement(panel.gameObject(), "CloseButton", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {40, 40});
    const Rect panelRect = panel.ScreenRect();
    // Its centre is 20 units in from both edges and it is 40 wide, so it sits flush in the corner.
    ExpectRect(close.ScreenRect(), {panelRect.XMax() - 40 * f, panelRect.y, 40 * f, 40 * f});
    // Measured from the panel's pivot at its centre: 400 / 2 - 20 = 180 across and 200 / 2 - 20 =
    // 80 up.
    EXPECT_NEAR(close.LocalPosition().x, 180.0f, 1e-3f);
    EXPECT_NEAR(close.LocalPosition().y, 80.0f, 1e-3f);
    EXPECT_NEAR(close.ScreenPivot().x, panelRect.XMax() - 20 * f, kPixelTolerance);

    // The whole canvas is the screen.
    ExpectRect(ScreenRectOf(uiCanvas), {0, 0, w, h});
}

INSTANTIATE_TEST_SUITE_P(SixScreens, CanvasScalingTest,
                         ::testing::Values(ScreenCase{1080, 1920, 1.0f, 1.161290f, 1653.3333f},
                                           ScreenCase{1080, 2340, 1.103970f, 1.161290f, 2015.0f},
                                           ScreenCase{750, 1334, 0.694618f, 0.806452f, 1654.16f},
                                           ScreenCase{640, 960, 0.544331f, 0.688172f, 1395.0f},
                                           ScreenCase{1536, 2048, 1.231681f, 1.651613f, 1240.0f},
                                           ScreenCase{1200, 1920, 1.054093f, 1.290323f, 1488.0f}));

class RectTransformTest : public ::testing::Test {
  protected:
    RectTransformTest() : canvasObject(scene.CreateObject("SubMenus")) {
        scene.SetScreenSize(1000, 2000);
        auto& canvas = canvasObject.AddComponent<Canvas>();
        canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        canvas.scaleFactor = 2.0f;  // a canvas of 500 x 1000 units
    }
    // Must stay declared before canvasObject, whose initialiser creates the object in this scene.
    Scene scene;
    GameObject& canvasObject;
};

TEST_F(RectTransformTest, OffsetsMoveTheEdgesOfAStretchedElement) {
    auto& bar = AddElement(canvasObject, "GameUIRectTransfom", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    bar.SetOffsetMax({0, -58});
    bar.SetOffsetMin({0, 20});
    EXPECT_EQ(bar.OffsetMax(), Vec2(0, -58));
    EXPECT_EQ(bar.OffsetMin(), Vec2(0, 20));
    // 58 units off the top and 20 off the bottom, at 2 pixels a unit.
    ExpectRect(bar.ScreenRect(), {0, 116, 1000, 2000 - 116 - 40});
    // The size is the difference of the offsets, -58 - 20 = -78. With a centred pivot the position
    // is their mean, (-58 + 20) / 2 = -19.
    EXPECT_EQ(bar.sizeDelta, Vec2(0, -78));
    EXPECT_EQ(bar.anchoredPosition, Vec2(0, -19));
}

TEST_F(RectTransformTest, LocalScaleShrinksAboutThePivotWithChildren) {
    auto& medal =
        AddElement(canvasObject, "RewardImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {100, 100});
    auto& shine = AddElement(medal.gameObject(), "Shine", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The pivot is at the screen centre (500, 1000), and 100 units are 200 pixels. The medal
    // therefore reaches 100 pixels to each side and 200 up.
    ExpectRect(medal.ScreenRect(), {400, 800, 200, 200});
    medal.gameObject().localScale = {0.5f, 0.5f, 1};
    // The pivot (bottom centre) stays; the rectangle and its child shrink towards it.
    ExpectRect(medal.ScreenRect(), {450, 900, 100, 100});
    ExpectRect(shine.ScreenRect(), {450, 900, 100, 100});
    medal.gameObject().localScale = {0, 0, 1};
    // A zero scale must give a child of exactly zero width, not a failed or leftover rectangle.
    EXPECT_EQ(shine.ScreenRect().width, 0.0f);

    // A plain object in between takes its parent's rectangle.
    medal.gameObject().localScale = {1, 1, 1};
    GameObject& plain = medal.gameObject().CreateChild("Plain");
    auto& inner = AddElement(plain, "Inner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {10, 10});
    // Measured from the medal's lower-left corner at (400, 1000): 10 units are 20 pixels, so the
    // left edge is 420, the bottom 980 and the top 960.
    ExpectRect(inner.ScreenRect(), {420, 960, 20, 20});
}

TEST_F(RectTransformTest, WorldPositionGoesThroughTheMainCamera) {
    scene.CreateObject("Main Camera").AddComponent<OrthographicCamera>().orthographicSize =
        5.0f;  // 200 px a unit
    auto& coins = AddElement(canvasObject, "CoinsImage", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {40, 40});
    // Pivot at (900, 100) pixels: 2 units right of the centre and 4.5 up.
    const Vec3 world = coins.WorldPosition();
    // The pivot is 50 units, or 100 pixels, in from the corner. From the screen centre that is
    // (900 - 500) / 200 = 2 and (1000 - 100) / 200 = 4.5.
    EXPECT_NEAR(world.x, 2.0f, 1e-4f);
    EXPECT_NEAR(world.y, 4.5f, 1e-4f);

    // Not under a canvas: no rectangle.
    auto& loose = scene.CreateObject("Loose").AddComponent<RectTransform>();
    EXPECT_EQ(loose.RootCanvas(), nullptr);
    EXPECT_EQ(loose.ScreenRect(), Rect());
}

}  // namespace
}  // namespace wordfill
