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
#include "scene/CounterPulse.h"
#include "scene/GamePictures.h"
#include "scene/PressedLook.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "ui/ShowHideGameUI.h"
#include "ui/TextSizing.h"

namespace wordfill {

namespace {
// One row along the top edge (sheet units): a margin that keeps the row clear of a status bar,
// then the row's pictures and captions.
constexpr float kStatusMargin = 52.0f;
constexpr float kTouch = 192.0f;
constexpr float kRowY = -(kStatusMargin + kTouch / 2.0f);
// The row's press areas, large enough for a finger on every screen class, lie in a band of their
// own whose top margin is a tenth of the screen's height less kPressAllowance. On a short phone
// that lifts them off the board's top row, which reaches up to the row's pictures, so that they
// take no press meant for a tile; on the long, notched screens it keeps them below the status bar.
constexpr float kPressShare = 0.1f;
constexpr float kPressAllowance = 162.0f;
constexpr float kEdge = 20.0f;
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kRightMiddle{1.0f, 0.5f};
// The coin counter sits at the right end of the row, its coin icon centred kCoinIconFromRight
// from the right edge: the point the star coins fly to is measured from there.
constexpr float kCoinIconFromRight = 162.0f;
constexpr float kCoinIcon = 92.0f;
constexpr float kCoinsRight = kCoinIconFromRight - kCoinIcon / 2.0f - 10.0f;  // the pill's right end
constexpr float kCoinsWidth = 300.0f;
constexpr float kCoinsLeft = kCoinsRight + kCoinsWidth;  // measured from the right edge
constexpr float kShopPlus = 70.0f;
}  // namespace

CoinBadge BuildCoinBadge(Scene& scene, GameObject& parent, const std::string& name, const std::string& partsName,
                         Vec2 anchor, Vec2 position, const GamePictures& pictures, const std::string& figure) {
    GameObject& badge = build::Element(scene, parent, name, anchor, position, {124.0f, 58.0f});
    build::Image(badge, pictures.priceBadge);
    GameObject& coin = build::Element(scene, badge, partsName + "Coin", {0.0f, 0.5f}, {30.0f, 1.0f}, {36.0f, 36.0f});
    build::Image(coin, pictures.coinIcon);
    GameObject& text = build::Element(scene, badge, partsName + "Text", {0.0f, 0.5f}, {50.0f, 2.0f}, {66.0f, 50.0f},
                                      {0.0f, 0.5f});
    build::Label(text, figure, 34.0f, palette::kOnButton, true, TextAlignment::MiddleLeft).wrap = false;
    text.AddComponent<KeepsTextSize>();  // the badge is only as large as its figure
    return {&badge, &text};
}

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
    GameObject& presses = build::Element(scene, gameUI, "TopBarPresses", {0.5f, 1.0f - kPressShare},
                                         {0.0f, kPressAllowance}, {0.0f, kTouch}, {0.5f, 1.0f});
    bar.topBarPresses = &presses;
    PlaceTopBarPresses(bar, false);

    // Left: settings. The gear is drawn in the row and shown and hidden with its press area.
    GameObject& settings = build::Element(scene, presses, "SettingsButton", kTopLeft,
                                          {kEdge + kTouch / 2.0f, -kTouch / 2.0f}, {kTouch, kTouch});
    settings.AddComponent<UIButton>([&controller] { controller.OpenSettings(); });
    GameObject& gear = build::Element(scene, band, "SettingsIcon", kTopLeft, {kEdge + kTouch / 2.0f, kRowY},
                                      {104.0f, 104.0f});
    build::Image(gear, pictures.settingsGear);
    bar.settingsButton = &settings;
    bar.settingsIcon = &gear;

    // Right: the coin counter (figure, coin) and the shop's plus; the whole of it opens the shop.
    GameObject& underlay = build::Element(scene, band, "CoinsUnderlay", kTopRight, {-kCoinsRight, kRowY},
                                          {kCoinsWidth, 86.0f}, kRightMiddle);
    build::Image(underlay, pictures.coinsUnderlay);
    underlay.AddComponent<CounterPulse>();
    bar.coinsUnderlay = &underlay;
    GameObject& coinsImage = build::Element(scene, underlay, "CoinsImage", kRightMiddle,
                                            {kCoinsRight - kCoinIconFromRight, 0.0f}, {kCoinIcon, kCoinIcon});
    build::Image(coinsImage, pictures.coinIcon);
    bar.coinsImage = &coinsImage;
    GameObject& coinsText = build::Element(scene, underlay, "CoinsText", kRightMiddle,
                                           {kCoinsRight - kCoinIconFromRight - kCoinIcon / 2.0f - 10.0f, 2.0f},
                                           {kCoinsWidth - kCoinIcon - 40.0f, 70.0f}, kRightMiddle);
    build::Label(coinsText, "0", 46.0f, palette::kInk, true, TextAlignment::MiddleRight).wrap = false;
    coinsText.AddComponent<CounterScript>();
    bar.coinsText = &coinsText;

    GameObject& shop = build::Element(scene, band, "ShopIconImage", kTopRight,
                                      {-(kCoinsRight - 10.0f - kShopPlus / 2.0f), kRowY}, {kShopPlus, kShopPlus});
    build::Image(shop, pictures.shopPlus);
    bar.shopIconImage = &shop;
    GameObject& shopButton = build::Element(scene, presses, "OverlayShopButton", kTopRight,
                                            {-kEdge, -kTouch / 2.0f}, {kCoinsLeft - kEdge, kTouch}, kRightMiddle);
    shopButton.AddComponent<UIButton>([&controller] { controller.OpenShop(); });
    bar.overlayShopButton = &shopButton;

    // Middle: the level caption, centred between the settings button and the coin counter.
    GameObject& levels = build::Element(scene, band, "LevelsText", kTopLeft, {kEdge + kTouch + 6.0f, kRowY},
                                        {0.0f, 76.0f}, {0.0f, 0.5f});
    {
        auto& rect = *levels.GetComponent<RectTransform>();
        rect.anchorMax = {1.0f, 1.0f};
        rect.SetOffsetMax({-build::kSheetToCanvas * (kCoinsLeft + 6.0f), rect.OffsetMax().y});
    }
    build::Label(levels, "", 50.0f, palette::kInk, true).wrap = false;
    bar.levelsText = &levels;

    // Ask a friend is a picture only (this edition has no one to ask), and the row has no room
    // for a button that does nothing: it is kept empty.
    GameObject& ask = build::Element(scene, band, "AskFriendButton", kTopRight, {-kCoinsLeft, kRowY}, {0.0f, 0.0f});
    bar.askFriendButton = &ask;
    GameObject& askIcon = build::Stretch(scene, ask, "AskFriendIcon");
    build::Image(askIcon, pictures.askFriend);
    bar.askFriendIcon = &askIcon;

    // Bottom right, under the prepare area: the hint button with its lamp and price, where the
    // eyes already are while playing.
    GameObject& hint = build::Element(scene, gameUI, "Button_Hint", kBottomButtonsAnchorRight,
                                      {-(kBottomButtonsEdge + kBottomButtonSize / 2.0f), kBottomButtonsTop},
                                      {kBottomButtonSize, kBottomButtonSize}, {0.5f, 1.0f});
    // The world ray cast finds the button (its rectangle as the camera sees it); its images let
    // the press through so that the UI does not swallow it.
    hint.AddComponent<BoxCollider2D>();
    hint.AddComponent<PressedLook>();
    bar.hintButton = &hint;
    GameObject& face = build::Element(scene, hint, "HintButtonFace", kCentre, {0.0f, 14.0f}, {136.0f, 136.0f});
    build::Image(face, pictures.hintButton);
    GameObject& lamp = build::Element(scene, hint, "Lamp", {0.5f, 0.5f}, {0.0f, 18.0f}, {84.0f, 84.0f});
    GameObject& glow = build::Element(scene, lamp, "Glow", {0.5f, 0.5f}, {0.0f, 2.0f}, {200.0f, 200.0f});
    build::Image(glow, pictures.lampGlow, Color::White().WithAlpha(0.0f));
    GameObject& lampIcon = build::Stretch(scene, lamp, "LampIcon");
    build::Image(lampIcon, pictures.lamp);
    bar.lampAnimator = &lamp.AddComponent<Animator>(LampAnimatorController());

    // The price badge overlaps the lower edge of the hint button.
    const CoinBadge price = BuildCoinBadge(scene, gameUI, "HintsValue", "HintsValue", kBottomButtonsAnchorRight,
                                           {-(kBottomButtonsEdge + kBottomButtonSize / 2.0f),
                                            kBottomButtonsTop - kBottomButtonSize + 30.0f},
                                           pictures, "");
    bar.hintsValue = price.badge;
    bar.hintsValueText = price.text;

    auto& showHide = gameUI.AddComponent<ShowHideGameUI>();
    showHide.coinsUnderlay = &underlay;
    showHide.shopIconImage = &shop;
    showHide.settingsButton = &settings;
    showHide.settingsIcon = &gear;
    showHide.overlayShopButton = &shopButton;
    showHide.levelText = &levels;
    showHide.hintsButton = &hint;
    showHide.hintsText = price.badge;
    showHide.askFriendButton = &ask;
    showHide.askFriendIcon = &askIcon;
    bar.showHide = &showHide;
    return bar;
}

void PlaceTopBarPresses(const TopBarObjects& bar, bool onTheRow) {
    auto* rect = bar.topBarPresses ? bar.topBarPresses->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const float anchorY = onTheRow ? 1.0f : 1.0f - kPressShare;
    rect->anchorMin = {0.0f, anchorY};
    rect->anchorMax = {1.0f, anchorY};
    rect->anchoredPosition = {0.0f, (onTheRow ? -kStatusMargin : kPressAllowance) * build::kSheetToCanvas};
}

}  // namespace wordfill
