#pragma once

#include <vector>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "scene/BoardTemplates.h"
#include "scene/GameAnimations.h"
#include "scene/LevelCompletedMenu.h"
#include "scene/MenuDirectors.h"
#include "scene/MenuScreens.h"
#include "scene/ServiceOverlays.h"
#include "scene/StartScreen.h"
#include "scene/TopBar.h"

namespace wordfill {

class KeyboardPlay;
class ScreenReaderMirror;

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
    KeyboardPlay* keyboard = nullptr;  // keyboard play and its focus looks
    ScreenReaderMirror* reader = nullptr;  // what a screen reader is told, and its presses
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
    ServiceObjects services;
    // Every sound clip of the game, in the order the start needs them (see GameSounds).
    std::vector<AudioClipPtr> sounds;
};

// Builds every object, picture, sound, animation and particle effect of the game into `scene`
// and wires every scene reference of the controller and its companions. Call it before the scene
// wakes; the layout of the screen class is applied when the start screen comes up.
GameSceneObjects BuildGameScene(Scene& scene);

// Lays the scene out for the current screen: the scene's own values first, then the screen class's
// layout step of the controller, the menu cards fitted to the height and the screen-wide effects
// placed in the view. The controller runs its layout step once as the start screen comes up; a
// "SceneLayoutKeeper" runs this again when the screen size changes later (a resized window).
void LayoutGameScene(const GameSceneObjects& objects);

class SceneLayoutKeeper : public Cloneable<SceneLayoutKeeper, Behaviour> {
public:
    GameSceneObjects objects;
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace wordfill
