/*
 * Builds the shop's object tree under a given parent and returns pointers to the parts that are
 * filled in or switched later. A shared menu frame supplies the root, the dim backdrop and a
 * moving holder, and the card with its title, hint price, reward and offers hangs under that
 * holder. Presses are bound to methods of the controller. Two video offers are made from one
 * helper, and the platform decides which of them is active.
 */
#include <string>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "platform/Platform.h"
#include "scene/GamePictures.h"
#include "scene/MenuDirectors.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "ui/TextSizing.h"

namespace wordfill {

namespace {
// Anchors are fractions of the parent, with y 1 at its upper edge, so parts hung from kTop take
// negative y offsets to move down into the card.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};

// The parts of one offer that are passed on to the caller. The holder around them is not included
// and is reached as the button's parent.
struct VideoOffer {
    GameObject* button = nullptr;
    GameObject* text = nullptr;
    GameObject* coinsText = nullptr;
};

// The video offer: the button with its play badge and caption, and under it what it pays.
VideoOffer MakeVideoOffer(Scene& scene, GameObject& card, const std::string& suffix, const MenuPictures& pictures,
                          gamecontroller& controller) {
    VideoOffer offer;
    // The suffix goes on the end of each name, so two offers under the same card stay
    // distinguishable: "Android" gives ShopVideoButtonAndroid.
    GameObject& holder =
        build::Element(scene, card, "ShopVideoOffer" + suffix, kTop, {0.0f, -960.0f}, {700.0f, 330.0f});
    // The pivot is the button's own top centre, so its upper edge meets the holder's. It takes 210
    // of the holder's 330 units, which leaves 120 below it for the coins line.
    GameObject& button =
        build::Element(scene, holder, "ShopVideoButton" + suffix, kTop, {0.0f, 0.0f}, {700.0f, 210.0f}, {0.5f, 1.0f});
    menu_parts::Button(button, pictures.videoButton, &gamecontroller::PressedVideoFromShopMenu, controller);
    offer.button = &button;
    GameObject& icon = build::Element(scene, button, "ShopVideoIcon" + suffix, kLeft, {108.0f, 10.0f}, {110.0f, 110.0f});
    build::Image(icon, pictures.videoIcon);
    // The pivot at the left middle makes 190 the text's left edge. It ends at 190 + 470 = 660, 40
    // units short of the button's right edge.
    GameObject& text = build::Element(scene, button, "ShowVideoText" + suffix, kLeft, {190.0f, 10.0f},
                                      {470.0f, 150.0f}, {0.0f, 0.5f});
    build::Label(text, "", 46.0f, palette::kOnButton, true).lineSpacing = 0.95f;
    offer.text = &text;

    GameObject& coins = build::Element(scene, holder, "ShowVideoCoinsText" + suffix, {0.5f, 0.0f}, {0.0f, 50.0f},
                                       {640.0f, 70.0f});
    build::Label(coins, "", 46.0f, palette::kGoldText, true).wrap = false;
    offer.coinsText = &coins;
    return offer;
}

}  // namespace

ShopMenuObjects BuildShopMenu(Scene& scene, GameObject& parent, const GamePictures& gamePictures,
                              const MenuPictures& pictures, gamecontroller& controller) {
    ShopMenuObjects s;
    const menu_parts::Frame frame = menu_parts::MenuFrame(scene, parent, "ShopMenu", "ShopMenuBackdropButton",
                                                          "ShopMenuMotion");
    s.menu = frame.root;
    s.backdrop = frame.dim;
    s.motion = frame.motion;
    frame.root->AddComponent<Animator>(ShopMenuAnimator());
    // A press beside the card takes the shop opened from settings back to settings.
    auto* outside = menu_parts::Bind(*frame.dim, &gamecontroller::ClosePurchaseMenuFromSettings, controller)
                        .GetComponent<UIButton>();
    // Pressed and disabled tints are set to the normal one, so the backdrop keeps its shade when
    // it is tapped or disabled, unlike a visible button.
    outside->pressedTint = outside->normalTint;
    outside->disabledTint = outside->normalTint;

    // The card hangs under the motion object, so moving or scaling that one object carries the
    // whole card along.
    GameObject& card = build::Element(scene, *frame.motion, "ShopMenuCard", kCentre, {0.0f, 0.0f}, {980.0f, 1300.0f});
    build::Image(card, pictures.panel, Color::White(), true);
    s.card = &card;
    GameObject& title = menu_parts::Title(scene, card, "ShopMenuTitle");
    s.title = &title;
    s.closeButton =
        &menu_parts::CloseButton(scene, card, "ShopMenuCloseButton", pictures, &gamecontroller::CloseShop, controller);

    // What a hint costs.
    GameObject& plate = build::Element(scene, card, "PriceOneHintPlate", kTop, {0.0f, -300.0f}, {780.0f, 110.0f});
    build::Image(plate, pictures.priceRibbon);
    plate.AddComponent<GrowsWithItsText>();
    GameObject& price = build::Element(scene, plate, "PriceOneHint", kCentre, {0.0f, 2.0f}, {740.0f, 90.0f});
    build::Label(price, "", 44.0f, palette::kBannerText, true).wrap = false;
    s.priceOneHint = &price;

    // The offer's reward, large: a coin and the amount a video pays.
    GameObject& reward = build::Element(scene, card, "VideoReward", kTop, {0.0f, -590.0f}, {600.0f, 260.0f});
    GameObject& bigCoin = build::Element(scene, reward, "VideoRewardCoin", kCentre, {-110.0f, 0.0f}, {230.0f, 230.0f});
    build::Image(bigCoin, gamePictures.coinIcon);
    // With a left pivot and left-aligned text, the number starts at a fixed place beside the coin,
    // and longer amounts extend to the right, away from it.
    GameObject& amount = build::Element(scene, reward, "VideoRewardAmountText", kCentre, {60.0f, 4.0f},
                                        {300.0f, 150.0f}, {0.0f, 0.5f});
    build::Label(amount, "", 120.0f, palette::kGoldText, true, TextAlignment::MiddleLeft).wrap = false;
    s.videoRewardAmountText = &amount;

    // Both offers are built on every platform, so both sets of pointers in the result are filled.
    // They occupy the same place on the card, which is why only one may be active.
    const VideoOffer other = MakeVideoOffer(scene, card, "", pictures, controller);
    const VideoOffer android = MakeVideoOffer(scene, card, "Android", pictures, controller);
    s.videoButton = other.button;
    s.videoText = other.text;
    s.videoCoinsText = other.coinsText;
    s.videoButtonAndroid = android.button;
    s.videoTextAndroid = android.text;
    s.videoCoinsTextAndroid = android.coinsText;
    // One layout per platform shows.
    const bool onAndroid = Platform::Device().platform == PlatformKind::Android;
    // Parent() is the offer's holder. Switching it hides the button and the coins line together;
    // switching the button alone would leave the coins line showing.
    android.button->Parent()->SetActive(onAndroid);
    other.button->Parent()->SetActive(!onAndroid);
    return s;
}

}  // namespace wordfill
