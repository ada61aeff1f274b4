#pragma once

#include "engine/GameObject.h"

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

// The game's name as the start screen shows it.
constexpr const char* kGameTitle = "СЛОВОБУКВА";

StartScreenObjects BuildStartScreen(Scene& scene, const GamePictures& pictures, gamecontroller& controller);

}  // namespace wordfill
