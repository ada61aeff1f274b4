#include <string>

#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "ui/TextSizing.h"

namespace wordfill {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
// The rows sit where the settings menu's first rows sit, on a card as wide as its card.
constexpr float kFirstRowY = -300.0f;
constexpr float kRowStep = 188.0f;
// Seven rows; the vibration row is the last, so that where it is hidden no gap is left.
constexpr float kCardHeight = kAccessibilityCardHeight;
static_assert(kCardHeight == 1000.0f + 3.0f * kRowStep);
// Every control at a row's end (a switch or a level button) is this wide and ends where the others
// end, and every caption may reach up to a little before it: the settings menu's wider switch left
// a caption of two words at a larger text size running under it.
constexpr Vec2 kControlPlace{-96.0f, 0.0f};
constexpr float kControlWidth = 160.0f;
constexpr float kCaptionReaches = 596.0f;

GameObject& PageSwitch(Scene& scene, const menu_parts::Row& row, const char* name,
                       const MenuPictures& pictures, void (gamecontroller::*operation)(),
                       gamecontroller& controller) {
    menu_parts::RowTextReaches(row, kCaptionReaches);
    // As tall as the row, for the finger; the picture keeps its aspect inside.
    GameObject& toggle =
        build::Element(scene, *row.row, name, {1.0f, 0.5f}, kControlPlace, {kControlWidth, 176.0f});
    menu_parts::Button(toggle, pictures.toggleOn, operation, controller);
    toggle.GetComponent<UIImage>()->preserveAspect = true;
    return toggle;
}
}  // namespace

AccessibilityMenuObjects BuildAccessibilityMenu(Scene& scene, GameObject& parent,
                                                const MenuPictures& pictures, gamecontroller& controller) {
    AccessibilityMenuObjects a;
    const menu_parts::Frame frame = menu_parts::MenuFrame(scene, parent, "AccessibilityMenu",
                                                          "AccessibilityMenuDim", "AccessibilityMenuMotion");
    a.menu = frame.root;
    a.dim = frame.dim;
    a.motion = frame.motion;

    GameObject& card = build::Element(scene, *frame.motion, "AccessibilityMenuCard", kCentre, {0.0f, 0.0f},
                                      {980.0f, kCardHeight});
    build::Image(card, pictures.smallPanel, Color::White(), true);
    a.card = &card;
    a.title = &menu_parts::Title(scene, card, "AccessibilityMenuTitle");
    a.closeButton = &menu_parts::CloseButton(scene, card, "AccessibilityMenuCloseButton", pictures,
                                             &gamecontroller::CloseAccessibility, controller);

    const menu_parts::Row tapToPlace =
        menu_parts::MakeRow(scene, card, "AccessibilityMenuTapToPlaceRow", "TapToPlaceText", kFirstRowY,
                            pictures.rowPlate, pictures.tapIcon);
    a.tapToPlaceText = tapToPlace.text;
    a.tapToPlaceSwitch = &PageSwitch(scene, tapToPlace, "TapToPlaceSwitch", pictures,
                                     &gamecontroller::SwitchedTapToPlace, controller);
    // The volume rows: a button at the row's end shows the level and steps it.
    const auto volumeRow = [&](const char* rowName, const char* textName, const char* buttonName, int index,
                               const PicturePtr& icon, void (gamecontroller::*press)(), GameObject*& text,
                               GameObject*& button) {
        const menu_parts::Row row = menu_parts::MakeRow(
            scene, card, rowName, textName, kFirstRowY - kRowStep * float(index), pictures.rowPlate, icon);
        // The caption may reach up to a little before the button.
        menu_parts::RowTextReaches(row, kCaptionReaches);
        text = row.text;
        GameObject& element =
            build::Element(scene, *row.row, buttonName, {1.0f, 0.5f}, kControlPlace, {kControlWidth, 150.0f});
        menu_parts::Button(element, pictures.rowButton, press, controller);
        GameObject& label = build::Element(scene, element, std::string(buttonName) + "Label", {0.5f, 0.5f},
                                           {0.0f, 6.0f}, {156.0f, 80.0f});
        build::Label(label, "100 %", 40.0f, palette::kInk, true).wrap = false;
        // The figure is as large as a row's caption already and its button leaves the caption the
        // row's width: at a larger text size the caption grows and the figure keeps its size, as
        // the coin badges do.
        label.AddComponent<KeepsTextSize>();
        button = &element;
    };
    volumeRow("AccessibilityMenuSoundVolumeRow", "SoundVolumeText", "SoundVolumeButton", 1,
              pictures.soundIcon, &gamecontroller::PressedSoundVolume, a.soundVolumeText,
              a.soundVolumeButton);
    volumeRow("AccessibilityMenuMusicVolumeRow", "MusicVolumeText", "MusicVolumeButton", 2,
              pictures.musicIcon, &gamecontroller::PressedMusicVolume, a.musicVolumeText,
              a.musicVolumeButton);
    // The larger-text row steps its size like the volume rows.
    volumeRow("AccessibilityMenuLargerTextRow", "LargerTextText", "LargerTextButton", 3,
              pictures.textSizeIcon, &gamecontroller::PressedLargerText, a.largerTextText,
              a.largerTextButton);
    // Cues beyond colour and calmer motion: plain switches.
    const auto switchRow = [&](const char* rowName, const char* textName, const char* switchName, int index,
                               const PicturePtr& icon, void (gamecontroller::*press)(), GameObject*& text,
                               GameObject*& toggle) {
        const menu_parts::Row row = menu_parts::MakeRow(
            scene, card, rowName, textName, kFirstRowY - kRowStep * float(index), pictures.rowPlate, icon);
        text = row.text;
        toggle = &PageSwitch(scene, row, switchName, pictures, press, controller);
    };
    switchRow("AccessibilityMenuShapeCuesRow", "ShapeCuesText", "ShapeCuesSwitch", 4, pictures.shapesIcon,
              &gamecontroller::SwitchedShapeCues, a.shapeCuesText, a.shapeCuesSwitch);
    switchRow("AccessibilityMenuCalmMotionRow", "CalmMotionText", "CalmMotionSwitch", 5, pictures.calmIcon,
              &gamecontroller::SwitchedCalmMotion, a.calmMotionText, a.calmMotionSwitch);
    // Haptics stay last, as they are hidden where the device cannot vibrate.
    const menu_parts::Row haptics =
        menu_parts::MakeRow(scene, card, "AccessibilityMenuHapticsRow", "HapticsText",
                            kFirstRowY - kRowStep * 6.0f, pictures.rowPlate, pictures.vibrationIcon);
    a.hapticsRow = haptics.row;
    a.hapticsText = haptics.text;
    a.hapticsSwitch =
        &PageSwitch(scene, haptics, "HapticsSwitch", pictures, &gamecontroller::SwitchedHaptics, controller);
    haptics.row->SetActive(false);
    return a;
}

}  // namespace wordfill
