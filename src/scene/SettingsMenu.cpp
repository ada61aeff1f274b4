#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "services/ExternalAddress.h"

namespace wordfill {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};
// Rows are as tall as a finger needs on the smallest phones.
constexpr Vec2 kRowSize{780.0f, 176.0f};
constexpr float kFirstRowY = -300.0f;
constexpr float kRowStep = 188.0f;
constexpr Vec2 kSwitchPress{190.0f, 176.0f};
constexpr float kRowFontSize = 46.0f;
constexpr float kCardHeight = 1300.0f;
constexpr float kVersionY = 96.0f;  // above the card's lower edge
// The row of social pages makes the card this much taller, and the version line moves closer to
// the edge: the card then still fits the short phone at full size, so its rows keep their size.
constexpr float kSocialRowGrowth = 136.0f;
constexpr float kVersionYUnderSocialRow = 64.0f;

struct Row {
    GameObject* row = nullptr;
    GameObject* text = nullptr;
};

// A row of the card: its plate or button, the icon at the left and the caption after it.
Row MakeRow(Scene& scene, GameObject& card, const std::string& name, const std::string& textName, int index,
            const PicturePtr& plate, const PicturePtr& icon) {
    Row row;
    GameObject& element =
        build::Element(scene, card, name, kTop, {0.0f, kFirstRowY - kRowStep * float(index)}, kRowSize);
    build::Image(element, plate, Color::White(), true);
    row.row = &element;
    GameObject& iconElement = build::Element(scene, element, name + "Icon", kLeft, {78.0f, 6.0f}, {96.0f, 96.0f});
    build::Image(iconElement, icon);
    GameObject& text =
        build::Element(scene, element, textName, kLeft, {148.0f, 6.0f}, {440.0f, 80.0f}, {0.0f, 0.5f});
    build::Label(text, "", kRowFontSize, palette::kInk, true, TextAlignment::MiddleLeft).wrap = false;
    row.text = &text;
    return row;
}

}  // namespace

SocialPages SocialPagesOfThisBuild() {
    return {ExternalAddress::FacebookPage().has_value(), ExternalAddress::TwitterPage().has_value()};
}

SettingsMenuObjects BuildSettingsMenu(Scene& scene, GameObject& parent, const MenuPictures& pictures,
                                      gamecontroller& controller, SocialPages pages) {
    SettingsMenuObjects s;
    const menu_parts::Frame frame =
        menu_parts::MenuFrame(scene, parent, "SettingsMenu2", "SettingsMenuDim", "SettingsMenuMotion");
    s.menu = frame.root;
    s.dim = frame.dim;
    s.motion = frame.motion;

    GameObject& card =
        build::Element(scene, *frame.motion, "SettingsMenuCard", kCentre, {0.0f, 0.0f}, {980.0f, kCardHeight});
    build::Image(card, pictures.panel, Color::White(), true);
    s.card = &card;

    GameObject& title = menu_parts::Title(scene, card, "SettingsMenu2Title");
    s.title = &title;
    s.closeButton = &menu_parts::CloseButton(scene, card, "SettingsMenuCloseButton", pictures,
                                             &gamecontroller::CloseSettings, controller);

    // Sound and music each show their setting on their switch and change it when pressed.
    const Row sound = MakeRow(scene, card, "SettingsMenuSoundRow", "SettingsMenu2SoundText", 0, pictures.rowPlate,
                              pictures.soundIcon);
    s.soundText = sound.text;
    const Row music = MakeRow(scene, card, "SettingsMenuMusicRow", "SettingsMenu2MusicText", 1, pictures.rowPlate,
                              pictures.musicIcon);
    s.musicText = music.text;
    // Each switch takes presses over the row's height; its toggle picture keeps its own shape.
    GameObject& soundSwitch =
        build::Element(scene, *sound.row, "SwitchSound2Button", kRight, {-115.0f, 0.0f}, kSwitchPress);
    menu_parts::Button(soundSwitch, pictures.toggleOn, &gamecontroller::SwitchedSound, controller);
    soundSwitch.GetComponent<UIImage>()->preserveAspect = true;
    s.soundSwitch = &soundSwitch;
    GameObject& musicSwitch =
        build::Element(scene, *music.row, "SwitchMusic2Button", kRight, {-115.0f, 0.0f}, kSwitchPress);
    menu_parts::Button(musicSwitch, pictures.toggleOn, &gamecontroller::SwitchedMusic, controller);
    musicSwitch.GetComponent<UIImage>()->preserveAspect = true;
    s.musicSwitch = &musicSwitch;

    const Row howTo = MakeRow(scene, card, "SettingsMenuHowToPlayButton", "SettingsMenu2HowToPlayText", 2,
                              pictures.rowButton, pictures.howToPlayIcon);
    menu_parts::Bind(*howTo.row, &gamecontroller::OpenTutorialFromSettingsMenu, controller);
    s.howToPlayButton = howTo.row;
    s.howToPlayText = howTo.text;
    const Row shop = MakeRow(scene, card, "SettingsMenuShopButton", "SettingsMenu2ShopText", 3, pictures.rowButton,
                             pictures.shopIcon);
    menu_parts::Bind(*shop.row, &gamecontroller::OpenShopFromSettings, controller);
    s.shopButton = shop.row;
    s.shopText = shop.text;
    const Row rewards = MakeRow(scene, card, "SettingsMenuRewardsButton", "SettingsMenu2RewardsText", 4,
                                pictures.rowButton, pictures.rewardsIcon);
    menu_parts::Bind(*rewards.row, &gamecontroller::OpenRewardsFromSettings, controller);
    s.rewardsButton = rewards.row;
    s.rewardsText = rewards.text;
    // The latest medal earned, at the end of the rewards row (clear while none is earned).
    GameObject& latest =
        build::Element(scene, *rewards.row, "SettingsMenu2RewardImage", kRight, {-90.0f, 6.0f}, {96.0f, 116.0f});
    build::Image(latest, nullptr, Color::Clear()).preserveAspect = true;
    s.latestRewardImage = &latest;

    const bool facebook = pages.facebook;
    const bool twitter = pages.twitter;
    GameObject& version = build::Element(scene, card, "SettingsMenu2VersionText", {0.5f, 0.0f},
                                         {0.0f, facebook || twitter ? kVersionYUnderSocialRow : kVersionY},
                                         {600.0f, 50.0f});
    build::Label(version, "", 30.0f, palette::kFaint, false).wrap = false;
    s.versionText = &version;

    // The maker's social pages: a row of one or two buttons, only in a build that names a usable
    // address for them.
    if (facebook || twitter) {
        card.GetComponent<RectTransform>()->sizeDelta.y += build::kSheetToCanvas * kSocialRowGrowth;
        const float y = kFirstRowY - kRowStep * 5.0f;
        const float half = facebook && twitter ? kRowSize.x / 4.0f + 6.0f : 0.0f;
        const Vec2 size{facebook && twitter ? kRowSize.x / 2.0f - 12.0f : kRowSize.x, kRowSize.y};
        const auto social = [&](const char* name, const char* caption, float x, void (gamecontroller::*open)()) {
            GameObject& button = build::Element(scene, card, name, kTop, {x, y}, size);
            menu_parts::Button(button, pictures.rowButton, open, controller);
            GameObject& text = build::Element(scene, button, std::string(name) + "Text", kCentre, {0.0f, 6.0f},
                                              {size.x - 40.0f, 80.0f});
            build::Label(text, caption, kRowFontSize, palette::kInk, true).wrap = false;
        };
        if (facebook) social("FaceBookButton", "Facebook", twitter ? -half : 0.0f, &gamecontroller::OpenFaceBook);
        if (twitter) social("TwitterButton", "Twitter", facebook ? half : 0.0f, &gamecontroller::OpenTwitter);
    }
    return s;
}

}  // namespace wordfill
