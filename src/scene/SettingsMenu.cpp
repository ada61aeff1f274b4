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
constexpr float kRowTextLeft = 148.0f;
// Where the caption of a row with nothing at its right end may reach (sheet units from the row's
// left end, inside its rounded end).
constexpr float kRowTextRightEnd = 740.0f;
constexpr float kCardHeight = 1300.0f;  // five rows
// The last row (accessibility, with the social pages where the build has them) makes the card
// this much taller, and the version line sits closer to the edge: the card then still fits the
// short phone at full size, so its rows keep their size.
constexpr float kLastRowGrowth = 136.0f;
constexpr float kVersionYUnderLastRow = 64.0f;  // above the card's lower edge

// The accessibility row comes last, under the rewards row.
constexpr int kAccessibilityRow = 5;

menu_parts::Row MakeRow(Scene& scene, GameObject& card, const std::string& name, const std::string& textName,
                        int index, const PicturePtr& plate, const PicturePtr& icon) {
    return menu_parts::MakeRow(scene, card, name, textName, kFirstRowY - kRowStep * float(index), plate,
                               icon);
}

}  // namespace

namespace menu_parts {

Row MakeRow(Scene& scene, GameObject& card, const std::string& name, const std::string& textName, float y,
            const PicturePtr& plate, const PicturePtr& icon) {
    Row row;
    GameObject& element = build::Element(scene, card, name, kTop, {0.0f, y}, kRowSize);
    build::Image(element, plate, Color::White(), true);
    row.row = &element;
    GameObject& iconElement = build::Element(scene, element, name + "Icon", kLeft, {78.0f, 6.0f}, {96.0f, 96.0f});
    build::Image(iconElement, icon);
    GameObject& text = build::Element(scene, element, textName, kLeft, {kRowTextLeft, 6.0f}, {440.0f, 80.0f},
                                      {0.0f, 0.5f});
    build::Label(text, "", kRowFontSize, palette::kInk, true, TextAlignment::MiddleLeft).wrap = false;
    row.text = &text;
    return row;
}

void RowTextReaches(const Row& row, float right) {
    if (auto* rect = row.text ? row.text->GetComponent<RectTransform>() : nullptr) {
        rect->sizeDelta.x = (right - kRowTextLeft) * build::kSheetToCanvas;
    }
}

GameObject& RowSwitch(Scene& scene, GameObject& row, const char* name, const MenuPictures& pictures,
                      void (gamecontroller::*operation)(), gamecontroller& controller) {
    GameObject& toggle = build::Element(scene, row, name, kRight, {-115.0f, 0.0f}, kSwitchPress);
    Button(toggle, pictures.toggleOn, operation, controller);
    toggle.GetComponent<UIImage>()->preserveAspect = true;
    return toggle;
}

}  // namespace menu_parts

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
    const menu_parts::Row sound = MakeRow(scene, card, "SettingsMenuSoundRow", "SettingsMenu2SoundText", 0,
                                          pictures.rowPlate, pictures.soundIcon);
    s.soundText = sound.text;
    const menu_parts::Row music = MakeRow(scene, card, "SettingsMenuMusicRow", "SettingsMenu2MusicText", 1,
                                          pictures.rowPlate, pictures.musicIcon);
    s.musicText = music.text;
    // Each switch takes presses over the row's height; its toggle picture keeps its own shape.
    s.soundSwitch = &menu_parts::RowSwitch(scene, *sound.row, "SwitchSound2Button", pictures,
                                           &gamecontroller::SwitchedSound, controller);
    s.musicSwitch = &menu_parts::RowSwitch(scene, *music.row, "SwitchMusic2Button", pictures,
                                           &gamecontroller::SwitchedMusic, controller);

    const menu_parts::Row howTo =
        MakeRow(scene, card, "SettingsMenuHowToPlayButton", "SettingsMenu2HowToPlayText", 2,
                pictures.rowButton, pictures.howToPlayIcon);
    menu_parts::Bind(*howTo.row, &gamecontroller::OpenTutorialFromSettingsMenu, controller);
    menu_parts::RowTextReaches(howTo, kRowTextRightEnd);
    s.howToPlayButton = howTo.row;
    s.howToPlayText = howTo.text;
    const menu_parts::Row shop = MakeRow(scene, card, "SettingsMenuShopButton", "SettingsMenu2ShopText", 3,
                                         pictures.rowButton, pictures.shopIcon);
    menu_parts::Bind(*shop.row, &gamecontroller::OpenShopFromSettings, controller);
    menu_parts::RowTextReaches(shop, kRowTextRightEnd);
    s.shopButton = shop.row;
    s.shopText = shop.text;
    const menu_parts::Row rewards =
        MakeRow(scene, card, "SettingsMenuRewardsButton", "SettingsMenu2RewardsText", 4, pictures.rowButton,
                pictures.rewardsIcon);
    menu_parts::Bind(*rewards.row, &gamecontroller::OpenRewardsFromSettings, controller);
    s.rewardsButton = rewards.row;
    s.rewardsText = rewards.text;
    // The latest medal earned, at the end of the rewards row (clear while none is earned).
    GameObject& latest =
        build::Element(scene, *rewards.row, "SettingsMenu2RewardImage", kRight, {-90.0f, 6.0f}, {96.0f, 116.0f});
    build::Image(latest, nullptr, Color::Clear()).preserveAspect = true;
    s.latestRewardImage = &latest;
    // The accessibility row is the last line. A build with social pages shares that line with
    // them: the row becomes a square button with the accessibility figure alone, so that the
    // card still fits the short phone at full size and every press area stays finger-sized.
    const bool facebook = pages.facebook;
    const bool twitter = pages.twitter;
    const bool social = facebook || twitter;
    const menu_parts::Row accessibility =
        MakeRow(scene, card, "SettingsMenuAccessibilityButton", "SettingsMenu2AccessibilityText",
                kAccessibilityRow, pictures.rowButton, pictures.accessibilityIcon);
    menu_parts::Bind(*accessibility.row, &gamecontroller::OpenAccessibilityFromSettings, controller);
    s.accessibilityButton = accessibility.row;
    s.accessibilityText = accessibility.text;
    const float lastRowY = kFirstRowY - kRowStep * float(kAccessibilityRow);
    if (social) {
        auto* rect = accessibility.row->GetComponent<RectTransform>();
        rect->sizeDelta.x = build::kSheetToCanvas * kRowSize.y;
        rect->anchoredPosition.x = build::kSheetToCanvas * (kRowSize.y - kRowSize.x) / 2.0f;
        if (GameObject* icon = accessibility.row->Find("SettingsMenuAccessibilityButtonIcon")) {
            icon->GetComponent<RectTransform>()->anchoredPosition.x =
                build::kSheetToCanvas * kRowSize.y / 2.0f;
        }
        accessibility.text->SetActive(false);
    }
    card.GetComponent<RectTransform>()->sizeDelta.y += build::kSheetToCanvas * kLastRowGrowth;

    GameObject& version = build::Element(scene, card, "SettingsMenu2VersionText", {0.5f, 0.0f},
                                         {0.0f, kVersionYUnderLastRow}, {600.0f, 50.0f});
    build::Label(version, "", 30.0f, palette::kFaint, false).wrap = false;
    s.versionText = &version;

    // The maker's social pages: one or two buttons right of the accessibility button, only in a
    // build that names a usable address for them.
    if (social) {
        const float gap = 12.0f;
        const float left = -kRowSize.x / 2.0f + kRowSize.y + gap;
        const float room = kRowSize.x / 2.0f - left;
        const float width = facebook && twitter ? (room - gap) / 2.0f : room;
        const Vec2 size{width, kRowSize.y};
        const auto button = [&](const char* name, const char* caption, int slot,
                                void (gamecontroller::*open)()) {
            const float x = left + width / 2.0f + float(slot) * (width + gap);
            GameObject& element = build::Element(scene, card, name, kTop, {x, lastRowY}, size);
            menu_parts::Button(element, pictures.rowButton, open, controller);
            GameObject& text = build::Element(scene, element, std::string(name) + "Text", kCentre,
                                              {0.0f, 6.0f}, {size.x - 40.0f, 80.0f});
            build::Label(text, caption, kRowFontSize, palette::kInk, true).wrap = false;
        };
        if (facebook) button("FaceBookButton", "Facebook", 0, &gamecontroller::OpenFaceBook);
        if (twitter) button("TwitterButton", "Twitter", facebook ? 1 : 0, &gamecontroller::OpenTwitter);
    }
    return s;
}

}  // namespace wordfill
