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

TEST_F(PhysicsTest, FrontmostBySortingOrderThenHierarchyAtEqualDistance) {
    // Three overlapping tiles whose middles all lie 0.25 from the origin: there only the order decides.
    GameObject& square = MakeTile(scene, "EmptySquare", {-0.25f, 0}, 1);
    GameObject& dragged = MakeTile(scene, "Dragged", {0.25f, 0}, 15);
    GameObject& resting = MakeTile(scene, "Resting", {0, 0.25f}, 6);

    // The dragged tile (15) is in front.
    EXPECT_EQ(PointAt({0, 0}).object, &dragged);
    // Only the square reaches x = -0.5.
    RaycastHit2D hit = PointAt({-0.5f, 0});
    EXPECT_EQ(hit.object, &square);
    EXPECT_EQ(hit.collider, square.GetComponent<BoxCollider2D>());
    // Nothing there.
    EXPECT_FALSE(PointAt({3, 3}));

    // Hidden objects and disabled colliders are not hit.
    dragged.SetActive(false);
    EXPECT_EQ(PointAt({0, 0}).object, &resting);
    resting.GetComponent<BoxCollider2D>()->enabled = false;
    EXPECT_EQ(PointAt({0, 0}).object, &square);
    // A hidden look does not count for the order.
    resting.GetComponent<BoxCollider2D>()->enabled = true;
    resting.Find("Tile")->SetActive(false);
    EXPECT_EQ(PointAt({0, 0}).object, &square);  // 1 beats "no sprite"

    // Equal orders: the later in hierarchy wins.
    GameObject& twin = MakeTile(scene, "Twin", {-0.25f, 0}, 1);
    EXPECT_EQ(PointAt({-0.25f, 0}).object, &twin);

    const std::vector<RaycastHit2D> all = Physics2D::OverlapPointAll(scene, {0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object, &twin);
    EXPECT_EQ(all[1].object, &square);
    EXPECT_EQ(all[2].object, &resting);
}

// Loose tiles' press areas (0.82) are larger than their faces and overlap their neighbours' (0.7072
// apart); a press goes to the collider whose middle is nearest, and only at equal distance to the
// frontmost.
TEST_F(PhysicsTest, APressGoesToTheNearestMiddleAmongOverlappingPressAreas) {
    constexpr float kColumn = 0.7072f;
    const auto tile = [&](const std::string& name, Vec2 at, int order, float size = 0.82f) -> GameObject& {
        GameObject& t = MakeTile(scene, name, at, order);
        t.GetComponent<BoxCollider2D>()->size = {size, size};
        return t;
    };
    // Two neighbours in a row; the right one earlier in the hierarchy and behind, so that neither
    // order nor hierarchy can pick it.
    tile("Right", {kColumn, 0}, 6);
    tile("Left", {0, 0}, 10);
    // A lone tile.
    tile("Lone", {5, 0}, 6);
    // A tile lying on an empty square, which is behind it, smaller and later in the hierarchy.
    tile("OnSquare", {-5, 0}, 6);
    tile("tileEmpty", {-5, 0}, 1, 0.62f);
    // Two tiles with their middles 0.25 either side of x = 10: the front one is the earlier.
    tile("Front", {10.25f, 0}, 15);
    tile("Back", {9.75f, 0}, 6);

    struct Case {
        const char* what;
        Vec2 press;
        const char* expected;  // nullptr: nothing
    };
    const std::vector<Case> cases = {
        {"overlap, nearer the right", {0.38f, 0}, "Right"},
        {"overlap, nearer the left", {0.33f, 0.2f}, "Left"},
        {"overlap, low corner, nearer the right", {0.36f, -0.4f}, "Right"},
        {"the left's own middle", {0, 0}, "Left"},
        {"rim beside a lone tile", {5 - 0.38f, 0}, "Lone"},
        {"rim at a lone tile's corner", {5.4f, 0.4f}, "Lone"},
        {"beyond a lone tile's rim", {5.42f, 0}, nullptr},
        {"tile on its square, at the middle", {-5, 0}, "OnSquare"},
        {"tile on its square, off the middle", {-5.2f, 0.1f}, "OnSquare"},
        {"tile on its square, its rim", {-5.38f, 0}, "OnSquare"},
        {"equal distance: the higher order", {10, 0}, "Front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RaycastHit2D hit = PointAt(c.press);
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit) << hit.object->name;
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.object->name, c.expected);
        // The list of every collider under the press starts with the same one.
        const std::vector<RaycastHit2D> all = Physics2D::OverlapPointAll(scene, c.press);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front().object, hit.object);
    }
}

// A real ray (not a point) still reports the collider it enters first; where its origin lies in
// several, the frontmost, whatever their middles.
TEST_F(PhysicsTest, ARayStillTakesTheFirstEntryThenTheFrontmost) {
    GameObject& near = MakeTile(scene, "Near", {1.0f, 0}, 1);    // entered at 0.65
    GameObject& far = MakeTile(scene, "Far", {1.5f, 0.3f}, 15);  // entered at 1.15, in front
    EXPECT_EQ(Physics2D::Raycast(scene, {0, 0}, {1, 0}).object, &near);
    // From inside both, nearer Near's middle: the frontmost.
    EXPECT_EQ(Physics2D::Raycast(scene, {1.2f, 0}, {1, 0}).object, &far);
    // The same point as a press goes to the nearer middle.
    EXPECT_EQ(PointAt({1.2f, 0}).object, &near);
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

    // A tile's press area reaching under the button's lower left: a press in the overlap goes to
    // the nearer middle, the button's being the middle of its rectangle (2.2, 4.55).
    GameObject& tile = MakeTile(scene, "Tile", {1.7f, 4.0f}, 6);
    tile.GetComponent<BoxCollider2D>()->size = {0.82f, 0.82f};
    EXPECT_EQ(PointAt({2.05f, 4.35f}).object, &button);
    EXPECT_EQ(PointAt({1.75f, 4.32f}).object, &tile);
}

}  // namespace
}  // namespace wordfill
