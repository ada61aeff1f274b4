// The course of play: the app's start, the start screen, play, and every level start.
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/UILabel.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelHelper.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "progress/AssetProvider.h"
#include "progress/ScoreManager.h"
#include "progress/SettingsHelper.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "ui/LocalizationHelper.h"
#include "ui/ShowHideGameUI.h"

namespace wordfill {
namespace {
// Takes the app from launch to a playable board, and from a finished level to the next one. Awake
// wires up settings, language and services; Start brings up the start screen, which fills the tile
// pool, and the pool's callback plays the opening motion before the play button counts. Short
// chained coroutines then lead to StartNextLevel, where the first start and later ones meet: it
// resumes the saved level or fetches a new one, resets what belongs to one level and lets the
// tiles in. Since most steps wait on a timer, flags such as isWaiting and shouldNotOpenShop keep
// input out in between.
constexpr const char* kIsFirstRun = "isfirstrun";
constexpr const char* kStarPattern = "starpattern";

ShowHideGameUI* TopBarOf(GameObject* uiCanvas) {
    GameObject* gameUi = uiCanvas ? uiCanvas->Find("GameUI") : nullptr;
    return gameUi ? gameUi->GetComponent<ShowHideGameUI>() : nullptr;
}

void SetCanvasOrder(GameObject* uiCanvas, int order) {
    if (auto* canvas = uiCanvas ? uiCanvas->GetComponent<Canvas>() : nullptr) canvas->sortingOrder = order;
}
}  // namespace

void gamecontroller::Awake() {
    if (CheatLabel) CheatLabel->SetActive(false);
    LoadRateMode();
    SetupRateBox();
    // The handler stays registered with the remote settings, so it holds a reference that can come
    // up empty instead of a bare pointer to this controller.
    ComponentRef<gamecontroller> self(this);
    Platform::RemoteSettings().SetUpdatedHandler([self] {
        if (gamecontroller* game = self.Get()) game->HandleRemoteSettings();
    });
    isWaiting = true;
    SettingsHelper::Instance().Setup();
    LocalizationHelper::Instance().Setup();
    assetProvider = gameObject().GetComponent<AssetProvider>();
    analyticsManager = gameObject().GetComponent<AnalyticsManager>();
    SubscribeToVideoEvents();
    // Touching the catalogue here builds it before the first level is asked for.
    LevelHelper::Instance();
}

void gamecontroller::Start() {
    LevelHelper::GetScreenType();
    ShowVideoReadiness(rewardedAdIsAvailable);
    if (UICanvas) UICanvas->SetActive(false);
    if (StartMenu) StartMenu->SetActive(true);
    ShowStartScreen();
}

void gamecontroller::OnPause(bool paused) {
    if (!paused) return;
    // Stays set after the app returns and is cleared by StartNextLevel, so it tells whether the
    // current level was interrupted.
    analyticsDidGoBackground = true;
    // A paused app may be killed by the system without another word: whatever is written but not
    // yet flushed goes out now.
    Platform::Store().flush();
}

void gamecontroller::ShowStartScreen() {
    if (UICanvas) UICanvas->SetActive(true);
    if (auto* topBar = TopBarOf(UICanvas)) topBar->ShowForStartMenu();
    SetLocalization();
    SetupScreenAndUIPositions();
    SetupMenuValues();
    PlayMusicIfOn();
    if (assetProvider) {
        assetProvider->counterOfLevelsForBackgrounds = 0;
        assetProvider->selectedSkin = assetProvider->GetBackgroundNumber();
    }
    LoadSkin();
    SetupGameVarsIfNeeded();
    audioSource = gameObject().GetComponent<AudioSource>();
    PlayStartMenu();
    objectPool = gameObject().GetComponentInParent<ObjectPool>();
    if (!objectPool) objectPool = ObjectPool::Instance;
    if (objectPool) {
        objectPool->CreatePool(TilesHolder);
        // The play button depends on this callback: ObjectPoolWasCreated starts the opening
        // motion, and 2.5 s later StartAnimationCompleted sets isWaitingForPlayButton.
        objectPool->SetupInitialPool([this] { ObjectPoolWasCreated(); });
    }
}

void gamecontroller::SetupGameVarsIfNeeded() {
    auto& store = Platform::Store();
    // The key's presence marks a later run; its text isn't looked at here. Pattern and mark go out
    // in one flush, with the mark written last.
    if (!store.contains(kIsFirstRun)) {
        ScoreManager::Instance().Setup(true);
        std::string pattern;
        // Ten random numbers are joined without separators into one text.
        for (int i = 0; i < 10; ++i) pattern += std::to_string(GlobalRandom::Range(0, kSTARS_PER_X_GAMES));
        store.writeText(kStarPattern, pattern);
        store.writeText(kIsFirstRun, "false");
        store.flush();
    } else {
        ScoreManager::Instance().Setup(false);
    }
    SetText(CoinsText, std::to_string(ScoreManager::Instance().GetCurrentCurrency()));
    SetText(HintsValueText, std::to_string(ScoreManager::Instance().CostForOneHint()));
}

void gamecontroller::ObjectPoolWasCreated() {
    Play(StartDirector);
    StartCoroutine(StartAnimationCompleted(2.5f));
}

Coroutine gamecontroller::StartAnimationCompleted(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    if (FireFliesParticles) FireFliesParticles->Play();
    isWaiting = false;
    isWaitingForPlayButton = true;
}

void gamecontroller::PressedPlayButtonInStartMenu() {
    // Turns away a second tap, a tap while the shop is open and a tap before the opening motion
    // has ended.
    if (alreadyPressedStartMenuPlayButton || IsShown(ShopMenu) || !isWaitingForPlayButton) return;
    if (audioSource) audioSource->Stop();
    Stop(ShopMenuFromStartOutDirector);
    // A shop closed on the start screen leaves menuState at ShopMenu, because DisableShopMenu
    // doesn't reset it. Without this line OpenShop would refuse during the level.
    menuState = MenuState::None;
    shouldNotOpenShop = true;
    isWaiting = true;
    alreadyPressedStartMenuPlayButton = true;
    AnimateToStartNextLevel();
}

void gamecontroller::AnimateToStartNextLevel() {
    PlayLevelStart();
    if (AdManager) RewardedAdChanged(AdManager->RewardedAdIsAvailable());
    Play(StartOutDirector);
    // Counted from the tap, the top bar appears at 0.35 s and the level starts at about 0.55,
    // which is 0.25 here and 0.3 in StartFirstGameAfterAppStart. The shop stays locked until 1.3
    // s, when the level is already in place.
    StartCoroutine(ShowAllGameUIAfterDelay(0.35f));
    StartCoroutine(ProceedToLevelAtStartUpAfterDelay(0.25f));
    StartCoroutine(EnableOpenShopAfterDelay(1.3f));
}

Coroutine gamecontroller::ShowAllGameUIAfterDelay(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    if (auto* topBar = TopBarOf(UICanvas)) topBar->ShowAll();
}

Coroutine gamecontroller::ProceedToLevelAtStartUpAfterDelay(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    ProceedToLevelAtStartUp(false);
}

Coroutine gamecontroller::EnableOpenShopAfterDelay(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    shouldNotOpenShop = false;
}

void gamecontroller::ProceedToLevelAtStartUp(bool /*fromInitialTutorial*/) {
    StartCoroutine(StartFirstGameAfterAppStart());
}

Coroutine gamecontroller::StartFirstGameAfterAppStart() {
    co_await WaitForSeconds(0.3f);
    if (StartMenu && StartMenu->Parent()) StartMenu->Parent()->SetActive(false);
    isWaiting = false;
    isWaitingForPlayButton = false;
    StartNextLevel();
}

void gamecontroller::StartNextLevel() {
    SetCanvasOrder(UICanvas, 2);
    // Let go before the tiles are removed, so that no drag carries on with a tile of the old
    // board.
    draggingPlayableTile = nullptr;
    RemoveTiles();

    // A saved level goes before a new one; its presence also decides below about the stars and how
    // the grid is generated.
    const std::shared_ptr<Level> restored = Level::LoadCurrentLevel();
    if (restored) {
        currentLevel = restored;
    } else {
        currentLevel = LevelHelper::Instance().GetNextLevel(Level::NumberOfNextNewLevel());
        // The new level is stored at once so that quitting now resumes it.
        Level::SaveCurrentLevel(*currentLevel);
    }

    didFlickerLamp = false;
    lampFlickerCounter = flickerTime;

    const bool stars = ShowStarsThisGame();
    // Star time is given to a freshly started level only. A resumed one gets none, so closing and
    // reopening the app can't start the countdown again.
    if (!restored && stars) {
        currentLevel->MultiplierMode = MultiplierMode::Active;
        flickerCountDown = kSTARS_TIME;
    } else {
        currentLevel->MultiplierMode = MultiplierMode::None;
        flickerCountDown = 0.0f;
    }

    LoadSkin();
    GenerateGrid(currentLevel, restored != nullptr);
    // The tiles wait inactive and at zero size until StartTilesInAfterDelay brings them in one
    // after another.
    for (GameObject* tile : AllPlayableTilesToBePLacedInPrepare) {
        tile->SetActive(false);
        tile->localScale = {0.0f, 0.0f, 1.0f};
    }
    SetText(CheatLabel, currentLevel->ToString() + " " + cheatLabelDeviceTypeIndicator);
    if (TilesHolder) {
        // Shrunk before it is activated, so that the board isn't seen at full size before
        // GameInDirector plays. GameOverMenuAnimationsEnded had hidden it.
        TilesHolder->localScale = {0.0f, 0.0f, 1.0f};
        TilesHolder->SetActive(true);
    }
    Stop(GameInDirector);
    Play(GameInDirector);

    indexesOfCorrectWords.clear();
    analyticsDidGoBackground = false;
    analyticsStartTimeLevel = Platform::NowSeconds();

    Stop(GameOverOutDirector);
    Stop(LevelTextDirector);
    Play(LevelTextDirector);
    if (currentLevel)
        SetUpcomingText(LevelsText,
                        TranslateUpper("level") + " " + std::to_string(currentLevel->Number));
    StartCoroutine(SetLevelTextAfterDelay(0.33f));
    StartCoroutine(StartTilesInAfterDelay());
}

Coroutine gamecontroller::SetLevelTextAfterDelay(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    // Reads currentLevel after the wait, so the label names the level that is current by then.
    if (currentLevel) SetText(LevelsText, TranslateUpper("level") + " " + std::to_string(currentLevel->Number));
}

Coroutine gamecontroller::StartTilesInAfterDelay() {
    co_await WaitForSeconds(0.3f);
    // Before the first tile can be taken, so that the card never comes up under a finger.
    ShowStarExplanationIfFirstTime();
    if (AllPlayableTilesToBePLacedInPrepare.empty()) {
        // Every tile of this resumed level lies on the board already. When they spell every word the
        // app was closed between the last drop and the level's end, so the level ends now instead of
        // waiting for a drop that can never come.
        if (!gameIsPlayingLevelCompletedAnimations && BoardSpellsEveryWord() && GameIsCompleted()) LevelEndSteps();
        co_return;
    }
    // A copy, so that a change to the member list can't upset the loop while the tiles come in.
    const auto tiles = AllPlayableTilesToBePLacedInPrepare;
    for (size_t t = 0; t < tiles.size(); ++t) {
        tiles[t]->localScale = {0.0f, 0.0f, 1.0f};
        tiles[t]->SetActive(true);
        // Tiles follow each other by 0.1 s: the first has no delay, the fifth waits 0.4.
        StartCoroutine(StartPrepareAnimationAfterDelay(0.1f * static_cast<float>(t), tiles[t]));
    }
    co_await WaitForSeconds(0.5f);
    // The clock is also set by each tile's own coroutine, and the latest write stands. With three
    // tiles the last one jumps in at 0.2 s and this line at 0.5 decides; with ten the last tile at
    // 0.9 does.
    startTimeLevel = Platform::NowSeconds();
    gameIsOverWaitingForRestart = false;
    if (currentLevel && currentLevel->Number == 1 && !currentLevel->IsLevel1AndAlreadyPlayed) ShowFingerAnimation();
}

Coroutine gamecontroller::StartPrepareAnimationAfterDelay(float delaySeconds, GameObject* transf) {
    co_await WaitForSeconds(delaySeconds);
    transf->localScale = {0.0f, 0.0f, 1.0f};
    if (auto* animator = transf->GetComponent<Animator>()) animator->SetTrigger("StartJumpInTrigger");
    startTimeLevel = Platform::NowSeconds();
    gameIsOverWaitingForRestart = false;
}

// Sets the flag by which OpenSettings and OpenShop know that the pointing hand has to be put away
// first.
void gamecontroller::ShowFingerAnimation() {
    isPlayingFingerAnimation = true;
    if (FingerAndTile) FingerAndTile->SetActive(true);
    if (FingerAndTileAnimator) FingerAndTileAnimator->SetTrigger("StartPointing");
}

void gamecontroller::StopFingerAnimation() {
    isPlayingFingerAnimation = false;
    // The trigger is sent while the object is still active; hiding comes after it.
    if (FingerAndTileAnimator) FingerAndTileAnimator->SetTrigger("StopPointing");
    if (FingerAndTile) FingerAndTile->SetActive(false);
}

void gamecontroller::StartTransformToNextLevel() { StartCoroutine(TransformToNextLevel()); }

Coroutine gamecontroller::TransformToNextLevel() {
    co_await WaitForSeconds(0.2f);
    if (GameOverMenu) GameOverMenu->SetActive(false);
    PrepareNewLevel();
    co_await WaitForSeconds(0.1f);
    // Cleared 0.1 s after the level start and so ahead of the 0.3 s wait in
    // StartTilesInAfterDelay, whose check for an already filled board needs this flag to be false.
    gameIsPlayingLevelCompletedAnimations = false;
}

void gamecontroller::PrepareNewLevel() {
    // currentLevel is still the finished one here, so after level 7 the provider is told 8. The
    // call has to come before StartNextLevel, which replaces currentLevel.
    if (assetProvider && currentLevel) assetProvider->ALevelWasCompleted(currentLevel->Number + 1);
    StartNextLevel();
}

void gamecontroller::PlayStartMenu() { PlayClip(StartMenuAudio, 0.4f); }

void gamecontroller::PlayLevelStart() { PlayClip(LevelStartAudio, 0.5f); }

}  // namespace wordfill
