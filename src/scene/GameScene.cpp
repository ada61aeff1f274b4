/*
 * Creates the objects of the game's one scene, connects them by raw pointers and keeps them laid
 * out for the screen. BuildGameScene runs once: it makes the objects group by group, because later
 * builders take pointers from earlier ones, and then hands the results to the controller and its
 * companions through the Wire functions. Everything it made is gathered in a GameSceneObjects
 * value, which the layout functions read. Layout restores the scene's own values, lets the
 * controller adjust them, and then applies tablet sizes, card fitting and effect placement, in
 * that order. SceneLayoutKeeper holds a copy of the same value and repeats the layout when the
 * screen size changes.
 */
#include "scene/InactiveControlsLook.h"
#include "scene/StarBonusGuide.h"
#include "ui/ShowHideGameUI.h"
#include "scene/GameScene.h"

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
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/ScreenReaderMirror.h"
#include "gameplay/gamecontroller.h"
#include "platform/Platform.h"
#include "progress/AssetProvider.h"
#include "scene/Backgrounds.h"
#include "scene/FingerGuide.h"
#include "scene/GamePictures.h"
#include "scene/GameSounds.h"
#include "scene/KeyboardFocusLook.h"
#include "scene/LiftedTileLook.h"
#include "scene/MedalPictures.h"
#include "scene/MenuDirectors.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "scene/TabletLayout.h"
#include "scene/TopBar.h"
#include "services/AnalyticsManager.h"
#include "ui/MenuManager.h"
#include "ui/ScreenType.h"

namespace wordfill {

namespace {

// Far below the other orders defined here, so that later additions to the scene have plenty of
// room above the background.
constexpr int kBackgroundOrder = -100;
constexpr int kUICanvasOrder = 2;
// First of three consecutive orders used by the finger hint: the ghost tile takes 30, its letter
// 31 and the hand 32. Anything given 31 or 32 elsewhere would mix with the hint.
constexpr int kFingerOrder = 30;
// The camera sits in front of everything; z only orders.
constexpr float kCameraZ = -10.0f;
// The background is drawn large and shown at half size, so that the screen classes' larger
// scales (long phones, tablets) still cover their views: at the scene's scale it covers the view
// of a tablet as wide as an unfolded foldable (height 1.15 times the width) at the camera's size
// 4.6, and the long phones' views at their own sizes.
constexpr float kBackgroundScale = 0.5f;
constexpr float kSceneZoom = 5.0f;  // the camera's orthographic size before the screen class sets it
// In world units before scaling. At half scale the picture covers 8 by 10.3, which is enough for a
// view 10 high at a camera size of 5, and for one 9.2 high and 8 wide at 4.6.
constexpr Vec2 kBackgroundArtSize{16.0f, 20.6f};

// Declared ahead because BuildGameScene calls it, while its definition stands with the other
// layout helpers further down.
void ApplySceneLayoutValues(const GameSceneObjects& o);

// Builds the hint as one parent with a ghost tile, a letter on that tile and a hand, so the whole
// hint is shown or hidden through the parent. The parent is returned and the guide component comes
// back through guideOut; the controller is only stored by address, so it must already exist.
GameObject& BuildFingerHint(Scene& scene, const GamePictures& pictures, gamecontroller& controller,
                            FingerGuide*& guideOut) {
    GameObject& finger = scene.CreateObject("FingerAndTile");
    // A bare object with nothing to draw; the guide receives it by pointer alongside the ghost and
    // the hand.
    GameObject& progress = scene.CreateObject("Progress", &finger);
    GameObject& ghost =
        build::Sprite(scene, &finger, "Ghost", {0.0f, 0.0f, -5.0f}, pictures.playableTile, kFingerOrder);
    // The ghost, its letter and the hand all start at zero alpha, so switching the parent on shows
    // nothing until something raises their alpha.
    ghost.GetComponent<SpriteRenderer>()->color.a = 0.0f;
    GameObject& ghostLetter = scene.CreateObject("GhostLetter", &ghost);
    ghostLetter.localPosition = {0.0f, 0.02f, 0.0f};
    auto& letter = ghostLetter.AddComponent<TextComponent>("", kTileLetterSize);
    letter.bold = true;
    letter.color = palette::kTileLetter.WithAlpha(0.0f);
    letter.sortingOrder = kFingerOrder + 1;
    // Its z of -6 against the ghost's -5 puts the hand on the camera's side of the tile, in line
    // with its higher sorting order.
    GameObject& hand =
        build::Sprite(scene, &finger, "Hand", {0.0f, 0.0f, -6.0f}, pictures.fingerHand, kFingerOrder + 2);
    hand.GetComponent<SpriteRenderer>()->color.a = 0.0f;

    // The animator sits on the parent itself, not on a child, because BuildGameScene later fetches
    // it from there for the controller.
    finger.AddComponent<Animator>(FingerAnimator());
    auto& guide = finger.AddComponent<FingerGuide>();
    guide.controller = &controller;
    guide.progress = &progress;
    guide.ghost = &ghost;
    guide.hand = &hand;
    guideOut = &guide;
    // Switched off last, once the guide has all its references, so the hint stays out of sight
    // until it is activated.
    finger.SetActive(false);
    return finger;
}

GameObject& BuildUICanvas(Scene& scene) {
    GameObject& canvasObject = build::ScreenCanvas(scene, "UICanvas", kUICanvasOrder);
    canvasObject.AddComponent<Animator>(UICanvasAnimator());
    return canvasObject;
}

// Fills the provider's per-edition fields. Editions that look alike share one picture through
// chained assignment, so giving one of them its own art means splitting its chain.
void WireAssets(AssetProvider& assets, const GamePictures& pictures) {
    // This list must hold at least one picture: BuildGameScene takes its front element for the
    // background sprite straight afterwards.
    assets.Backgrounds = MakeBackgroundPictures();
    // The emblem's tiles carry letters of the edition's alphabet; the ribbons serve every edition,
    // their words are labels.
    assets.Logo_RUSSIAN = pictures.logoEmblem;
    assets.Logo_EN = assets.Logo_GREEK = pictures.logoEmblemLatin;
    assets.Logo_Middle_EN = assets.Logo_middle_GREEK = assets.Logo_Middle_RUSSIAN = pictures.logoRibbon;
    assets.CompletedBanner_EN = assets.CompletedBanner_GREEK = assets.CompletedBanner_RUSSIAN =
        pictures.completedBanner;
    assets.Shop_EN = assets.Shop_GREEK = pictures.shopPlus;
    assets.Settings_EN = assets.Settings_GREEK = pictures.settingsGear;
}

// Copies the clips field by field under the same names. The same GameSounds value also yields the
// ordered list in GameSceneObjects, so a new clip needs a line here and a place in
// InFirstUseOrder.
void WireSounds(gamecontroller& c, const GameSounds& s) {
    c.StartMenuAudio = s.StartMenuAudio;
    c.LevelStartAudio = s.LevelStartAudio;
    c.PlaceTileClips = s.PlaceTileClips;
    c.BackToPrepare = s.BackToPrepare;
    c.cantDo = s.cantDo;
    c.wrongWordAudio = s.wrongWordAudio;
    c.wordCompleted = s.wordCompleted;
    c.CoinsCollected = s.CoinsCollected;
    c.completedWordAudio = s.completedWordAudio;
    c.MedalEarnedClip = s.MedalEarnedClip;
    c.StartNextButtonClip = s.StartNextButtonClip;
    c.starsEndedAudio = s.starsEndedAudio;
    c.UseHintClip = s.UseHintClip;
    c.buttonCloseAudio = s.buttonCloseAudio;
    c.Music1 = s.Music1;
}

// Gives the pool its templates, not finished objects. They have to be built first, since the pool
// stores whatever pointers the BoardTemplates value holds at this moment.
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

// Draws on three sources: the menu's objects, the shared game pictures for the two check marks,
// and the medal pictures in large, small and empty form. The menu must be built before this runs,
// or the controller would receive null pointers.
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

// Connects the menus' objects, the switch pictures and the menu timelines to the controller. It
// only copies references, so both BuildSubMenus and BuildMenuDirectors must have run before it.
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
    c.RewardMenuNames = m.rewards.rewardMenuNames;
    c.RewardMenuLevels = m.rewards.rewardMenuLevels;
    c.RewardMenuMarks = m.rewards.rewardMenuMarks;
    c.RewardMenuHighlights = m.rewards.rewardMenuHighlights;
    c.TutorialMenu = m.tutorial.menu;
    c.TutorialMenuTitle = m.tutorial.title;
    c.TutorialMenuDescription = m.tutorial.description;
    c.ShopMenu = m.shop.menu;
    c.ShopMenuTitle = m.shop.title;
    c.ShopMenuCloseButton = m.shop.closeButton;
    c.SettingsMenuCloseButton = m.settings.closeButton;
    c.TutorialMenuCloseButton = m.tutorial.closeButton;
    c.RewardsMenuCloseButton = m.rewards.closeButton;
    c.PriceOneHint = m.shop.priceOneHint;
    c.VideoRewardAmountText = m.shop.videoRewardAmountText;
    c.ShopVideoButton = m.shop.videoButton;
    c.ShowVideoText = m.shop.videoText;
    c.ShowVideoCoinsText = m.shop.videoCoinsText;
    // The shop has a second set of video button and texts for Android. Both sets are wired on
    // every platform; the choice between them is not made here.
    c.ShopVideoButtonAndroid = m.shop.videoButtonAndroid;
    c.ShowVideoTextAndroid = m.shop.videoTextAndroid;
    c.ShowVideoCoinsTextAndroid = m.shop.videoCoinsTextAndroid;

    // The timelines come in pairs, one in and one out, for each route to a menu. The shop has four
    // pairs: its plain one and those from the start screen, the settings and the game-over menu. A
    // new route needs both halves.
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

    c.SettingsMenu2AccessibilityText = m.settings.accessibilityText;
    c.AccessibilityMenu = m.accessibility.menu;
    c.AccessibilityMenuTitle = m.accessibility.title;
    c.AccessibilityMenuCloseButton = m.accessibility.closeButton;
    c.TapToPlaceText = m.accessibility.tapToPlaceText;
    c.TapToPlaceSwitch = m.accessibility.tapToPlaceSwitch;
    c.SoundVolumeText = m.accessibility.soundVolumeText;
    c.SoundVolumeButton = m.accessibility.soundVolumeButton;
    c.MusicVolumeText = m.accessibility.musicVolumeText;
    c.MusicVolumeButton = m.accessibility.musicVolumeButton;
    c.HapticsRow = m.accessibility.hapticsRow;
    c.HapticsText = m.accessibility.hapticsText;
    c.HapticsSwitch = m.accessibility.hapticsSwitch;
    c.ShapeCuesText = m.accessibility.shapeCuesText;
    c.ShapeCuesSwitch = m.accessibility.shapeCuesSwitch;
    c.CalmMotionText = m.accessibility.calmMotionText;
    c.CalmMotionSwitch = m.accessibility.calmMotionSwitch;
    c.LargerTextText = m.accessibility.largerTextText;
    c.LargerTextButton = m.accessibility.largerTextButton;
    c.AccessibilityFromSettingsInDirector = d.accessibilityFromSettingsIn;
    c.AccessibilityFromSettingsOutDirector = d.accessibilityFromSettingsOut;
}

// The word-language list: the cells come from the pool into a hidden panel of the menus' canvas,
// each with a checkbox showing the switch pictures (no screen of this edition shows the list).
void WireLanguageList(Scene& scene, GameObject& controllerObject, const GameSceneObjects& o,
                      const MenuPictures& pictures) {
    auto& manager = controllerObject.AddComponent<MenuManager>();
    GameObject& panel = build::Stretch(scene, *o.subMenus.canvas, "WordLanguageList");
    // The panel is hidden before anything is put in it, so the list never shows while the scene is
    // being built.
    panel.SetActive(false);
    manager.contentPanel = &panel;
    // This is the pool's own template, so the script, button and checkbox are added to it once
    // here instead of to each cell.
    GameObject& cell = *o.templates.languageCell;
    auto& script = cell.AddComponent<LanguageCellScript>();
    script.checkbox_Checked = pictures.toggleOn;
    script.checkbox_Unchecked = pictures.toggleOff;
    cell.AddComponent<RectTransform>();
    GameObject& button = build::Element(scene, cell, "Button", {0.5f, 0.5f}, {}, {780.0f, 150.0f});
    // Anchored to the middle of the button's right edge and moved 100 units inward: with a button
    // 780 wide, that is 390 - 100 = 290 units right of its centre.
    GameObject& checkbox = build::Element(scene, button, "Checkbox", {1.0f, 0.5f}, {-100.0f, 0.0f}, {150.0f, 84.0f});
    // Starts with the unchecked picture, the same one the script holds as checkbox_Unchecked.
    build::Image(checkbox, pictures.toggleOff);
}

// Only the timelines of the start screen and of the level's course are set here; those of the
// menus are set by WireMenus.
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
    // Filled step by step, and read by later steps as well as by the caller. It holds plain
    // pointers to objects the scene created, so it is useful only while those objects exist.
    GameSceneObjects o;
    const GamePictures pictures = MakeGamePictures();
    const MedalPictures medals = MakeMedalPictures();

    GameObject& background = scene.CreateObject("Background");
    // Made without a picture because the asset provider does not exist yet; the first background
    // is assigned after WireAssets.
    o.backgroundSprite = &background.AddComponent<SpriteRenderer>(nullptr, kBackgroundOrder);
    o.backgroundSprite->size = kBackgroundArtSize;
    o.background = &background;

    GameObject& tilesHolder = scene.CreateObject("TilesHolder");
    o.tilesHolder = &tilesHolder;

    // The controller comes first among the game's objects so that its companions are found when
    // it wakes; the scene objects it points at are all made below, before the scene wakes.
    GameObject& controllerObject = scene.CreateObject("GameController");
    // The main camera is a component of this same object, so the controller's position is also the
    // camera's. Moving one moves the other.
    controllerObject.localPosition = {0.0f, 0.0f, kCameraZ};
    gamecontroller& controller = controllerObject.AddComponent<gamecontroller>();
    o.controller = &controller;
    o.assets = &controllerObject.AddComponent<AssetProvider>();
    o.audio = &controllerObject.AddComponent<AudioSource>();
    o.pool = &controllerObject.AddComponent<ObjectPool>();
    o.analytics = &controllerObject.AddComponent<AnalyticsManager>();
    o.camera = &controllerObject.AddComponent<OrthographicCamera>();
    o.camera->backgroundColor = {0.93f, 0.95f, 0.99f, 1.0f};

    // Needs the controller's address for its guide, hence its place after the controller's
    // creation.
    o.fingerAndTile = &BuildFingerHint(scene, pictures, controller, o.fingerGuide);

    o.startScreen = BuildStartScreen(scene, pictures, controller);

    GameObject& uiCanvas = BuildUICanvas(scene);
    o.uiCanvas = &uiCanvas;
    o.levelCompleted = BuildLevelCompletedMenu(scene, uiCanvas, pictures, medals, controller);
    o.topBar = BuildTopBar(scene, uiCanvas, pictures, controller);
    GameObject& cheat =
        build::Element(scene, uiCanvas, "CheatLabel", {0.5f, 0.0f}, {0.0f, 36.0f}, {1000.0f, 56.0f});
    build::Label(cheat, "", 26.0f, palette::kFaint, false);
    // The label starts empty and switched off; the controller gets a pointer to it further down.
    cheat.SetActive(false);
    o.cheatLabel = &cheat;

    // Collects the objects the timelines act on. Each pointer is read now, so the start screen,
    // the level-completed menu and the top bar must be complete before this point.
    DirectorTargets targets;
    targets.startMenu = o.startScreen.startMenu;
    targets.logoDrop = o.startScreen.logoDrop;
    targets.nameRibbonPop = o.startScreen.nameRibbonPop;
    targets.playButtonPop = o.startScreen.playButtonPop;
    // The start screen hands out the particle component, while the timelines want the object that
    // carries it.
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
    // One parent for both sets of timelines: those built here and the menu ones built after the
    // menus.
    GameObject& directors = scene.CreateObject("Directors");
    o.directors = BuildDirectors(scene, directors, targets);

    const MenuPictures menuPictures = MakeMenuPictures();
    o.subMenus = BuildSubMenus(scene, pictures, menuPictures, medals, controller);
    o.menuDirectors = BuildMenuDirectors(scene, directors, o.subMenus);

    // The templates must exist before WirePool, the LiftedTileLook line and WireLanguageList,
    // which all reach into them.
    o.templates = BuildBoardTemplates(scene, pictures);

    WireAssets(*o.assets, pictures);
    // Possible only now that WireAssets has filled the provider's backgrounds.
    o.backgroundSprite->picture = o.assets->Backgrounds.front();
    WirePool(*o.pool, o.templates);
    // Set on the template itself, which must carry a LiftedTileLook, since the look needs the
    // controller and BuildBoardTemplates is not given one.
    o.templates.playableTile->GetComponent<LiftedTileLook>()->controller = &controller;
    WireLanguageList(scene, controllerObject, o, menuPictures);
    const GameSounds sounds = MakeGameSounds();
    WireSounds(controller, sounds);
    o.sounds = sounds.InFirstUseOrder();
    WireLevelCompleted(controller, o.levelCompleted, pictures, medals);
    WireDirectors(controller, o.directors);
    WireMenus(controller, o.subMenus, menuPictures, o.menuDirectors);
    // Comes before the screen reader's mirror, which is handed the keyboard component as well as
    // the controller.
    o.keyboard = &BuildKeyboardFocus(scene, controllerObject, controller);
    o.reader = &controllerObject.AddComponent<ScreenReaderMirror>();
    o.reader->controller = &controller;
    o.reader->keyboard = o.keyboard;

    controller.assetProvider = o.assets;
    controller.audioSource = o.audio;
    // Music gets its own source on a child object, separate from the one on the controller, so
    // that the two can play and be set independently.
    GameObject& music = scene.CreateObject("MusicSource", &controllerObject);
    controller.musicSource = &music.AddComponent<AudioSource>();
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
    // Relies on BuildFingerHint having put the animator on the hint's parent object.
    controller.FingerAndTileAnimator = o.fingerAndTile->GetComponent<Animator>();
    controller.Background = &background;
    controller.LampAnimator = o.topBar.lampAnimator;
    controller.CoinTemplate = o.templates.coin;
    controller.ShopIconImage = o.topBar.shopIconImage;
    o.services = BuildServiceObjects(scene, controllerObject, controller, menuPictures, pictures);
    BuildStarBonusGuide(scene, controller, pictures, menuPictures);
    // Both are checked because the component is added to the game UI and one of its controls, the
    // video button, is read through showHide.
    if (o.topBar.gameUI && o.topBar.showHide) {
        auto& inactive = o.topBar.gameUI->AddComponent<InactiveControlsLook>();
        inactive.controller = &controller;
        inactive.controls = {o.topBar.settingsIcon, o.topBar.settingsButton, o.topBar.hintButton,
                             o.topBar.hintsValue, o.topBar.showHide->videoButton};
    }
    controller.CoinsImage = o.topBar.coinsImage;
    controller.worldCamera = o.camera;
    // Runs after the services and the star bonus guide are built, because it also sets the
    // canvases belonging to them. It leaves the camera at size 5 for the first layout.
    ApplySceneLayoutValues(o);
    // Made last, so that it starts after the controller has laid the screen out.
    GameObject& keeper = scene.CreateObject("SceneLayoutKeeper");
    // Assigning copies the whole value as it is now. A field filled in after this line would not
    // reach the keeper, so new steps belong above it.
    keeper.AddComponent<SceneLayoutKeeper>().objects = o;
    return o;
}

namespace {

// The scene's own layout values, which the screen class's layout step then changes in part.
void ApplySceneLayoutValues(const GameSceneObjects& o) {
    // Values are set outright, never adjusted from the current ones, so running this again on a
    // resize does not pile up earlier changes. A missing object or one without a Canvas is
    // skipped.
    for (GameObject* canvasObject : {o.startScreen.parent, o.uiCanvas, o.subMenus.canvas}) {
        if (auto* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr) {
            canvas->referenceResolution = build::kCanvasReferenceResolution;
        }
    }
    // The screen class always sets the zoom; the scene's own is the one the first layout is made
    // with, from which the coin target's offsets are measured.
    if (o.camera) o.camera->orthographicSize = kSceneZoom;
    if (o.background) {
        // The z scale stays 1 and the z position is kept, so only the picture's size and its place
        // in the plane are restored.
        o.background->localScale = {kBackgroundScale, kBackgroundScale, 1.0f};
        o.background->localPosition = {0.0f, 0.0f, o.background->localPosition.z};
    }
    // Brought back to no scale and no offset, so that a shift made for one screen shape does not
    // linger after a change to another.
    if (GameObject* menuBackground = o.subMenus.menuBackground) {
        menuBackground->localScale = {1.0f, 1.0f, 1.0f};
        menuBackground->localPosition = {};
    }
    if (auto* gameUI = o.topBar.gameUI ? o.topBar.gameUI->GetComponent<RectTransform>() : nullptr) {
        gameUI->StretchToParent();
    }
    ResetMenuTitlesAndCloseButtons(o.subMenus);
    PlaceTopBarPresses(o.topBar, false);
    // May be null, in which case the star card is left out and the rest of the layout goes on.
    if (Canvas* starCard = StarCardCanvas(o)) {
        starCard->referenceResolution = kStarCardCanvasResolution;
        starCard->matchWidthOrHeight = kStarCardCanvasMatch;
    }
    for (Canvas* service : ServiceCanvases(o.services)) {
        service->referenceResolution = kServiceCanvasResolution;
        service->matchWidthOrHeight = kServiceCanvasMatch;
    }
    ResetStartScreenLogos(o.startScreen);
}

// Over the screen class's layout step, which keeps the table's proportional values.
void SizeTabletsByMillimetres(const GameSceneObjects& o) {
    // The screen size is read through the camera's scene, so without a camera there is nothing to
    // measure by.
    if (!o.camera) return;
    // Read once, so the screen class and the dots per inch come from the same description of the
    // device.
    const DeviceInfo device = Platform::Device();
    // Phones leave here and keep the sizes the controller's layout step gave them.
    if (!IsTabletClass(ClassifyScreen(device))) return;
    LayOutTabletByPhysicalSize(o, o.camera->scene().ScreenWidth(), o.camera->scene().ScreenHeight(),
                               device.dpi);
}

// The screen-wide effects follow the view the layout gave the camera.
void PlaceScreenEffects(const GameSceneObjects& o) {
    if (!o.camera) return;
    // Must be read after the camera's size is final: both effects below take their position and
    // width from it, and an earlier reading would fit them to the old view.
    const Rect view = o.camera->VisibleWorldRect();
    if (ParticleSystem* fireFlies = o.startScreen.fireFlies) {
        fireFlies->gameObject().localPosition = {0.0f, view.Center().y, -1.0f};
        // A radius of 0.45 of the width spans nine tenths of the view: for a view 8 units wide it
        // is 3.6, or 7.2 from side to side.
        fireFlies->shapeRadius = view.width * 0.45f;
    }
    if (GameObject* confetti = o.levelCompleted.levelCompletedParticleParent) {
        // Placed 0.3 units above the top edge, so the pieces start out of view. With the top of
        // the view at 5, that is 5.3.
        confetti->localPosition = {0.0f, view.YMax() + 0.3f, -1.0f};
        for (auto* particles : confetti->GetComponentsInChildren<ParticleSystem>(true)) {
            // Half the width on either side makes the source as wide as the view itself.
            particles->shapeRadius = view.width * 0.5f;
        }
    }
    if (GameObject* glints = o.levelCompleted.coinsParticleParent) {
        // A scene that has the glints must also have the coin image, which is used here without a
        // check of its own.
        if (const auto* coin = o.levelCompleted.coinsRewardImage->GetComponent<RectTransform>()) {
            const Vec3 at = coin->WorldPosition();
            // A world position is stored as a local one, so the glints sit on the coin only while
            // their parent is neither moved nor scaled. The coin's own z is dropped for the fixed
            // -1 the other effects use.
            glints->localPosition = {at.x, at.y, -1.0f};
        }
    }
}

// The cards fitted to the screen's height; on tablets their close buttons follow the cards' sizes.
void FitCards(const GameSceneObjects& o, int screenWidth, int screenHeight) {
    // Fitting comes first, because the close buttons are then attached according to the sizes the
    // cards end up with.
    FitMenuCards(o.subMenus, screenWidth, screenHeight);
    if (IsTabletClass(ClassifyScreen(Platform::Device()))) AttachCloseButtonsToCards(o.subMenus);
}

}  // namespace

// The order matters. The scene's own values would wipe out the later steps if set after them, the
// tablet sizes have to override the controller's, and the effects need the final view. Missing a
// controller or camera skips just the steps that depend on it.
void LayoutGameScene(const GameSceneObjects& o) {
    ApplySceneLayoutValues(o);
    if (o.controller) o.controller->SetupScreenAndUIPositions();
    SizeTabletsByMillimetres(o);
    if (o.camera) FitCards(o, o.camera->scene().ScreenWidth(), o.camera->scene().ScreenHeight());
    PlaceScreenEffects(o);
}

void SceneLayoutKeeper::Start() {
    // The controller laid the screen out as the start screen came up; the effects follow it.
    width_ = scene().ScreenWidth();
    // Remembering the size here keeps Update from seeing a change on its first call, when it would
    // otherwise compare with zero and lay everything out again.
    height_ = scene().ScreenHeight();
    // The same closing steps as in LayoutGameScene, without restoring the scene's values or
    // calling the controller, whose layout has already been done.
    SizeTabletsByMillimetres(objects);
    FitCards(objects, width_, height_);
    PlaceScreenEffects(objects);
}

// Compares two numbers on each call and does the full layout only on a difference. Going from 1080
// by 1920 to 1080 by 1800, for example, fails the height test and triggers it.
void SceneLayoutKeeper::Update(float) {
    if (scene().ScreenWidth() == width_ && scene().ScreenHeight() == height_) return;
    // The new size is stored before the layout runs, so one change leads to one layout and the
    // next call returns early.
    width_ = scene().ScreenWidth();
    height_ = scene().ScreenHeight();
    LayoutGameScene(objects);
}

}  // namespace wordfill
