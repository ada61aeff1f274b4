#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace wordfill {

class ParticleSystem;
class Scene;
class gamecontroller;
struct GamePictures;

// The start screen: its own canvas "StartScreenParent" (hidden as a whole once play was pressed)
// with "StartMenu" (CanvasGroup) holding the emblem "AppNameLogo" (in the wrapper "LogoDrop"), the
// name ribbon "AppNameLogoMiddle" with the game's name "AppNameText" (in "NameRibbonPop"), the
// play button "StartButton" with "StartButtonText" (in "PlayButtonPop") and the credits
// "QuillmoorLabel"; and, in the world, the drifting "FireFliesParticles".
struct StartScreenObjects {
    GameObject* parent = nullptr;
    GameObject* startMenu = nullptr;
    GameObject* logoDrop = nullptr;
    GameObject* appNameLogo = nullptr;
    GameObject* nameRibbonPop = nullptr;
    GameObject* appNameLogoMiddle = nullptr;
    GameObject* appNameText = nullptr;
    GameObject* playButtonPop = nullptr;
    GameObject* startButton = nullptr;
    GameObject* startButtonText = nullptr;
    GameObject* quillmoorLabel = nullptr;
    ParticleSystem* fireFlies = nullptr;
};

StartScreenObjects BuildStartScreen(Scene& scene, const GamePictures& pictures, gamecontroller& controller);

// The scene's own places of the emblem and the ribbon (canvas units below the top edge), before a
// screen class moves them.
constexpr Vec2 kLogoPosition{0.0f, -200.0f};
constexpr Vec2 kLogoMiddlePosition{0.0f, -326.0f};
void ResetStartScreenLogos(const StartScreenObjects& start);

}  // namespace wordfill
