#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "scene/MenuPictures.h"
#include "scene/HowToPlayPages.h"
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

    // As tall as the settings card and wider, with the same picture, so that opened over the
    // settings menu it covers that card entirely (both are fitted to the screen by height).
    GameObject& card =
        build::Element(scene, *frame.motion, "TutorialMenuCard", kCentre, {0.0f, 0.0f}, {1040.0f, 1300.0f});
    build::Image(card, pictures.panel, Color::White(), true);
    t.card = &card;
    GameObject& title = menu_parts::Title(scene, card, "TutorialMenuTitle");
    t.title = &title;
    t.closeButton = &menu_parts::CloseButton(scene, card, "TutorialMenuCloseButton", pictures,
                                             &gamecontroller::CloseHowToPlay, controller);

    // The first page's text is the description label; the pages hold it and four more.
    GameObject& description =
        build::Element(scene, card, "TutorialMenuDescription", kTop, {0.0f, -790.0f}, {940.0f, 440.0f});
    auto& text = build::Label(description, "", 44.0f, palette::kInk, false);
    text.lineSpacing = 1.1f;
    t.description = &description;
    t.pages = &BuildHowToPlayPages(scene, card, description, pictures);
    return t;
}

}  // namespace wordfill
