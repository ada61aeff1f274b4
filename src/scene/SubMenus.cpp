#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/CanvasGroup.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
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
// Sheet units of a close button's press area and of its round picture.
constexpr float kCloseButtonTouch = 196.0f;
constexpr float kCloseButtonFace = 124.0f;
// How much wider than the settings card a card opened over it is drawn, in sheet units.
constexpr float kCoveringCardExtraWidth = 60.0f;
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

GameObject& Title(Scene& scene, GameObject& card, const std::string& name) {
    GameObject& anchor = build::Element(scene, card, name + "Anchor", {0.5f, 1.0f}, {0.0f, -102.0f}, {0.0f, 0.0f});
    GameObject& title = build::Element(scene, anchor, name, {0.5f, 0.5f}, {}, {590.0f, 90.0f});
    title.GetComponent<RectTransform>()->anchoredPosition = kTitlePosition;
    build::Label(title, "", 60.0f, palette::kOnButton, true).wrap = false;
    return title;
}

GameObject& CloseButton(Scene& scene, GameObject& card, const char* name, const MenuPictures& pictures,
                        void (gamecontroller::*operation)(), gamecontroller& controller) {
    GameObject& anchor =
        build::Element(scene, card, std::string(name) + "Anchor", {0.5f, 1.0f}, {0.0f, -310.0f}, {0.0f, 0.0f});
    // The press area is larger than the round picture, so that the button is easy to hit on
    // every screen.
    GameObject& close = build::Element(scene, anchor, name, {0.5f, 0.5f}, {}, {kCloseButtonTouch, kCloseButtonTouch});
    close.GetComponent<RectTransform>()->anchoredPosition = kCloseButtonPosition;
    build::Image(close, nullptr, Color::Clear(), true);
    Bind(close, operation, controller);
    GameObject& face = build::Element(scene, close, std::string(name) + "Face", {0.5f, 0.5f}, {},
                                      {kCloseButtonFace, kCloseButtonFace});
    build::Image(face, pictures.closeButton);
    return close;
}

}  // namespace menu_parts

void FitMenuCards(const SubMenusObjects& menus, int screenWidth, int screenHeight) {
    const auto* canvas = menus.canvas ? menus.canvas->GetComponent<Canvas>() : nullptr;
    if (!canvas || screenWidth <= 0 || screenHeight <= 0) return;
    const float canvasHeight = float(screenHeight) / canvas->ScaleFactorFor(screenWidth, screenHeight);
    // The card is centred in the space below the top bar and scaled down where it is too tall.
    const float bar = (kTopBarHeight + kCardMargin) * build::kSheetToCanvas;
    const float room = canvasHeight - bar - kCardMargin * build::kSheetToCanvas;
    // The shop and the rewards open over the settings menu: they are made at least as tall as its
    // card (which grew a row), so that its title and version line do not show around them.
    if (auto* settingsCard = menus.settings.card ? menus.settings.card->GetComponent<RectTransform>() : nullptr) {
        for (GameObject* card : {menus.shop.card, menus.rewards.card}) {
            if (auto* rect = card ? card->GetComponent<RectTransform>() : nullptr) {
                rect->sizeDelta.y = std::max(rect->sizeDelta.y, settingsCard->sizeDelta.y);
            }
        }
    }
    for (GameObject* card : {menus.settings.card, menus.shop.card, menus.rewards.card, menus.tutorial.card,
                             menus.accessibility.card}) {
        auto* rect = card ? card->GetComponent<RectTransform>() : nullptr;
        if (!rect || rect->sizeDelta.y <= 0.0f) continue;
        const float fit = std::min(1.0f, room / rect->sizeDelta.y);
        card->localScale = {fit, fit, 1.0f};
        rect->anchoredPosition = {rect->anchoredPosition.x, -bar / 2.0f};
    }
    // The accessibility page opens over the settings menu and, taller, is scaled down further:
    // it is made wide enough to cover the settings card and its close button entirely, as the
    // how-to-play card is, so one header and one close button show.
    auto* settings = menus.settings.card ? menus.settings.card->GetComponent<RectTransform>() : nullptr;
    auto* accessibility = menus.accessibility.card ? menus.accessibility.card->GetComponent<RectTransform>() : nullptr;
    if (settings && accessibility && menus.accessibility.card->localScale.x > 0.0f) {
        const float covering = (settings->sizeDelta.x * menus.settings.card->localScale.x +
                                kCoveringCardExtraWidth * build::kSheetToCanvas) /
                               menus.accessibility.card->localScale.x;
        float width = std::max(settings->sizeDelta.x, covering);
        // The settings' close button may reach beyond its card's side; the card drawn in the
        // panel picture lies inside its rectangle by the picture's side inset.
        GameObject* close = menus.settings.closeButton;
        GameObject* face = close && !close->Children().empty() ? close->Children().front().get() : nullptr;
        auto* closeRect = close ? close->GetComponent<RectTransform>() : nullptr;
        auto* faceRect = face ? face->GetComponent<RectTransform>() : nullptr;
        if (closeRect && faceRect) {
            const float faceReach = (std::abs(closeRect->anchoredPosition.x) + faceRect->sizeDelta.x / 2.0f) *
                                        menus.settings.card->localScale.x +
                                    kCardMargin * build::kSheetToCanvas;
            const float drawnShare = 1.0f - 2.0f * kPanelSideInset / kPanelPictureWidth;
            width = std::max(width, 2.0f * faceReach / (menus.accessibility.card->localScale.x * drawnShare));
        }
        accessibility->sizeDelta.x = width;
    }
}

void AttachCloseButtonsToCards(const SubMenusObjects& menus) {
    for (GameObject* close : {menus.settings.closeButton, menus.shop.closeButton, menus.rewards.closeButton,
                              menus.tutorial.closeButton, menus.accessibility.closeButton}) {
        GameObject* anchor = close ? close->Parent() : nullptr;
        GameObject* card = anchor ? anchor->Parent() : nullptr;
        auto* closeRect = close ? close->GetComponent<RectTransform>() : nullptr;
        auto* anchorRect = anchor ? anchor->GetComponent<RectTransform>() : nullptr;
        auto* cardRect = card ? card->GetComponent<RectTransform>() : nullptr;
        if (!closeRect || !anchorRect || !cardRect) continue;
        // The card drawn in the panel picture is stretched over the card's rectangle; the round
        // face nests in its top right corner, centred on the corner's rounding, so that it lies
        // wholly on the card (a card opened over this one covers it with the card).
        const Vec2 size = cardRect->sizeDelta;
        const float right = size.x / 2.0f - size.x * kPanelSideInset / kPanelPictureWidth;
        const float top = -size.y * kPanelTopInset / kPanelPictureHeight;
        const float rounding = size.x * kPanelCornerRadius / kPanelPictureWidth;
        const Vec2 centre{right - rounding, top - rounding};
        closeRect->anchoredPosition = {centre.x - anchorRect->anchoredPosition.x,
                                       centre.y - anchorRect->anchoredPosition.y};
    }
}

void ResetMenuTitlesAndCloseButtons(const SubMenusObjects& menus) {
    for (GameObject* title : {menus.settings.title, menus.shop.title, menus.rewards.title,
                              menus.tutorial.title, menus.accessibility.title}) {
        if (auto* rect = title ? title->GetComponent<RectTransform>() : nullptr) rect->anchoredPosition = menu_parts::kTitlePosition;
    }
    for (GameObject* close : {menus.settings.closeButton, menus.shop.closeButton, menus.rewards.closeButton,
                              menus.tutorial.closeButton, menus.accessibility.closeButton}) {
        if (auto* rect = close ? close->GetComponent<RectTransform>() : nullptr) {
            rect->anchoredPosition = menu_parts::kCloseButtonPosition;
        }
    }
}

SubMenusObjects BuildSubMenus(Scene& scene, const GamePictures& pictures, const MenuPictures& menuPictures,
                              const MedalPictures& medals, gamecontroller& controller) {
    SubMenusObjects o;
    GameObject& canvasObject = build::ScreenCanvas(scene, "SubMenus", kSubMenusOrder);
    o.canvas = &canvasObject;

    // Clear until the shop covers the level-completed menu; it lets every press through.
    GameObject& background = build::Stretch(scene, canvasObject, "MenuBackground");
    build::Image(background, menuPictures.backdrop, Color::White().WithAlpha(0.0f));
    o.menuBackground = &background;

    o.settings = BuildSettingsMenu(scene, canvasObject, menuPictures, controller);
    o.rewards = BuildRewardsMenu(scene, canvasObject, menuPictures, medals, controller);
    o.tutorial = BuildTutorialMenu(scene, canvasObject, menuPictures, controller);
    // Opened over the settings menu, the how-to-play card covers that card entirely: as tall as it
    // (so both are fitted to the screen alike) and a little wider.
    auto* settingsRect = o.settings.card ? o.settings.card->GetComponent<RectTransform>() : nullptr;
    auto* tutorialRect = o.tutorial.card ? o.tutorial.card->GetComponent<RectTransform>() : nullptr;
    if (settingsRect && tutorialRect) {
        tutorialRect->sizeDelta = {std::max(tutorialRect->sizeDelta.x, settingsRect->sizeDelta.x + kCoveringCardExtraWidth * build::kSheetToCanvas),
                                   settingsRect->sizeDelta.y};
    }
    o.accessibility = BuildAccessibilityMenu(scene, canvasObject, menuPictures, controller);
    o.shop = BuildShopMenu(scene, canvasObject, pictures, menuPictures, controller);
    canvasObject.SetActive(false);
    return o;
}

}  // namespace wordfill
