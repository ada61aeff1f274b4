#pragma once

#include <vector>

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "scene/BoardTemplates.h"
#include "scene/GameAnimations.h"
#include "scene/LevelCompletedMenu.h"
#include "scene/MenuDirectors.h"
#include "scene/MenuScreens.h"
#include "scene/StartScreen.h"
#include "scene/TopBar.h"

namespace wordfill {

class AnalyticsManager;
class AssetProvider;
class AudioSource;
class FingerGuide;
class ObjectPool;
class OrthographicCamera;
class Scene;
class SpriteRenderer;
class gamecontroller;

// The game's scene as BuildGameScene made it. Roots, in order: "Background" (the full-screen
// sprite), "TilesHolder" (parent of every board object), "FingerAndTile", "FireFliesParticles",
// "MenuParticles", "GameController" (gamecontroller, AssetProvider, AudioSource, ObjectPool,
// AnalyticsManager and the main OrthographicCamera), "Directors" (one Timeline per animation
// sequence), "StartScreenParent" (the start screen's canvas), "UICanvas" ("GameOverMenu", "GameUI",
// "CheatLabel"), "SubMenus" (the menus' canvas, see MenuScreens.h) and the hidden "Templates".
struct GameSceneObjects {
    gamecontroller* controller = nullptr;
    ObjectPool* pool = nullptr;
    AnalyticsManager* analytics = nullptr;
    AssetProvider* assets = nullptr;
    AudioSource* audio = nullptr;
    OrthographicCamera* camera = nullptr;
    GameObject* background = nullptr;
    SpriteRenderer* backgroundSprite = nullptr;
    GameObject* tilesHolder = nullptr;
    GameObject* uiCanvas = nullptr;
    GameObject* cheatLabel = nullptr;
    GameObject* fingerAndTile = nullptr;
    FingerGuide* fingerGuide = nullptr;
    BoardTemplates templates;
    StartScreenObjects startScreen;
    TopBarObjects topBar;
    LevelCompletedMenuObjects levelCompleted;
    Directors directors;
    SubMenusObjects subMenus;
    MenuDirectors menuDirectors;
    // Every sound clip of the game, in the order the start needs them (see GameSounds).
    std::vector<AudioClipPtr> sounds;
};

// Builds every object, picture, sound, animation and particle effect of the game into `scene`
// and wires every scene reference of the controller and its companions. Call it before the scene
// wakes, with the screen size already set: it frames the board for that size at the end.
GameSceneObjects BuildGameScene(Scene& scene);

// Frames the board for the scene's current screen size: the camera's size and height (see
// FrameBoard), the background covering the view, the point the star coins fly to (the top bar's
// coin icon) and the places of the screen-wide particle effects. Call it again after a later
// Scene::SetScreenSize.
void FrameGameScene(const GameSceneObjects& objects);

}  // namespace wordfill
