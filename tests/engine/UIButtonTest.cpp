#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIInput.h"
#include "engine/UILabel.h"

namespace wordfill {
namespace {

// What the world side of the game saw of the pointer.
class WorldPointerWatcher : public Cloneable<WorldPointerWatcher, Behaviour> {
  public:
    int downs = 0;
    int ups = 0;
    void Update(float) override {
        if (scene().Input().pointer.wentDown) ++downs;
        if (scene().Input().pointer.wentUp) ++ups;
    }
};

// A 1080 x 1920 screen, canvas at 1 pixel a unit; a next button in the middle (440..640 x
// 910..1010 pixels) with its label, and a full-screen shop that is hidden at first.
class UIButtonTest : public ::testing::Test {
  protected:
    UIButtonTest() : canvasObject(scene.CreateObject("UICanvas")) {
        auto& canvas = canvasObject.AddComponent<Canvas>();
        canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        GameObject& menu = canvasObject.CreateChild("GameOverMenu");
        menu.AddComponent<RectTransform>().StretchToParent();
        group = &menu.AddComponent<CanvasGroup>();
        next = &menu.CreateChild("GameOverNextButton");
        auto& rect = next->AddComponent<RectTransform>();
        rect.sizeDelta = {200, 100};
        next->AddComponent<UIImage>();
        button = &next->AddComponent<UIButton>([this] { ++clicks; });
        GameObject& label = next->CreateChild("Label");
        label.AddComponent<RectTransform>().StretchToParent();
        label.AddComponent<UILabel>("NEXT").raycastTarget = false;

        shop = &canvasObject.CreateChild("ShopMenu");
        shop->AddComponent<RectTransform>().StretchToParent();
        shop->AddComponent<UIImage>().color = Color(0, 0, 0, 0.5f);
        shop->SetActive(false);

        watcher = &scene.CreateObject("World").AddComponent<WorldPointerWatcher>();
    }

    void Tap(Vec2 down, Vec2 up) {
        scene.QueueInput(InputEvent::Down(down.x, down.y));
        scene.QueueInput(InputEvent::Up(up.x, up.y));
        scene.Step(1.0f / 60.0f);
        scene.Step(1.0f / 60.0f);
    }

    Scene scene;
    GameObject& canvasObject;
    CanvasGroup* group;
    GameObject* next;
    UIButton* button;
    GameObject* shop;
    WorldPointerWatcher* watcher;
    int clicks = 0;
};

TEST_F(UIButtonTest, PressAndReleaseInsideClicksAndHidesThePointerFromTheWorld) {
    EXPECT_EQ(UIInput::HitTest(scene, {540, 960}), next);  // the label lets pointers through
    scene.QueueInput(InputEvent::Down(540, 960));
    scene.Step(1.0f / 60.0f);
    EXPECT_TRUE(scene.Input().uiTookPointer);
    EXPECT_TRUE(scene.Input().rawPointer.wentDown);
    EXPECT_FALSE(scene.Input().pointer.wentDown);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);

    scene.QueueInput(InputEvent::Move(600, 1000));
    scene.QueueInput(InputEvent::Up(600, 1000));
    scene.Step(1.0f / 60.0f);  // the move; the release after it waits a frame
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->IsPressed());
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(scene.Input().uiTookPointer);
    EXPECT_EQ(watcher->downs, 0);
    EXPECT_EQ(watcher->ups, 0);

    scene.Step(1.0f / 60.0f);
    EXPECT_FALSE(scene.Input().uiTookPointer);
}

TEST_F(UIButtonTest, ReleaseOutsideOrAPressThatBeganElsewhereDoesNotClick) {
    Tap({540, 960}, {700, 960});  // slid off the button
    EXPECT_EQ(clicks, 0);
    Tap({100, 100}, {540, 960});  // began in the world, came up on the button
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watcher->downs, 1);  // that one was the world's
    EXPECT_EQ(watcher->ups, 1);
}

TEST_F(UIButtonTest, NotInteractableHiddenOrGroupedOffButtonsRefuse) {
    button->interactable = false;
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watcher->downs, 0);  // a refusing button still takes the pointer
    EXPECT_EQ(button->CurrentTint(), button->disabledTint);

    button->interactable = true;
    group->interactable = false;
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);

    // Made not interactable between press and release.
    group->interactable = true;
    scene.QueueInput(InputEvent::Down(540, 960));
    scene.Step(1.0f / 60.0f);
    button->interactable = false;
    scene.QueueInput(InputEvent::Up(540, 960));
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);

    // A group that lets pointers through: the world gets the press.
    group->blocksRaycasts = false;
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher->downs, 1);
}

TEST_F(UIButtonTest, AnOverlayOnTopTakesThePress) {
    shop->SetActive(true);  // later in the hierarchy: in front of the menu
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watcher->downs, 0);
    EXPECT_EQ(UIInput::HitTest(scene, {540, 960}), shop);

    // A canvas of a higher sorting order is in front whatever the hierarchy.
    canvasObject.GetComponent<Canvas>()->sortingOrder = 5;
    GameObject& other = scene.CreateObject("SubMenus");
    other.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& blocker = other.CreateChild("Blocker");
    blocker.AddComponent<RectTransform>().StretchToParent();
    blocker.AddComponent<UIImage>();
    EXPECT_EQ(UIInput::HitTest(scene, {540, 960}), shop);
    EXPECT_EQ(UIInput::HitTest(scene, {2000, 960}), nullptr);  // off the screen
}

}  // namespace
}  // namespace wordfill
