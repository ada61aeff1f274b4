#include <algorithm>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/CanvasGroup.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "gameplay/gamecontroller.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "scene/TopBar.h"

namespace wordfill {

namespace {
// Above the start screen (10) and the UI canvas (2, and 20 while a level-completed menu shows).
constexpr int kSubMenusOrder = 40;
constexpr float kMenuDimAlpha = 0.55f;
// Space kept between a card and the top bar above it (and the bottom edge), in canvas units.
constexpr float kCardMargin = 16.0f;
}  // namespace

namespace menu_parts {

Frame MenuFrame(Scene& scene, GameObject& parent, const char* name, const char* dimName, const char* motionName) {
    Frame frame;
    GameObject& root = build::Stretch(scene, parent, name);
    root.AddComponent<CanvasGroup>();
    frame.root = &root;
    // The dimming takes every press, so nothing below the menu can be touched while it shows.
    GameObject& dim = build::Stretch(scene, root, dimName);
    build::Image(dim, nullptr, palette::kDim.WithAlpha(kMenuDimAlpha), true);
    frame.dim = &dim;
    frame.motion = &build::Stretch(scene, root, motionName);
    root.SetActive(false);
    return frame;
}

GameObject& Bind(GameObject& element, void (gamecontroller::*operation)(), gamecontroller& controller) {
    element.AddComponent<UIButton>([&controller, operation] { (controller.*operation)(); });
    return element;
}

GameObject& Button(GameObject& element, const PicturePtr& picture, void (gamecontroller::*operation)(),
                   gamecontroller& controller) {
    build::Image(element, picture, Color::White(), true);
    return Bind(element, operation, controller);
}

GameObject& CloseButton(Scene& scene, GameObject& card, const char* name, const MenuPictures& pictures,
                        void (gamecontroller::*operation)(), gamecontroller& controller) {
    GameObject& close = build::Element(scene, card, name, {1.0f, 1.0f}, {-96.0f, -100.0f}, {120.0f, 120.0f});
    return Button(close, pictures.closeButton, operation, controller);
}

}  // namespace menu_parts

void FitMenuCards(const SubMenusObjects& menus, int screenWidth, int screenHeight) {
    const auto* canvas = menus.canvas ? menus.canvas->GetComponent<Canvas>() : nullptr;
    if (!canvas || screenWidth <= 0 || screenHeight <= 0) return;
    const float canvasHeight = float(screenHeight) / canvas->ScaleFactorFor(screenWidth, screenHeight);
    const float room = canvasHeight - 2.0f * (kTopBarHeight + kCardMargin);
    for (GameObject* card : {menus.settings.card, menus.shop.card, menus.rewards.card, menus.tutorial.card}) {
        const auto* rect = card ? card->GetComponent<RectTransform>() : nullptr;
        if (!rect || rect->sizeDelta.y <= 0.0f) continue;
        const float fit = std::min(1.0f, room / rect->sizeDelta.y);
        card->localScale = {fit, fit, 1.0f};
    }
}

SubMenusObjects BuildSubMenus(Scene& scene, const GamePictures& pictures, const MenuPictures& menuPictures,
                              const MedalPictures& medals, gamecontroller& controller) {
    SubMenusObjects o;
    GameObject& canvasObject = scene.CreateObject("SubMenus");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = kSubMenusOrder;
    o.canvas = &canvasObject;

    // Clear until the shop covers the level-completed menu; it lets every press through.
    GameObject& background = build::Stretch(scene, canvasObject, "MenuBackground");
    build::Image(background, menuPictures.backdrop, Color::White().WithAlpha(0.0f));
    o.menuBackground = &background;

    o.settings = BuildSettingsMenu(scene, canvasObject, menuPictures, controller);
    o.rewards = BuildRewardsMenu(scene, canvasObject, menuPictures, medals, controller);
    o.tutorial = BuildTutorialMenu(scene, canvasObject, menuPictures, controller);
    o.shop = BuildShopMenu(scene, canvasObject, pictures, menuPictures, controller);
    canvasObject.SetActive(false);
    return o;
}

}  // namespace wordfill
