#include "scene/StartScreen.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "progress/Edition.h"
#include "scene/GamePictures.h"
#include "scene/ParticleEffects.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"

namespace wordfill {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
// Has to stay between the UI canvas's usual order of 2 and the sub menus' 40, so that menus open
// above the start screen.
constexpr int kStartCanvasOrder = 10;
}  // namespace

// Writes fixed positions rather than offsets, so repeated calls do not add up. A missing object or
// RectTransform is skipped, and scale is left alone.
void ResetStartScreenLogos(const StartScreenObjects& start) {
    if (auto* logo = start.appNameLogo ? start.appNameLogo->GetComponent<RectTransform>() : nullptr) {
        logo->anchoredPosition = kLogoPosition;
    }
    if (auto* ribbon = start.appNameLogoMiddle ? start.appNameLogoMiddle->GetComponent<RectTransform>() : nullptr) {
        ribbon->anchoredPosition = kLogoMiddlePosition;
    }
}

StartScreenObjects BuildStartScreen(Scene& scene, const GamePictures& pictures, gamecontroller& controller) {
    StartScreenObjects start;

    GameObject& fireFlies = scene.CreateObject("FireFliesParticles");
    start.fireFlies = &fireFlies.AddComponent<ParticleSystem>();
    effects::FireFlies(*start.fireFlies, 2.5f);

    GameObject& parent = build::ScreenCanvas(scene, "StartScreenParent", kStartCanvasOrder);
    start.parent = &parent;

    GameObject& menu = build::Stretch(scene, parent, "StartMenu");
    menu.AddComponent<CanvasGroup>();
    start.startMenu = &menu;

    // The emblem and the ribbon sit around the upper middle of the screen, the button below.
    GameObject& logoDrop = build::Stretch(scene, menu, "LogoDrop");
    start.logoDrop = &logoDrop;
    // Both hang by their upper edges from the top of the screen, below the coin counter; the
    // screen class moves them down on longer screens. The ribbon crosses the emblem's lower half.
    GameObject& logo = build::Element(scene, logoDrop, "AppNameLogo", kTopCentre, {}, {440.0f, 440.0f}, kTopCentre);
    build::Image(logo, pictures.logoEmblem).preserveAspect = true;
    start.appNameLogo = &logo;

    // The ribbon pops in by its own scale.
    GameObject& ribbon =
        build::Element(scene, menu, "AppNameLogoMiddle", kTopCentre, {}, {800.0f, 190.0f}, kTopCentre);
    build::Image(ribbon, pictures.logoRibbon).preserveAspect = true;
    start.appNameLogoMiddle = &ribbon;
    start.nameRibbonPop = &ribbon;
    ResetStartScreenLogos(start);
    GameObject& title =
        build::Element(scene, ribbon, "AppNameText", kCentre, {0.0f, 16.0f}, {640.0f, 110.0f});
    // The game's name is the edition's, in its language.
    build::Label(title, std::string(ThisEdition().gameTitle), 80.0f, palette::kOnButton, true).wrap = false;
    start.appNameText = &title;

    GameObject& buttonPop =
        build::Element(scene, menu, "PlayButtonPop", kCentre, {0.0f, -380.0f}, {560.0f, 180.0f});
    start.playButtonPop = &buttonPop;
    GameObject& button = build::Stretch(scene, buttonPop, "StartButton");
    build::Image(button, pictures.playButton, Color::White(), true);
    button.AddComponent<UIButton>([&controller] { controller.PressedPlayButtonInStartMenu(); });
    start.startButton = &button;
    GameObject& buttonText =
        build::Element(scene, button, "StartButtonText", kCentre, {0.0f, 8.0f}, {480.0f, 120.0f});
    build::Label(buttonText, "", 78.0f, palette::kOnButton, true).wrap = false;
    start.startButtonText = &buttonText;

    GameObject& credits =
        build::Element(scene, menu, "QuillmoorLabel", {0.5f, 0.0f}, {0.0f, 120.0f}, {900.0f, 110.0f});
    build::Label(credits, "", 30.0f, palette::kFaint, false);
    start.quillmoorLabel = &credits;
    return start;
}

}  // namespace wordfill
