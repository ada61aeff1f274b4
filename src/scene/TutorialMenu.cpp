/*
 * Builds the how-to-play window from the shared menu parts. The frame comes first, the card goes
 * into its motion object, and the title, close button, icon and description go into the card. The
 * returned struct points to these pieces, except the icon, which is reachable only through the
 * card.
 */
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
// Anchors are fractions of the parent with y counted upwards, so from this one a negative offset
// leads down into the card.
constexpr Vec2 kTop{0.5f, 1.0f};
}  // namespace

TutorialMenuObjects BuildTutorialMenu(Scene& scene, GameObject& parent, const MenuPictures& pictures,
                                      gamecontroller& controller) {
    TutorialMenuObjects t;
    const menu_parts::Frame frame =
        menu_parts::MenuFrame(scene, parent, "TutorialMenu", "TutorialMenuDim", "TutorialMenuMotion");
    t.menu = frame.root;
    t.dim = frame.dim;
    t.motion = frame.motion;

    GameObject& card =
        build::Element(scene, *frame.motion, "TutorialMenuCard", kCentre, {0.0f, 0.0f}, {980.0f, 1000.0f});
    build::Image(card, pictures.smallPanel, Color::White(), true);
    t.card = &card;
    GameObject& title = menu_parts::Title(scene, card, "TutorialMenuTitle");
    t.title = &title;
    t.closeButton = &menu_parts::CloseButton(scene, card, "TutorialMenuCloseButton", pictures,
                                             &gamecontroller::CloseHowToPlay, controller);

    GameObject& icon = build::Element(scene, card, "TutorialMenuIcon", kTop, {0.0f, -270.0f}, {120.0f, 120.0f});
    build::Image(icon, pictures.howToPlayIcon);
    GameObject& description =
        build::Element(scene, card, "TutorialMenuDescription", kTop, {0.0f, -610.0f}, {760.0f, 500.0f});
    // The text starts empty; whoever fills it reaches the label through the description pointer.
    auto& text = build::Label(description, "", 40.0f, palette::kInk, false);
    text.lineSpacing = 1.1f;
    t.description = &description;
    return t;
}

}  // namespace wordfill
