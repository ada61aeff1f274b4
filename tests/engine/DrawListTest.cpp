/*
 * Small scenes are built from sprites, text, canvases and particles, and the list that
 * BuildDrawList returns is checked for order, pixel rectangles and colours. World items and whole
 * canvases are merged by sorting order, and the items of a canvas stay together in hierarchy
 * order. The list is a snapshot, so a test that changes the scene builds it again. World positions
 * have y up from the screen centre, while the resulting rectangles have y down from the top left
 * corner.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/OrthographicCamera.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"

namespace wordfill {
namespace {

// A picture of one unit by one, so an unscaled sprite covers 200 x 200 pixels on the test screen.
// The key is the object's name.
PicturePtr Square(const std::string& key) {
    auto picture = std::make_shared<Picture>();
    picture->key = key;
    picture->width = 1.0f;
    picture->height = 1.0f;
    return picture;
}

// Keeps draw order and repeats: an object with several particles appears once for each of them.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.object->name);
    return names;
}

// A 1000 x 2000 screen, camera size 5 (200 pixels a unit), a board and a UI canvas.
class DrawListTest : public ::testing::Test {
  protected:
    DrawListTest() {
        scene.SetScreenSize(1000, 2000);
        // The orthographic size is half the visible height: 2000 pixels over 2 x 5 units gives the
        // 200 pixels a unit used in the expected rectangles.
        scene.CreateObject("Main Camera").AddComponent<OrthographicCamera>().orthographicSize = 5.0f;
    }
    GameObject& Sprite(const std::string& name, Vec3 position, int order, GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent);
        o.localPosition = position;
        o.AddComponent<SpriteRenderer>(Square(name)).sortingOrder = order;
        return o;
    }
    Scene scene;
};

TEST_F(DrawListTest, WorldItemsAndCanvasesMergeBySortingOrder) {
    Sprite("Background", {0, 0, 0}, -10);
    GameObject& tile = Sprite("Tile", {1, -1, 0}, 6);
    // As a child of the tile with no offset of its own, the letter sits at the tile's position,
    // (1, -1).
    auto& letter = scene.CreateObject("LetterText", &tile).AddComponent<TextComponent>("Ж", 0.5f);
    letter.sortingOrder = 7;
    Sprite("Dragged", {0, 0, 0}, 15);
    Sprite("Behind", {0, 0, 0}, 6);  // equal order: after Tile in the hierarchy, so in front of it

    GameObject& canvasObject = scene.CreateObject("UICanvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas.sortingOrder = 2;
    GameObject& bar = canvasObject.CreateChild("GameUI");
    auto& barRect = bar.AddComponent<RectTransform>();
    // Anchor y runs upwards, so 1 is the top edge. Anchors spanning x from 0 to 1 with a width
    // delta of 0 take the full 1000 pixels, and the top pivot hangs the 100 pixel bar down from
    // the edge.
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.sizeDelta = {0, 100};
    bar.AddComponent<UIImage>();
    GameObject& coins = bar.CreateChild("CoinsText");
    coins.AddComponent<RectTransform>().StretchToParent();
    coins.AddComponent<UILabel>("120", 50.0f);

    std::vector<DrawItem> items = BuildDrawList(scene);
    // The canvas has order 2, so both its items fall between -10 and 6. The letter is a child of
    // Tile, yet its own order 7 puts it after Behind.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Background", "GameUI", "CoinsText", "Tile", "Behind",
                                                      "LetterText", "Dragged"}));

    const DrawItem& tileItem = items[3];
    EXPECT_EQ(tileItem.kind, DrawItem::Kind::Sprite);
    // The centre is (500, 1000), so the tile's middle is at (700, 1200); half of 200 taken off
    // each side gives the corner (600, 1100).
    EXPECT_EQ(tileItem.rect, Rect(600, 1100, 200, 200));  // (1, -1) is 200 px right and down of the centre
    const DrawItem& letterItem = items[5];
    EXPECT_EQ(letterItem.kind, DrawItem::Kind::Text);
    EXPECT_EQ(*letterItem.text, "Ж");
    // A world font size is in units: 0.5 x 200 = 100 pixels. The label on the constant-pixel
    // canvas keeps its 50 as it is.
    EXPECT_FLOAT_EQ(letterItem.fontSizePixels, 100.0f);
    EXPECT_EQ(letterItem.rect.Min(), Vec2(700, 1200));
    const DrawItem& coinsItem = items[2];
    EXPECT_TRUE(coinsItem.ui);
    EXPECT_EQ(coinsItem.rect, Rect(0, 0, 1000, 100));
    EXPECT_FLOAT_EQ(coinsItem.fontSizePixels, 50.0f);

    // Raised above the board, the canvas draws after the tiles.
    canvas.sortingOrder = 20;
    EXPECT_EQ(Names(BuildDrawList(scene)),
              (std::vector<std::string>{"Background", "Tile", "Behind", "LetterText", "Dragged", "GameUI",
                                        "CoinsText"}));
}

// Covers what changes an item's colour or leaves it out of the list: group alpha, the tint of a
// disabled button, zero alpha, a position off screen and a hidden parent.
TEST_F(DrawListTest, GroupAlphaTintsFlipsAndCulling) {
    GameObject& canvasObject = scene.CreateObject("SubMenus");
    canvasObject.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& shop = canvasObject.CreateChild("ShopMenu");
    shop.AddComponent<RectTransform>().StretchToParent();
    auto& group = shop.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    GameObject& button = shop.CreateChild("CloseButton");
    button.AddComponent<RectTransform>();
    button.AddComponent<UIImage>().color = Color(1, 1, 1, 0.8f);
    button.AddComponent<UIButton>().interactable = false;

    GameObject& flipped = Sprite("Flipped", {0, 0, 0}, 0);
    // The negative x scale comes out as the flipX flag on the item.
    flipped.localScale = {-1, 1, 1};
    // 100 units is 20000 pixels to the right, far outside the 1000 pixel width, so no item is
    // made.
    Sprite("FarAway", {100, 0, 0}, 0);
    Sprite("Invisible", {0, 0, 0}, 0).GetComponent<SpriteRenderer>()->color.a = 0.0f;
    auto& burst = scene.CreateObject("Burst").AddComponent<ParticleSystem>();
    burst.bursts = {{0.0f, 3}};
    burst.sizeMin = burst.sizeMax = 0.5f;
    // The burst at time 0 is emitted inside Play, so its three particles are listed without a
    // frame being stepped.
    burst.Play();

    std::vector<DrawItem> items = BuildDrawList(scene);
    ASSERT_EQ(Names(items), (std::vector<std::string>{"Flipped", "Burst", "Burst", "Burst", "CloseButton"}));
    EXPECT_TRUE(items[0].flipX);
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Particle);
    EXPECT_EQ(items[1].rect.width, 100.0f);
    const DrawItem& close = items[4];
    // 0.8 x 0.5 x 0.5 = 0.2: the factors multiply, so none replaces another.
    EXPECT_NEAR(close.color.a, 0.8f * 0.5f * 0.5f, 1e-6f);  // image, disabled tint, group
    EXPECT_NEAR(close.color.r, 0.78f, 1e-6f);

    // At zero group alpha the button gets no item at all, which leaves a particle as the last one.
    group.alpha = 0.0f;
    EXPECT_EQ(Names(BuildDrawList(scene)).back(), "Burst");
    shop.SetActive(false);
    // Flipped and the three particles remain.
    EXPECT_EQ(BuildDrawList(scene).size(), 4u);
}

TEST_F(DrawListTest, ParticlesUnderACanvasStartAtTheElementAndDrawWithIt) {
    GameObject& canvasObject = scene.CreateObject("GameOverMenu");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas.sortingOrder = 5;
    GameObject& parent = canvasObject.CreateChild("CoinsParticleParent");
    auto& rect = parent.AddComponent<RectTransform>();
    // Both anchors on the top right corner, pixel (1000, 0), make anchoredPosition an offset from
    // it; -200 in y goes down the screen.
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.anchoredPosition = {-100, -200};  // pivot at (900, 200) pixels = world (2, 4)
    auto& coins = parent.AddComponent<ParticleSystem>();
    coins.bursts = {{0.0f, 2}};
    coins.speedMin = coins.speedMax = 0.0f;
    coins.sizeMin = coins.sizeMax = 0.1f;
    // Play comes after the rectangle is placed because the burst takes its start position at this
    // moment.
    coins.Play();
    Sprite("Board", {0, 0, 0}, 10);

    std::vector<DrawItem> items = BuildDrawList(scene);
    ASSERT_EQ(Names(items), (std::vector<std::string>{"CoinsParticleParent", "CoinsParticleParent", "Board"}));
    EXPECT_TRUE(items[0].ui);
    // A size of 0.1 units is 20 pixels, centred on (900, 200). The canvas order 5 puts both
    // particles before Board at 10.
    EXPECT_EQ(items[0].rect, Rect(890, 190, 20, 20));
    EXPECT_NEAR(coins.Particles()[0].position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(coins.Particles()[0].position.y, 4.0f, 1e-5f);
}

}  // namespace
}  // namespace wordfill
