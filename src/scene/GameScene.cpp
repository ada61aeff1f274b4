#include "scene/GameScene.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/OrthographicCamera.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "engine/Timeline.h"
#include "engine/UILabel.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/gamecontroller.h"
#include "progress/AssetProvider.h"
#include "services/AnalyticsManager.h"
#include "scene/Backgrounds.h"
#include "scene/CameraFraming.h"
#include "scene/FingerGuide.h"
#include "scene/GamePictures.h"
#include "scene/GameSounds.h"
#include "scene/MedalPictures.h"
#include "scene/MenuDirectors.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"

namespace wordfill {

namespace {

constexpr int kBackgroundOrder = -100;
constexpr int kUICanvasOrder = 2;
constexpr int kFingerOrder = 30;
// The camera sits in front of everything; z only orders.
constexpr float kCameraZ = -10.0f;

GameObject& BuildFingerHint(Scene& scene, const GamePictures& pictures, gamecontroller& controller,
                            FingerGuide*& guideOut) {
    GameObject& finger = scene.CreateObject("FingerAndTile");
    GameObject& progress = scene.CreateObject("Progress", &finger);
    GameObject& ghost =
        build::Sprite(scene, &finger, "Ghost", {0.0f, 0.0f, -5.0f}, pictures.playableTile, kFingerOrder);
    ghost.GetComponent<SpriteRenderer>()->color.a = 0.0f;
    GameObject& ghostLetter = scene.CreateObject("GhostLetter", &ghost);
    ghostLetter.localPosition = {0.0f, 0.02f, 0.0f};
    auto& letter = ghostLetter.AddComponent<TextComponent>("", kTileLetterSize);
    letter.bold = true;
    letter.color = palette::kTileLetter.WithAlpha(0.0f);
    letter.sortingOrder = kFingerOrder + 1;
    GameObject& hand =
        build::Sprite(scene, &finger, "Hand", {0.0f, 0.0f, -6.0f}, pictures.fingerHand, kFingerOrder + 2);
    hand.GetComponent<SpriteRenderer>()->color.a = 0.0f;

    finger.AddComponent<Animator>(FingerAnimator());
    auto& guide = finger.AddComponent<FingerGuide>();
    guide.controller = &controller;
    guide.progress = &progress;
    guide.ghost = &ghost;
    guide.hand = &hand;
    guideOut = &guide;
    finger.SetActive(false);
    return finger;
}

GameObject& BuildUICanvas(Scene& scene) {
    GameObject& canvasObject = scene.CreateObject("UICanvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = kUICanvasOrder;
    canvasObject.AddComponent<Animator>(UICanvasAnimator());
    return canvasObject;
}

void WireAssets(AssetProvider& assets, const GamePictures& pictures) {
    assets.Backgrounds = MakeBackgroundPictures();
    // One emblem and one banner serve every edition: the words are labels, not pictures.
    assets.Logo_EN = assets.Logo_GREEK = assets.Logo_RUSSIAN = pictures.logoEmblem;
    assets.Logo_Middle_EN = assets.Logo_middle_GREEK = assets.Logo_Middle_RUSSIAN = pictures.logoRibbon;
    assets.CompletedBanner_EN = assets.CompletedBanner_GREEK = assets.CompletedBanner_RUSSIAN =
        pictures.completedBanner;
    assets.Shop_EN = assets.Shop_GREEK = pictures.shopPlus;
    assets.Settings_EN = assets.Settings_GREEK = pictures.settingsGear;
}

void WireSounds(gamecontroller& c, const GameSounds& s) {
    c.StartMenuAudio = s.StartMenuAudio;
    c.LevelStartAudio = s.LevelStartAudio;
    c.PlaceTileClips = s.PlaceTileClips;
    c.BackToPrepare = s.BackToPrepare;
    c.cantDo = s.cantDo;
    c.wordCompleted = s.wordCompleted;
    c.CoinsCollected = s.CoinsCollected;
    c.completedWordAudio = s.completedWordAudio;
    c.MedalEarnedClip = s.MedalEarnedClip;
    c.StartNextButtonClip = s.StartNextButtonClip;
    c.starsEndedAudio = s.starsEndedAudio;
    c.UseHintClip = s.UseHintClip;
    c.buttonCloseAudio = s.buttonCloseAudio;
}

void WirePool(ObjectPool& pool, const BoardTemplates& t) {
    pool.PlayableTileTemplate = t.playableTile;
    pool.EmptyTileTemplate = t.emptyTile;
    pool.PlacedTileTemplate = t.placedTile;
    pool.HintTileTemplate = t.hintTile;
    pool.StarTemplate = t.star;
    pool.CoinTemplate = t.coin;
    pool.ParticlesMultiplierEndTemplate = t.particlesMultiplierEnd;
    pool.LanguageCellTemplate = t.languageCell;
}

void WireLevelCompleted(gamecontroller& c, const LevelCompletedMenuObjects& m, const GamePictures& pictures,
                        const MedalPictures& medals) {
    c.GameOverMenu = m.menu;
    c.GameOverMenuBackground = m.background;
    c.GameOverLevelText = m.levelText;
    c.GameOverCheckMarkIconImage = m.checkMark;
    c.Price1Sprite = pictures.checkMarkRound;
    c.Price2Sprite = pictures.checkMarkBurst;
    c.GameOverNextButton = m.nextButton;
    c.MedalTitle = m.medalTitle;
    c.MedalName = m.medalName;
    c.RewardImage = m.rewardImage;
    c.CoinsRewardImage = m.coinsRewardImage;
    c.CoinsRewardsAmountText = m.coinsRewardsAmountText;
    c.RewardSprites = medals.large;
    c.SmallRewardSprites = medals.small;
    c.EmptyReward = medals.empty;
    c.LevelCompletedParticleParent = m.levelCompletedParticleParent;
    c.LevelCompletedParticle = m.levelCompletedParticle;
    c.CoinsParticleParent = m.coinsParticleParent;
    c.CoinsParticle = m.coinsParticle;
    c.GameOverText = m.gameOverText;
    c.GameOverNextButtonText = m.nextButtonText;
    c.GameOverCompletedText = m.completedBanner;
    c.GameOverCompletedCaption = m.completedCaption;
}

void WireMenus(gamecontroller& c, const SubMenusObjects& m, const MenuPictures& pictures, const MenuDirectors& d) {
    c.SwitchSound2Button = m.settings.soundSwitch;
    c.SwitchMusic2Button = m.settings.musicSwitch;
    c.ToggleOn = pictures.toggleOn;
    c.ToggleOff = pictures.toggleOff;
    c.SubMenus = m.canvas;
    c.MenuBackground = m.menuBackground;
    c.SettingsMenu2 = m.settings.menu;
    c.SettingsMenu2Title = m.settings.title;
    c.SettingsMenu2SoundText = m.settings.soundText;
    c.SettingsMenu2MusicText = m.settings.musicText;
    c.SettingsMenu2HowToPlayText = m.settings.howToPlayText;
    c.SettingsMenu2ShopText = m.settings.shopText;
    c.SettingsMenu2RewardsText = m.settings.rewardsText;
    c.SettingsMenu2VersionText = m.settings.versionText;
    c.SettingsMenu2RewardImage = m.settings.latestRewardImage;
    c.RewardsMenu = m.rewards.menu;
    c.RewardsMenuTitle = m.rewards.title;
    c.RewardMenuImages = m.rewards.rewardMenuImages;
    c.TutorialMenu = m.tutorial.menu;
    c.TutorialMenuTitle = m.tutorial.title;
    c.TutorialMenuDescription = m.tutorial.description;
    c.ShopMenu = m.shop.menu;
    c.ShopMenuTitle = m.shop.title;
    c.PriceOneHint = m.shop.priceOneHint;
    c.VideoRewardAmountText = m.shop.videoRewardAmountText;
    c.ShopVideoButton = m.shop.videoButton;
    c.ShowVideoText = m.shop.videoText;
    c.ShowVideoCoinsText = m.shop.videoCoinsText;
    c.ShopVideoButtonAndroid = m.shop.videoButtonAndroid;
    c.ShowVideoTextAndroid = m.shop.videoTextAndroid;
    c.ShowVideoCoinsTextAndroid = m.shop.videoCoinsTextAndroid;

    c.SettingsMenuInDirector = d.settingsMenuIn;
    c.SettingsMenuOutDirector = d.settingsMenuOut;
    c.ShopMenuInDirector = d.shopMenuIn;
    c.ShopMenuOutDirector = d.shopMenuOut;
    c.ShopMenuFromStartInDirector = d.shopMenuFromStartIn;
    c.ShopMenuFromStartOutDirector = d.shopMenuFromStartOut;
    c.ShopMenuFromSettingsInDirector = d.shopMenuFromSettingsIn;
    c.ShopMenuFromSettingsOutDirector = d.shopMenuFromSettingsOut;
    c.HowToPlayFromSettingsInDirector = d.howToPlayFromSettingsIn;
    c.HowToPlayFromSettingsOutDirector = d.howToPlayFromSettingsOut;
    c.RewardsFromSettingsInDirector = d.rewardsFromSettingsIn;
    c.RewardsFromSettingsOutDirector = d.rewardsFromSettingsOut;
    c.ShopMenuFromGameOverInDirector = d.shopMenuFromGameOverIn;
    c.ShopMenuFromGameOverOutDirector = d.shopMenuFromGameOverOut;
}

void WireDirectors(gamecontroller& c, const Directors& d) {
    c.StartDirector = d.start;
    c.StartOutDirector = d.startOut;
    c.GameInDirector = d.gameIn;
    c.LevelTextDirector = d.levelText;
    c.GameOverInDirector = d.gameOverIn;
    c.GameOverInRewardDirector = d.gameOverInReward;
    c.GameOverOutDirector = d.gameOverOut;
}

}  // namespace

GameSceneObjects BuildGameScene(Scene& scene) {
    GameSceneObjects o;
    const GamePictures pictures = MakeGamePictures();
    const MedalPictures medals = MakeMedalPictures();

    GameObject& background = scene.CreateObject("Background");
    o.backgroundSprite = &background.AddComponent<SpriteRenderer>(nullptr, kBackgroundOrder);
    o.background = &background;

    GameObject& tilesHolder = scene.CreateObject("TilesHolder");
    o.tilesHolder = &tilesHolder;

    // The controller comes first among the game's objects so that its companions are found when
    // it wakes; the scene objects it points at are all made below, before the scene wakes.
    GameObject& controllerObject = scene.CreateObject("GameController");
    controllerObject.localPosition = {0.0f, 0.0f, kCameraZ};
    gamecontroller& controller = controllerObject.AddComponent<gamecontroller>();
    o.controller = &controller;
    o.assets = &controllerObject.AddComponent<AssetProvider>();
    o.audio = &controllerObject.AddComponent<AudioSource>();
    o.pool = &controllerObject.AddComponent<ObjectPool>();
    o.analytics = &controllerObject.AddComponent<AnalyticsManager>();
    o.camera = &controllerObject.AddComponent<OrthographicCamera>();
    o.camera->backgroundColor = {0.93f, 0.95f, 0.99f, 1.0f};

    o.fingerAndTile = &BuildFingerHint(scene, pictures, controller, o.fingerGuide);

    o.startScreen = BuildStartScreen(scene, pictures, controller);

    GameObject& uiCanvas = BuildUICanvas(scene);
    o.uiCanvas = &uiCanvas;
    o.levelCompleted = BuildLevelCompletedMenu(scene, uiCanvas, pictures, medals, controller);
    o.topBar = BuildTopBar(scene, uiCanvas, pictures, controller);
    GameObject& cheat =
        build::Element(scene, uiCanvas, "CheatLabel", {0.5f, 0.0f}, {0.0f, 36.0f}, {1000.0f, 56.0f});
    build::Label(cheat, "", 26.0f, palette::kFaint, false);
    cheat.SetActive(false);
    o.cheatLabel = &cheat;

    DirectorTargets targets;
    targets.startMenu = o.startScreen.startMenu;
    targets.logoDrop = o.startScreen.logoDrop;
    targets.nameRibbonPop = o.startScreen.nameRibbonPop;
    targets.playButtonPop = o.startScreen.playButtonPop;
    targets.fireFlies = &o.startScreen.fireFlies->gameObject();
    targets.tilesHolder = &tilesHolder;
    targets.levelsText = o.topBar.levelsText;
    targets.gameOverDim = o.levelCompleted.dim;
    targets.gameOverBackground = o.levelCompleted.background;
    targets.bannerPop = o.levelCompleted.bannerPop;
    targets.checkMark = o.levelCompleted.checkMark;
    targets.nextButton = o.levelCompleted.nextButton;
    targets.medalTitle = o.levelCompleted.medalTitle;
    targets.medalName = o.levelCompleted.medalName;
    targets.rewardImage = o.levelCompleted.rewardImage;
    targets.coinsRewardImage = o.levelCompleted.coinsRewardImage;
    targets.coinsRewardsAmountText = o.levelCompleted.coinsRewardsAmountText;
    GameObject& directors = scene.CreateObject("Directors");
    o.directors = BuildDirectors(scene, directors, targets);

    const MenuPictures menuPictures = MakeMenuPictures();
    o.subMenus = BuildSubMenus(scene, pictures, menuPictures, medals, controller);
    o.menuDirectors = BuildMenuDirectors(scene, directors, o.subMenus);

    o.templates = BuildBoardTemplates(scene, pictures);

    WireAssets(*o.assets, pictures);
    o.backgroundSprite->picture = o.assets->Backgrounds.front();
    WirePool(*o.pool, o.templates);
    const GameSounds sounds = MakeGameSounds();
    WireSounds(controller, sounds);
    o.sounds = sounds.InFirstUseOrder();
    WireLevelCompleted(controller, o.levelCompleted, pictures, medals);
    WireDirectors(controller, o.directors);
    WireMenus(controller, o.subMenus, menuPictures, o.menuDirectors);

    controller.assetProvider = o.assets;
    controller.audioSource = o.audio;
    controller.objectPool = o.pool;
    controller.UICanvas = &uiCanvas;
    controller.StartMenu = o.startScreen.startMenu;
    controller.StartScreenParent = o.startScreen.parent;
    controller.StartButton = o.startScreen.startButton;
    controller.StartButtonText = o.startScreen.startButtonText;
    controller.QuillmoorLabel = o.startScreen.quillmoorLabel;
    controller.AppNameLogo = o.startScreen.appNameLogo;
    controller.AppNameLogoMiddle = o.startScreen.appNameLogoMiddle;
    controller.GameUIRectTransfom = o.topBar.gameUI;
    controller.TilesHolder = &tilesHolder;
    controller.CheatLabel = &cheat;
    controller.LevelsText = o.topBar.levelsText;
    controller.CoinsText = o.topBar.coinsText;
    controller.HintsValueText = o.topBar.hintsValueText;
    controller.FireFliesParticles = o.startScreen.fireFlies;
    controller.FingerAndTile = o.fingerAndTile;
    controller.FingerAndTileAnimator = o.fingerAndTile->GetComponent<Animator>();
    controller.Background = &background;
    controller.LampAnimator = o.topBar.lampAnimator;
    controller.CoinTemplate = o.templates.coin;
    controller.ShopIconImage = o.topBar.shopIconImage;
    FrameGameScene(o);
    return o;
}

void FrameGameScene(const GameSceneObjects& o) {
    if (o.camera == nullptr || o.topBar.topBar == nullptr) return;
    Scene& scene = o.camera->scene();
    const int width = scene.ScreenWidth();
    const int height = scene.ScreenHeight();
    const Rect bar = ScreenRectOf(*o.topBar.topBar);
    const CameraFraming framing = FrameBoard(width, height, bar.YMax());
    o.camera->orthographicSize = framing.orthographicSize;
    FitMenuCards(o.subMenus, width, height);
    GameObject& eye = o.camera->gameObject();
    eye.localPosition = {0.0f, framing.centerY, eye.localPosition.z};
    const Rect view = o.camera->VisibleWorldRect();

    // The background covers the view whatever its aspect, cropping the longer side evenly.
    if (o.backgroundSprite != nullptr && o.background != nullptr) {
        const float cover =
            std::max(view.width / background_art::kWidth, view.height / background_art::kHeight) * 1.02f;
        o.backgroundSprite->size = Vec2{background_art::kWidth * cover, background_art::kHeight * cover};
        o.background->localPosition = {0.0f, framing.centerY, o.background->localPosition.z};
    }

    if (o.controller != nullptr && o.topBar.coinsImage != nullptr) {
        if (const auto* icon = o.topBar.coinsImage->GetComponent<RectTransform>()) {
            const Vec3 target = icon->WorldPosition();
            o.controller->positionOfCoinsToFlyTo = {target.x, target.y, 0.0f};
        }
    }

    if (ParticleSystem* fireFlies = o.startScreen.fireFlies) {
        fireFlies->gameObject().localPosition = {0.0f, framing.centerY, -1.0f};
        fireFlies->shapeRadius = view.width * 0.45f;
    }
    if (GameObject* confetti = o.levelCompleted.levelCompletedParticleParent) {
        confetti->localPosition = {0.0f, view.YMax() + 0.3f, -1.0f};
        for (auto* particles : confetti->GetComponentsInChildren<ParticleSystem>(true)) {
            particles->shapeRadius = view.width * 0.5f;
        }
    }
    if (GameObject* glints = o.levelCompleted.coinsParticleParent) {
        if (const auto* coin = o.levelCompleted.coinsRewardImage->GetComponent<RectTransform>()) {
            const Vec3 at = coin->WorldPosition();
            glints->localPosition = {at.x, at.y, -1.0f};
        }
    }
}

}  // namespace wordfill
