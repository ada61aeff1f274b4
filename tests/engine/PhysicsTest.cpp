#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/OrthographicCamera.h"
#include "engine/Physics2D.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace wordfill {
namespace {

// A board object: a box collider on the object, its look on a child "Tile" with a sorting order.
GameObject& MakeTile(Scene& scene, const std::string& name, Vec2 position, int sortingOrder) {
    GameObject& tile = scene.CreateObject(name);
    tile.localPosition = {position.x, position.y, 0};
    tile.AddComponent<BoxCollider2D>(Vec2{0.7f, 0.7f});
    tile.CreateChild("Tile").AddComponent<SpriteRenderer>().sortingOrder = sortingOrder;
    return tile;
}

class PhysicsTest : public ::testing::Test {
  protected:
    RaycastHit2D PointAt(Vec2 point) { return Physics2D::Raycast(scene, point, {0, 0}); }
    Scene scene;
};

TEST_F(PhysicsTest, FrontmostBySortingOrderThenHierarchy) {
    GameObject& square = MakeTile(scene, "EmptySquare", {0, 0}, 1);
    GameObject& dragged = MakeTile(scene, "Dragged", {0.2f, 0}, 15);
    GameObject& resting = MakeTile(scene, "Resting", {0.3f, 0}, 6);

    // All three overlap at 0.1: the dragged tile (15) is in front.
    EXPECT_EQ(PointAt({0.1f, 0}).object, &dragged);
    // Only the square reaches x = -0.3.
    RaycastHit2D hit = PointAt({-0.3f, 0});
    EXPECT_EQ(hit.object, &square);
    EXPECT_EQ(hit.collider, square.GetComponent<BoxCollider2D>());
    // Nothing there.
    EXPECT_FALSE(PointAt({3, 3}));

    // Hidden objects and disabled colliders are not hit.
    dragged.SetActive(false);
    EXPECT_EQ(PointAt({0.1f, 0}).object, &resting);
    resting.GetComponent<BoxCollider2D>()->enabled = false;
    EXPECT_EQ(PointAt({0.1f, 0}).object, &square);
    // A hidden look does not count for the order.
    resting.GetComponent<BoxCollider2D>()->enabled = true;
    resting.Find("Tile")->SetActive(false);
    EXPECT_EQ(PointAt({0.1f, 0}).object, &square);  // 1 beats "no sprite"

    // Equal orders: the later in hierarchy wins.
    GameObject& twin = MakeTile(scene, "Twin", {0, 0}, 1);
    EXPECT_EQ(PointAt({0, 0}).object, &twin);

    const std::vector<RaycastHit2D> all = Physics2D::OverlapPointAll(scene, {0.1f, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object, &twin);
    EXPECT_EQ(all[1].object, &square);
    EXPECT_EQ(all[2].object, &resting);
}

TEST_F(PhysicsTest, ShapesFollowScaleOffsetAndEdges) {
    GameObject& parent = scene.CreateObject("Holder");
    parent.localScale = {2, 2, 1};
    GameObject& box = parent.CreateChild("Box");
    box.localPosition = {1, 0, 0};  // world (2, 0)
    auto& collider = box.AddComponent<BoxCollider2D>(Vec2{1, 0.5f});
    collider.offset = {0.5f, 0};         // world centre (3, 0), size 2 x 1
    EXPECT_TRUE(PointAt({2.0f, 0.5f}));  // the edge counts
    EXPECT_TRUE(PointAt({4.0f, -0.5f}));
    EXPECT_FALSE(PointAt({4.01f, 0}));
    EXPECT_FALSE(PointAt({3, 0.51f}));

    GameObject& round = scene.CreateObject("Round");
    round.localPosition = {-5, 0, 0};
    round.localScale = {1, 3, 1};
    round.AddComponent<CircleCollider2D>(0.5f);  // radius 1.5 through the larger scale
    EXPECT_EQ(PointAt({-5, 1.49f}).object, &round);
    EXPECT_FALSE(PointAt({-5 + 1.1f, 1.1f}));

    // A real ray reports the nearest entry.
    RaycastHit2D hit = Physics2D::Raycast(scene, {-10, 0}, {1, 0});
    EXPECT_EQ(hit.object, &round);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, -6.5f, 1e-4f);
    hit = Physics2D::Raycast(scene, {0, 0}, {1, 0});
    EXPECT_EQ(hit.object, &box);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast(scene, {0, 0}, {1, 0}, 1.5f));
    EXPECT_FALSE(Physics2D::Raycast(scene, {0, 5}, {1, 0}));
}

TEST_F(PhysicsTest, BoxOnUIElementCoversItsRectangleThroughTheCamera) {
    scene.SetScreenSize(1080, 1920);
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.AddComponent<OrthographicCamera>().orthographicSize = 4.8f;  // 200 pixels a unit
    GameObject& canvasObject = scene.CreateObject("UICanvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas.sortingOrder = 3;
    GameObject& button = canvasObject.CreateChild("Button_Hint");
    auto& rect = button.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.pivot = {1, 1};
    rect.sizeDelta = {200, 100};  // the top-right 200 x 100 pixels
    button.AddComponent<BoxCollider2D>();

    // World: x from 2.7 - 1 to 2.7, y from 4.8 - 0.5 to 4.8.
    EXPECT_EQ(PointAt({2.2f, 4.5f}).object, &button);
    EXPECT_FALSE(PointAt({1.6f, 4.5f}));
    EXPECT_FALSE(PointAt({2.2f, 4.2f}));
    EXPECT_EQ(Physics2D::SortingOrderOf(button), 3);
}

}  // namespace
}  // namespace wordfill
