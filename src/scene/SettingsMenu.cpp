#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"

namespace wordfill {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};
constexpr Vec2 kRowSize{780.0f, 150.0f};
constexpr float kFirstRowY = -300.0f;
constexpr float kRowStep = 172.0f;
constexpr float kRowFontSize = 46.0f;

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

SettingsMenuObjects BuildSettingsMenu(Scene& scene, GameObject& parent, const MenuPictures& pictures,
                                      gamecontroller& controller) {
    SettingsMenuObjects s;
    const menu_parts::Frame frame =
        menu_parts::MenuFrame(scene, parent, "SettingsMenu2", "SettingsMenuDim", "SettingsMenuMotion");
    s.menu = frame.root;
    s.dim = frame.dim;
    s.motion = frame.motion;

    GameObject& card =
        build::Element(scene, *frame.motion, "SettingsMenuCard", kCentre, {0.0f, 0.0f}, {920.0f, 1300.0f});
    build::Image(card, pictures.panel, Color::White(), true);
    s.card = &card;

    GameObject& title = build::Element(scene, card, "SettingsMenu2Title", kTop, {0.0f, -102.0f}, {600.0f, 90.0f});
    build::Label(title, "", 60.0f, palette::kOnButton, true).wrap = false;
    s.title = &title;
    s.closeButton = &menu_parts::CloseButton(scene, card, "SettingsMenuCloseButton", pictures,
                                             &gamecontroller::CloseSettings, controller);

    // Sound and music show their setting; sound switches by its switch, music only shows (this
    // edition plays no music), so its switch is a faded picture and takes no press.
    const Row sound = MakeRow(scene, card, "SettingsMenuSoundRow", "SettingsMenu2SoundText", 0, pictures.rowPlate,
                              pictures.soundIcon);
    s.soundText = sound.text;
    const Row music = MakeRow(scene, card, "SettingsMenuMusicRow", "SettingsMenu2MusicText", 1, pictures.rowPlate,
                              pictures.musicIcon);
    s.musicText = music.text;
    GameObject& soundSwitch =
        build::Element(scene, *sound.row, "SwitchSound2Button", kRight, {-100.0f, 6.0f}, {150.0f, 84.0f});
    menu_parts::Button(soundSwitch, pictures.toggleOn, &gamecontroller::SwitchedSound, controller);
    s.soundSwitch = &soundSwitch;
    GameObject& musicSwitch =
        build::Element(scene, *music.row, "SwitchMusic2Button", kRight, {-100.0f, 6.0f}, {150.0f, 84.0f});
    build::Image(musicSwitch, pictures.toggleOn, Color::White().WithAlpha(0.55f));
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

    GameObject& version =
        build::Element(scene, card, "SettingsMenu2VersionText", {0.5f, 0.0f}, {0.0f, 96.0f}, {600.0f, 50.0f});
    build::Label(version, "", 30.0f, palette::kFaint, false).wrap = false;
    s.versionText = &version;
    return s;
}

}  // namespace wordfill
