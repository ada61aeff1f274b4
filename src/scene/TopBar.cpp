#include "scene/TopBar.h"

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Collider2D.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "progress/CounterScript.h"
#include "scene/GameAnimations.h"
#include "scene/GamePictures.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "ui/ShowHideGameUI.h"

namespace wordfill {

namespace {
// The first row of the bar: its vertical centre below the top edge.
constexpr float kRowY = -88.0f;
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
}  // namespace

TopBarObjects BuildTopBar(Scene& scene, GameObject& uiCanvas, const GamePictures& pictures,
                          gamecontroller& controller) {
    TopBarObjects bar;
    GameObject& gameUI = build::Stretch(scene, uiCanvas, "GameUI");
    gameUI.AddComponent<CanvasGroup>();
    bar.gameUI = &gameUI;

    GameObject& band = build::Element(scene, gameUI, "TopBar", kTopCentre, {0.0f, 0.0f},
                                      {0.0f, kTopBarHeight}, {0.5f, 1.0f});
    auto& bandRect = *band.GetComponent<RectTransform>();
    bandRect.anchorMin = {0.0f, 1.0f};
    bandRect.anchorMax = {1.0f, 1.0f};
    bar.topBar = &band;

    // Left: settings, the coin counter and the shop's plus.
    GameObject& settings =
        build::Element(scene, band, "SettingsButton", kTopLeft, {66.0f, kRowY}, {88.0f, 88.0f});
    build::Image(settings, pictures.settingsGear);
    settings.AddComponent<UIButton>([&controller] { controller.OpenSettings(); });
    bar.settingsButton = &settings;

    GameObject& underlay = build::Element(scene, band, "CoinsUnderlay", kTopLeft, {126.0f, kRowY},
                                          {250.0f, 86.0f}, {0.0f, 0.5f});
    build::Image(underlay, pictures.coinsUnderlay);
    bar.coinsUnderlay = &underlay;
    GameObject& coinsImage =
        build::Element(scene, underlay, "CoinsImage", {0.0f, 0.5f}, {44.0f, 2.0f}, {76.0f, 76.0f});
    build::Image(coinsImage, pictures.coinIcon);
    bar.coinsImage = &coinsImage;
    GameObject& coinsText = build::Element(scene, underlay, "CoinsText", {0.0f, 0.5f}, {88.0f, 2.0f},
                                           {132.0f, 70.0f}, {0.0f, 0.5f});
    build::Label(coinsText, "0", 46.0f, palette::kInk, true, TextAlignment::MiddleLeft).wrap = false;
    coinsText.AddComponent<CounterScript>();
    bar.coinsText = &coinsText;

    GameObject& shop =
        build::Element(scene, band, "ShopIconImage", kTopLeft, {372.0f, kRowY}, {70.0f, 70.0f});
    build::Image(shop, pictures.shopPlus);
    bar.shopIconImage = &shop;
    GameObject& shopButton = build::Element(scene, band, "OverlayShopButton", kTopLeft, {126.0f, kRowY},
                                            {290.0f, 96.0f}, {0.0f, 0.5f});
    shopButton.AddComponent<UIButton>([&controller] { controller.OpenShop(); });
    bar.overlayShopButton = &shopButton;

    // Middle: the level caption, under the first row.
    GameObject& levels =
        build::Element(scene, band, "LevelsText", kTopCentre, {0.0f, -192.0f}, {560.0f, 76.0f});
    build::Label(levels, "", 58.0f, palette::kInk, true).wrap = false;
    bar.levelsText = &levels;

    // Right: ask a friend (a picture only: this edition has no one to ask), and the hint button with its lamp and price.
    GameObject& ask =
        build::Element(scene, band, "AskFriendButton", kTopRight, {-222.0f, kRowY}, {88.0f, 88.0f});
    bar.askFriendButton = &ask;
    GameObject& askIcon = build::Stretch(scene, ask, "AskFriendIcon");
    build::Image(askIcon, pictures.askFriend);
    bar.askFriendIcon = &askIcon;

    GameObject& hint =
        build::Element(scene, band, "Button_Hint", kTopRight, {-90.0f, kRowY}, {136.0f, 136.0f});
    // The world ray cast finds the button (its rectangle as the camera sees it); its images let
    // the press through so that the UI does not swallow it.
    hint.AddComponent<BoxCollider2D>();
    bar.hintButton = &hint;
    GameObject& face = build::Stretch(scene, hint, "HintButtonFace");
    build::Image(face, pictures.hintButton);
    GameObject& lamp = build::Element(scene, hint, "Lamp", {0.5f, 0.5f}, {0.0f, 4.0f}, {84.0f, 84.0f});
    GameObject& glow = build::Element(scene, lamp, "Glow", {0.5f, 0.5f}, {0.0f, 2.0f}, {200.0f, 200.0f});
    build::Image(glow, pictures.lampGlow, Color::White().WithAlpha(0.0f));
    GameObject& lampIcon = build::Stretch(scene, lamp, "LampIcon");
    build::Image(lampIcon, pictures.lamp);
    bar.lampAnimator = &lamp.AddComponent<Animator>(LampAnimatorController());

    GameObject& price =
        build::Element(scene, band, "HintsValue", kTopRight, {-90.0f, -178.0f}, {124.0f, 58.0f});
    build::Image(price, pictures.priceBadge);
    GameObject& priceCoin =
        build::Element(scene, price, "HintsValueCoin", {0.0f, 0.5f}, {30.0f, 1.0f}, {36.0f, 36.0f});
    build::Image(priceCoin, pictures.coinIcon);
    GameObject& priceText = build::Element(scene, price, "HintsValueText", {0.0f, 0.5f}, {50.0f, 2.0f},
                                           {66.0f, 50.0f}, {0.0f, 0.5f});
    build::Label(priceText, "", 34.0f, palette::kOnButton, true, TextAlignment::MiddleLeft).wrap = false;
    bar.hintsValue = &price;
    bar.hintsValueText = &priceText;

    auto& showHide = gameUI.AddComponent<ShowHideGameUI>();
    showHide.coinsUnderlay = &underlay;
    showHide.shopIconImage = &shop;
    showHide.settingsButton = &settings;
    showHide.overlayShopButton = &shopButton;
    showHide.levelText = &levels;
    showHide.hintsButton = &hint;
    showHide.hintsText = &price;
    showHide.askFriendButton = &ask;
    showHide.askFriendIcon = &askIcon;
    bar.showHide = &showHide;
    return bar;
}

}  // namespace wordfill
