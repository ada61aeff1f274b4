#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "gameplay/gamecontroller.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"

namespace wordfill {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
// The rows sit where the settings menu's first rows sit, on a card as wide as its card.
constexpr float kFirstRowY = -300.0f;
constexpr float kCardHeight = 1000.0f;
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
    a.tapToPlaceSwitch = &menu_parts::RowSwitch(scene, *tapToPlace.row, "TapToPlaceSwitch", pictures,
                                                &gamecontroller::SwitchedTapToPlace, controller);
    return a;
}

}  // namespace wordfill
