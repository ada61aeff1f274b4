/*
 * Checks an orthographic camera's conversion between screen pixels and world units over several
 * screen shapes and camera positions, and then which camera a scene reports as its main one. The
 * conversion cases derive their expected points from the camera position, the orthographic size
 * and the half width given for the shape. The main camera part changes activity and flags step by
 * step, so its checks depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/OrthographicCamera.h"
#include "engine/Scene.h"

namespace wordfill {
namespace {

// The orthographic size is half the visible height, so the half width is that size times width /
// height: 4.6 * 1080 / 1920 = 2.5875.
struct CameraCase {
    int width;
    int height;
    float orthographicSize;
    Vec3 cameraPosition;
    float expectedHalfWidth;  // visible half width in world units
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraTest, ScreenAndWorldPointsMatch) {
    const CameraCase c = GetParam();
    Scene scene;
    scene.SetScreenSize(c.width, c.height);
    GameObject& object = scene.CreateObject("Main Camera");
    object.localPosition = c.cameraPosition;
    auto& camera = object.AddComponent<OrthographicCamera>();
    camera.orthographicSize = c.orthographicSize;
    const float w = float(c.width);
    const float h = float(c.height);
    const float x0 = c.cameraPosition.x;
    const float y0 = c.cameraPosition.y;
    constexpr float kTolerance = 1e-4f;

    const Vec3 centre = camera.ScreenToWorldPoint({w / 2, h / 2});
    EXPECT_NEAR(centre.x, x0, kTolerance);
    EXPECT_NEAR(centre.y, y0, kTolerance);
    // The point lies on the plane z = 0, although the camera itself stands at z = -10.
    EXPECT_EQ(centre.z, 0.0f);

    // Screen y runs downwards and world y upwards, so pixel (0, 0) has the largest world y.
    const Vec3 topLeft = camera.ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(topLeft.x, x0 - c.expectedHalfWidth, kTolerance);
    EXPECT_NEAR(topLeft.y, y0 + c.orthographicSize, kTolerance);
    const Vec3 bottomRight = camera.ScreenToWorldPoint({w, h});
    EXPECT_NEAR(bottomRight.x, x0 + c.expectedHalfWidth, kTolerance);
    EXPECT_NEAR(bottomRight.y, y0 - c.orthographicSize, kTolerance);

    // Three quarters across and one quarter down is halfway from the centre to the right and top
    // edges.
    const Vec3 quarter = camera.ScreenToWorldPoint({w * 0.75f, h * 0.25f});
    EXPECT_NEAR(quarter.x, x0 + c.expectedHalfWidth / 2, kTolerance);
    EXPECT_NEAR(quarter.y, y0 + c.orthographicSize / 2, kTolerance);

    // Only x and y survive the round trip; the z of 7 has no counterpart on the screen.
    const Vec2 back = camera.WorldToScreenPoint({x0 - 1.0f, y0 + 1.5f, 7.0f});
    const Vec3 again = camera.ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, x0 - 1.0f, kTolerance);
    EXPECT_NEAR(again.y, y0 + 1.5f, kTolerance);

    // For 960 pixels and size 4 this is 960 / 8 = 120. The values run into the hundreds, hence the
    // wider tolerance.
    EXPECT_NEAR(camera.PixelsPerUnit(), h / (2 * c.orthographicSize), 1e-3f);
    const Rect visible = camera.VisibleWorldRect();
    EXPECT_NEAR(visible.width, 2 * c.expectedHalfWidth, kTolerance);
    EXPECT_NEAR(visible.height, 2 * c.orthographicSize, kTolerance);
    EXPECT_EQ(camera.Forward(), Vec3(0, 0, 1));
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, CameraTest,
                         ::testing::Values(CameraCase{1080, 1920, 4.6f, {0, 0, -10}, 2.5875f},
                                           CameraCase{1080, 2340, 5.28f, {0, 0, -10}, 2.4369231f},
                                           CameraCase{750, 1334, 4.0f, {0, 0, -10}, 2.2488756f},
                                           CameraCase{640, 960, 4.0f, {1, 2, -10}, 2.6666667f},
                                           CameraCase{1536, 2048, 4.6f, {0, 0, -10}, 3.45f},
                                           CameraCase{1200, 1920, 4.7f, {-0.5f, 0.25f, -10}, 2.9375f},
                                           CameraCase{1920, 1080, 5.62f, {0, 0, -10}, 9.9911111f}));

TEST(MainCameraTest, FirstActiveMainCameraInHierarchyOrder) {
    Scene scene;
    EXPECT_EQ(scene.MainCamera(), nullptr);
    GameObject& off = scene.CreateObject("Off");
    auto& offCamera = off.AddComponent<OrthographicCamera>();
    GameObject& on = scene.CreateObject("On");
    auto& onCamera = on.AddComponent<OrthographicCamera>();
    // Both cameras qualify without isMain being set, and the one created first wins.
    EXPECT_EQ(scene.MainCamera(), &offCamera);
    off.SetActive(false);
    EXPECT_EQ(scene.MainCamera(), &onCamera);
    // The other camera is still hidden, so clearing this flag leaves no candidate.
    onCamera.isMain = false;
    EXPECT_EQ(scene.MainCamera(), nullptr);
}

}  // namespace
}  // namespace wordfill
