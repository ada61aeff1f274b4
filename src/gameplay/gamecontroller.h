#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Picture.h"
#include "gameplay/MoveScript.h"
#include "gameplay/PoolType.h"
#include "levels/Level.h"
#include "platform/AnimationSequence.h"
#include "platform/Haptics.h"
#include "services/UnlockCode.h"
#include "ui/MenuState.h"

namespace wordfill {

class AdManager;
class AnalyticsManager;
class Animator;
class RatingPrompt;
class AssetProvider;
class AudioSource;
class HintInfo;
class ObjectPool;
class OrthographicCamera;
class ParticleSystem;
class SpriteRenderer;
class TextComponent;
class TileState;

// The one scene controller of the game: it starts the app's screens, builds every level, runs the
// frame routine that lets the player drag tiles, recognises completed words and the end of a level,
// runs the star bonus and the hints, and moves on after the level-completed sequence.
// Its operations are spread over one .cpp file per concern (gamecontroller_*.cpp).
class gamecontroller : public Cloneable<gamecontroller, Behaviour> {
public:
    // --- statics ---
    static constexpr float kDelayPerWord = 0.079f;
    static constexpr float kMusicVolume = 0.18f;
    static inline const Vec3 playableTileOffset{0.0f, 0.7f, 0.0f};
    static inline std::string RateMode = "00";

    // --- level ---
    std::shared_ptr<Level> currentLevel;
    std::vector<int32_t> indexesOfCorrectWords;
    std::vector<int32_t> rowsThatHaveCompletedWords;

    // --- board bookkeeping ---
    std::vector<GameObject*> puzzleTiles;
    std::vector<GameObject*> emptyPuzzleTiles;
    std::vector<GameObject*> AllPlayableTilesToBePLacedInPrepare;
    std::vector<std::vector<GameObject*>> boardTiles;
    std::vector<std::vector<TileState*>> tileStates;
    std::vector<GameObject*> emptyTilesOnBoard;
    std::vector<GameObject*> emptyTilesOnBoardUnderFixedTileOnBoard;
    std::vector<GameObject*> placedPlayableTiles;
    std::vector<GameObject*> hintTiles;
    std::vector<GameObject*> multipliers;
    std::vector<GameObject*> particlesMultiplierEnd;
    bool boardBuilt = false;  // the bookkeeping lists exist (a board was generated at least once)

    // --- dragging ---
    GameObject* draggingPlayableTile = nullptr;
    GameObject* previousPlacableEmptyTile = nullptr;
    bool isAnimatingBackToPrepare = false;
    bool isAnimatingWordCompleted = false;
    bool didPlaceNewWord = false;
    std::vector<SpriteRenderer*> playableTilesTemporaryChangedZOrder;
    std::vector<TextComponent*> playableLettersTemporaryChangedZOrder;
    std::vector<SpriteRenderer*> boardTilesTemporaryChangedZOrder;
    std::vector<TextComponent*> boardLettersTemporaryChangedZOrder;

    // --- tap to place ---
    // The dragged tile was picked up by a tap: it waits, lifted, for a tap on a square.
    bool isTapSelectedTile = false;
    // Where the pointer went down on the dragged tile (world units), to tell a tap from a drag.
    Vec3 pickUpPointerWorld{};
    // Where the dragged tile sat, lifted, right after it was picked up.
    Vec3 pickUpTilePosition{};

    // --- stars ---
    int32_t kSTARS_PER_X_GAMES = 4;
    float kSTARS_TIME = 50.0f;
    float kSTARS_STARTS_FLICKERING_TIMELEFT = 30.0f;
    float kSTARS_STARTS_FLICKERING_FAST_TIMELEFT = 10.0f;
    float flickerCountDown = 0.0f;
    bool isLastWordWithStars = false;
    // The one-time explanation of the star bonus, shown the first time a player meets a star
    // level; the countdown waits while it shows. Remembered under KEY_STAREXPLANATIONSHOWN.
    static inline const std::string KEY_STAREXPLANATIONSHOWN = "starexplanationshown";
    bool isShowingStarExplanation = false;
    GameObject* StarExplanation = nullptr;  // set with the scene, as the texts and button below
    GameObject* StarExplanationTitle = nullptr;
    GameObject* StarExplanationText = nullptr;
    GameObject* StarExplanationCloseButton = nullptr;
    GameObject* StarExplanationCloseButtonText = nullptr;
    GameObject* StarCountdown = nullptr;  // the bar under the star row (scene)

    // --- hint reminder ---
    float flickerTime = 40.0f;
    float lampFlickerCounter = 0.0f;
    bool didFlickerLamp = false;

    // --- flow ---
    bool isWaiting = false;
    bool isWaitingForPlayButton = false;
    bool alreadyPressedStartMenuPlayButton = false;
    bool shouldNotOpenShop = false;
    MenuState menuState = MenuState::None;
    bool isPlayingFingerAnimation = false;
    // The level-1 hand was put away by a menu; it comes back once no menu is open.
    bool fingerHintWaitsForMenu = false;
    bool gameIsPlayingLevelCompletedAnimations = false;
    bool gameIsOverWaitingForRestart = false;
    bool isAnimatingAMenu = false;
    bool AndroidBackButtonIsDisabled = false;
    bool isShowingShopOverGameOverMenu = false;
    // Menu closes whose timed sequence has not ended yet; the menus stay locked until the last ends.
    int32_t menuClosesRunning = 0;
    // The level under the level-completed menu when the shop was opened over it.
    std::shared_ptr<Level> levelUnderShopOverGameOverMenu;

    // --- timing (seconds of the local clock) ---
    std::optional<double> startTimeLevel;
    std::optional<double> analyticsStartTimeLevel;
    bool analyticsDidGoBackground = false;

    // --- debug ---
    std::string cheatLabelDeviceTypeIndicator;
    bool cheatOnInRemSettings = false;  // the remote settings unlocked the diagnostic label
    int32_t cheatLabelCounter = 0;      // taps on the hidden tap area in this run
    // The build's unlock code for the label (none: the label never unlocks); never logged.
    std::optional<int32_t> cheatUnlockCode = UnlockCode::FromBuild();

    // --- rewarded video ---
    bool rewardedAdIsAvailable = false;

    // --- companions, found at creation or on the start screen ---
    AssetProvider* assetProvider = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    AudioSource* audioSource = nullptr;
    ObjectPool* objectPool = nullptr;
    wordfill::AdManager* AdManager = nullptr;  // set with the scene
    // The rating prompt of the scene (the desktop dialog); a provider installed in Platform comes first.
    RatingPrompt* ratingPrompt = nullptr;

    // --- scene references (set with the scene) ---
    GameObject* UICanvas = nullptr;
    GameObject* StartMenu = nullptr;
    GameObject* TilesHolder = nullptr;
    GameObject* CheatLabel = nullptr;
    GameObject* LevelsText = nullptr;
    GameObject* CoinsText = nullptr;
    GameObject* HintsValueText = nullptr;
    GameObject* GameOverMenu = nullptr;
    ParticleSystem* FireFliesParticles = nullptr;
    GameObject* FingerAndTile = nullptr;
    Animator* FingerAndTileAnimator = nullptr;
    GameObject* ShopMenu = nullptr;      // the coin shop; absent until the shop exists
    GameObject* SettingsMenu2 = nullptr;  // the settings menu; absent until it exists
    GameObject* RewardsMenu = nullptr;
    GameObject* TutorialMenu = nullptr;
    GameObject* SubMenus = nullptr;           // the canvas that holds the menus
    GameObject* StartScreenParent = nullptr;  // the whole start screen
    GameObject* StartButton = nullptr;
    GameObject* MenuBackground = nullptr;     // full-screen picture behind the menus, tinted by code
    GameObject* GameUIRectTransfom = nullptr;  // the in-game top bar
    GameObject* CoinsImage = nullptr;          // the top bar's coin icon
    GameObject* ShopMenuCloseButton = nullptr;
    GameObject* SettingsMenuCloseButton = nullptr;
    GameObject* TutorialMenuCloseButton = nullptr;
    GameObject* RewardsMenuCloseButton = nullptr;
    OrthographicCamera* worldCamera = nullptr;  // on the controller's own object
    GameObject* ShopVideoButton = nullptr;
    GameObject* SwitchSound2Button = nullptr;  // shows ToggleOn or ToggleOff
    GameObject* SwitchMusic2Button = nullptr;
    PicturePtr ToggleOn;
    PicturePtr ToggleOff;
    GameObject* ShopVideoButtonAndroid = nullptr;
    GameObject* ShopVideoOverlayButton = nullptr;
    GameObject* ShopVideoOverlayButtonAndroid = nullptr;
    GameObject* CoinsForVideoText = nullptr;         // the "+15" that flies up in the shop
    GameObject* CoinsForVideoTextAndroid = nullptr;
    GameObject* VideoIcon = nullptr;                 // the in-game video button's picture
    PicturePtr HaveVideoSprite, HaveNoVideoSprite;
    PicturePtr VideoButtonEnabledSprite, VideoButtonDisabledSprite;

    // labels and pictures written by SetLocalization
    GameObject* VideoRewardAmountText = nullptr;
    GameObject* QuillmoorLabel = nullptr;
    GameObject* RewardsMenuTitle = nullptr;
    GameObject* ShowVideoText = nullptr;
    GameObject* ShowVideoTextAndroid = nullptr;
    GameObject* ShowVideoCoinsText = nullptr;
    GameObject* ShowVideoCoinsTextAndroid = nullptr;
    GameObject* PriceOneHint = nullptr;
    GameObject* AppNameLogo = nullptr;
    GameObject* AppNameLogoMiddle = nullptr;
    GameObject* StartButtonText = nullptr;
    GameObject* GameOverNextButtonText = nullptr;
    GameObject* SettingsMenu2Title = nullptr;
    GameObject* SettingsMenu2SoundText = nullptr;
    GameObject* SettingsMenu2MusicText = nullptr;
    GameObject* SettingsMenu2HowToPlayText = nullptr;
    GameObject* SettingsMenu2ShopText = nullptr;
    GameObject* SettingsMenu2VersionText = nullptr;
    GameObject* SettingsMenu2RewardsText = nullptr;
    GameObject* TutorialMenuTitle = nullptr;
    GameObject* TutorialMenuDescription = nullptr;
    GameObject* ShopMenuTitle = nullptr;
    GameObject* GameOverCompletedText = nullptr;
    GameObject* GameOverCompletedCaption = nullptr;  // the words on the completed banner
    GameObject* Background = nullptr;    // carries the background sprite
    Animator* LampAnimator = nullptr;
    GameObject* CoinTemplate = nullptr;  // the flying star coin
    Vec3 positionOfCoinsToFlyTo{0.0f, 4.5f, -2.0f};
    GameObject* GameOverText = nullptr;

    // the accessibility page
    GameObject* AccessibilityMenu = nullptr;
    GameObject* AccessibilityMenuTitle = nullptr;
    GameObject* AccessibilityMenuCloseButton = nullptr;
    GameObject* SettingsMenu2AccessibilityText = nullptr;
    GameObject* TapToPlaceText = nullptr;
    GameObject* TapToPlaceSwitch = nullptr;  // shows ToggleOn or ToggleOff
    GameObject* SoundVolumeText = nullptr;
    GameObject* SoundVolumeButton = nullptr;  // its label shows the level, e.g. "75 %"
    GameObject* MusicVolumeText = nullptr;
    GameObject* MusicVolumeButton = nullptr;
    GameObject* HapticsRow = nullptr;  // shown only where the device can vibrate
    GameObject* HapticsText = nullptr;
    GameObject* HapticsSwitch = nullptr;  // shows ToggleOn or ToggleOff
    GameObject* ShapeCuesText = nullptr;
    GameObject* ShapeCuesSwitch = nullptr;  // shows ToggleOn or ToggleOff
    GameObject* CalmMotionText = nullptr;
    GameObject* CalmMotionSwitch = nullptr;  // shows ToggleOn or ToggleOff
    // the larger-text row: its caption and the button that shows and steps the size ("125 %")
    GameObject* LargerTextText = nullptr;
    GameObject* LargerTextButton = nullptr;

    // level-completed menu
    GameObject* GameOverMenuBackground = nullptr;
    GameObject* GameOverLevelText = nullptr;
    GameObject* GameOverCheckMarkIconImage = nullptr;
    PicturePtr Price1Sprite;
    PicturePtr Price2Sprite;
    GameObject* GameOverNextButton = nullptr;
    GameObject* MedalTitle = nullptr;
    GameObject* MedalName = nullptr;
    GameObject* RewardImage = nullptr;
    GameObject* CoinsRewardImage = nullptr;
    GameObject* CoinsRewardsAmountText = nullptr;
    std::vector<PicturePtr> RewardSprites;
    std::vector<PicturePtr> SmallRewardSprites;
    PicturePtr EmptyReward;
    std::array<GameObject*, 15> RewardMenuImages{};  // RewardMenuImage1 ... RewardMenuImage15
    // Beside each medal of the rewards screen: its name, the level that earns it (or, for the next
    // one to earn, how many levels are left), the mark of an earned one and the next one's glow.
    std::array<GameObject*, 15> RewardMenuNames{};
    std::array<GameObject*, 15> RewardMenuLevels{};
    std::array<GameObject*, 15> RewardMenuMarks{};
    std::array<GameObject*, 15> RewardMenuHighlights{};
    GameObject* SettingsMenu2RewardImage = nullptr;
    GameObject* LevelCompletedParticleParent = nullptr;
    ParticleSystem* LevelCompletedParticle = nullptr;
    GameObject* CoinsParticleParent = nullptr;
    ParticleSystem* CoinsParticle = nullptr;
    GameObject* ShopIconImage = nullptr;

    // sound clips
    AudioClipPtr StartMenuAudio, LevelStartAudio;
    std::array<AudioClipPtr, 5> PlaceTileClips;  // PlaceTile1 ... PlaceTile5
    AudioClipPtr BackToPrepare, cantDo, wordCompleted, CoinsCollected;
    AudioClipPtr wrongWordAudio;  // a full row that spells no word
    AudioClipPtr completedWordAudio, MedalEarnedClip, StartNextButtonClip;
    AudioClipPtr starsEndedAudio, UseHintClip, buttonCloseAudio;
    // The quiet music loop and the second source it plays on (gated by "musicon").
    AudioClipPtr Music1;
    AudioSource* musicSource = nullptr;

    // animation sequences
    AnimationSequence* StartDirector = nullptr;
    AnimationSequence* StartOutDirector = nullptr;
    AnimationSequence* GameInDirector = nullptr;
    AnimationSequence* GameOverOutDirector = nullptr;
    AnimationSequence* LevelTextDirector = nullptr;
    AnimationSequence* GameOverInDirector = nullptr;
    AnimationSequence* GameOverInRewardDirector = nullptr;
    AnimationSequence* SettingsMenuOutDirector = nullptr;
    AnimationSequence* ShopMenuOutDirector = nullptr;
    AnimationSequence* ShopMenuFromStartOutDirector = nullptr;
    AnimationSequence* SettingsMenuInDirector = nullptr;
    AnimationSequence* ShopMenuInDirector = nullptr;
    AnimationSequence* ShopMenuFromStartInDirector = nullptr;
    AnimationSequence* ShopMenuFromSettingsInDirector = nullptr;
    AnimationSequence* ShopMenuFromSettingsOutDirector = nullptr;
    AnimationSequence* HowToPlayFromSettingsInDirector = nullptr;
    AnimationSequence* HowToPlayFromSettingsOutDirector = nullptr;
    AnimationSequence* RewardsFromSettingsInDirector = nullptr;
    AnimationSequence* RewardsFromSettingsOutDirector = nullptr;
    AnimationSequence* ShopMenuFromGameOverInDirector = nullptr;
    AnimationSequence* ShopMenuFromGameOverOutDirector = nullptr;
    AnimationSequence* AccessibilityFromSettingsInDirector = nullptr;
    AnimationSequence* AccessibilityFromSettingsOutDirector = nullptr;

    // --- life cycle ---
    void Awake() override;
    void Start() override;
    // The frame routine.
    void Update(float deltaSeconds) override;
    void OnPause(bool paused) override;

    // --- level flow ---
    void ShowStartScreen();
    void ObjectPoolWasCreated();
    void PressedPlayButtonInStartMenu();
    void AnimateToStartNextLevel();
    void ProceedToLevelAtStartUp(bool fromInitialTutorial);
    void StartNextLevel();
    void PrepareNewLevel();
    void StartTransformToNextLevel();
    void SetupGameVarsIfNeeded();
    void StopFingerAnimation();
    void ShowFingerAnimation();
    void PlayStartMenu();
    void PlayLevelStart();

    // --- board ---
    void GenerateGrid(const std::shared_ptr<Level>& level, bool isSavedLevel);
    void RemoveTiles();

    // --- dragging ---
    GameObject* PointerHitTest() const;
    GameObject* PlacebleEmptyGridTile() const;
    void BringTileToFrontOrBack(GameObject* tile, bool toFront);
    void AnimatingBackToPrepareEnded();
    void PlayPlaceSound();
    void PlayBackToPrepare();
    void PlayCantDo();

    // --- star bonus explanation ---
    void ShowStarExplanationIfFirstTime();
    // The rewards screen's words: each medal's name and level, with `earnedIndex` the index of the
    // latest medal earned (-1 for none).
    void ShowRewardsProgress(int32_t earnedIndex);
    void CloseStarExplanation();
    // The square the level-1 hand points at: the one that wants the first loose tile's letter
    // (none when the level has no loose tile or no such square).
    GameObject* FingerHintSquare() const;

    // --- word check and level end ---
    bool GameIsCompleted();
    std::vector<std::string> LaidWords() const;
    bool BoardSpellsEveryWord() const;
    // A row whose every square holds a tile but which spells another word shakes its tiles and
    // plays a soft refusal; nothing else changes (the tiles stay, nothing is paid or taken).
    // Returns whether the row was full and wrong.
    bool AnswerFullWrongRow(int32_t row);
    void PlayWrongWord();
    void CancelHintsInCorrectWord();
    void PoolAllMultipliers();
    void PlayWordCompleted();
    void LevelEndSteps();

    // --- coins ---
    void PlayCoinsCollected();

    // --- level-completed sequence and medals ---
    void UpdateRewards(const std::string& latestRewardName);
    void StoreMedalWithCompletion(int32_t completedLevel);
    void PressedNextButton();
    void PlayLevelCompleted();
    void PlayMedalEarned();
    void PlayStartNextLevelButton();

    // --- stars ---
    bool ShowStarsThisGame();
    void StarCountdownStep(float deltaSeconds);
    void MakeStarsFlicker();
    void MakeStarsFastFlicker();
    void EndStars();
    void PlayStarsEnded();

    // --- hints ---
    void PressedHintsButton();
    std::vector<GameObject*> GetHintableTiles(bool includeAlreadyPlacedHints) const;
    void HintReminderStep(float deltaSeconds);
    void PlayHintUsed();

    // --- backgrounds ---
    void LoadSkin();
    // Tells the renderer which background the next level switches to (none when it keeps this one).
    void AnnounceNextBackground();

    // --- menus ---
    void OpenSettings();
    void CloseSettings();
    void OpenShop();
    void CloseShop();
    void OpenShopFromSettings();
    void ClosePurchaseMenuFromSettings();
    void OpenRewardsFromSettings();
    void CloseRewardsFromSetting();
    void OpenTutorialFromSettingsMenu();
    void CloseHowToPlay();
    void OpenGameLanguageFromSettings();
    void SwitchedSound();
    void SwitchedMusic();
    void PlayMusicIfOn();
    void ChangeLanguage(int32_t number);
    void SelectedLanguage1();
    void SelectedLanguage2();
    void SelectedLanguage3();
    void SelectedLanguage4();
    void SelectedLanguage5();
    void SelectedLanguage6();
    void SelectedLanguage7();
    void SelectedLanguage8();
    void SelectedLanguage9();
    void SelectedLanguage10();
    void SelectedLanguage11();
    void SelectedLanguage12();
    void OpenFaceBook();
    void OpenTwitter();
    void SetupMenuValues();
    void HandleAndroidBackbuttonIfNeeded();
    void PlayButtonPressed();
    bool IsShown(const GameObject* object) const;

    // --- accessibility page and options ---
    void OpenAccessibilityFromSettings();
    void CloseAccessibility();
    void SwitchedTapToPlace();
    void SetupAccessibilityValues();
    void SetAccessibilityLocalization();
    // The volume buttons step their level: 100, 75, 50, 25 and round again.
    void PressedSoundVolume();
    void PressedMusicVolume();
    // The music loop's volume at the stored music level.
    float MusicVolume() const;
    void SwitchedHaptics();
    void SwitchedShapeCues();
    void SwitchedCalmMotion();
    // Hands the calm-motion choice to the scene, whose moving parts look at it every frame.
    void ApplyCalmMotion();
    // The larger-text button steps the texts' size: 100, 125, 150 % and round again, at once.
    void PressedLargerText();
    // Every text of the scene at the stored size (nothing is touched at 100 % that never grew).
    void ApplyTextSize();
    // A short vibration for the event, when the device has a motor and the option is on.
    void HapticCue(HapticEvent event);
    // Tap to place: what a press does while the dragged tile waits for its square.
    void TapSelectedTileStep();
    // True when the release ends a tap on the dragged tile and tap to place takes it.
    bool KeepTileSelectedOnRelease();
    // Keyboard play: the board takes presses now (what the frame routine needs to reach its
    // pick-up or drop step).
    bool TakesBoardInput() const;
    // Enter on a loose tile: lifts it as a tap does (or puts it home when it is the lifted one).
    void KeyboardActivateTile(GameObject* tile);
    // Enter on an empty square: drops the lifted tile there; with none lifted, cannot do.
    void KeyboardActivateSquare(GameObject* square);
    // Enter on the hint button: the hint, as a touch on it would give.
    void KeyboardPressHint();

    // --- screen layout ---
    void SetupScreenAndUIPositions();

    // --- rewarded video ---
    void RewardedAdChanged(bool isAvailable);
    void PressedVideoFromGame();
    void PressedVideoFromShopMenu();
    void DidCompleteVideo(bool didWatchFull);

    // --- rating prompt and remote settings ---
    void SetupRateBox();
    void HandleRemoteSettings();
    void ShowRateForced();
    void PressedCheatLabel();

    // --- translations ---
    std::string Translate(const std::string& key) const;
    // The translation in the capitals of the table's language.
    std::string TranslateUpper(const std::string& key) const;
    void SetLocalization();

    // --- timed sequences ---
    Coroutine StartAnimationCompleted(float delaySeconds);
    Coroutine ShowAllGameUIAfterDelay(float delaySeconds);
    Coroutine ProceedToLevelAtStartUpAfterDelay(float delaySeconds);
    Coroutine EnableOpenShopAfterDelay(float delaySeconds);
    Coroutine StartFirstGameAfterAppStart();
    Coroutine SetLevelTextAfterDelay(float delaySeconds);
    Coroutine StartTilesInAfterDelay();
    Coroutine StartPrepareAnimationAfterDelay(float delaySeconds, GameObject* transf);
    Coroutine TransformToNextLevel();
    Coroutine WaitAndResetAnimationWord(float seconds);
    Coroutine WaitAndStartMoving(float delaySeconds, ComponentRef<MoveScript> moveScript, Vec3 moveTo, float speed,
                                 std::optional<MoveAnimationEndedHandler> handler, bool destroyAfterCompleted);
    Coroutine PlaySoundAfterDelay(std::string soundName, float delaySeconds);
    Coroutine WaitAndStartCounter(float delayForCounter, int32_t oldScore, int32_t newScore, int32_t numberOfCoins);
    Coroutine StartCounterAfterDelay(float delaySeconds, int32_t addedToScore, float durationAnimation);
    Coroutine StartLevelCompletedAnimation(float delayBeams, float delayStarUp, float delayBannerUp);
    Coroutine GameOverMenuAnimationsEnded();
    Coroutine StartCoinsRewardsParticles(float delaySeconds);
    Coroutine StopCoinsRewardsParticles(float delaySeconds);
    Coroutine StopLevelCompletedParticles(float delaySeconds);
    Coroutine PlayMedalEarnedSoundAfterDelay(float delaySeconds);
    Coroutine DisableSettingsOrShopMenu(float delaySeconds);
    Coroutine DisableShopMenu(float delaySeconds);
    Coroutine DisableRewardsMenu(float delaySeconds);
    Coroutine DisableHowToPlayMenu(float delaySeconds);
    Coroutine DisableAccessibilityMenu(float delaySeconds);
    Coroutine EnableBackButtonAfterDelay(float delaySeconds);
    Coroutine EnableStartButtonAfterDelay(float delaySeconds);
    Coroutine DisableCoinsForVideoText(float delaySeconds);

private:
    void LoadRateMode();
    void SubscribeToVideoEvents();
    void ShowVideoReadiness(bool isAvailable);
    void WatchVideo(const char* logLine, const char* placeName);
    RatingPrompt& Rating() const;
    void ReportMenuEvent(const std::string& eventName);
    bool SettingsSwitchesAccepted() const;
    void MenuCloseEnded();
    void PickUpStep();
    void DragAndDropStep();
    void SendTileBack(GameObject* tile);
    // Drops the dragged tile on `target` (none: it is sent home), as a release does.
    void DropDraggedTile(GameObject* target);
    // Lifts a loose tile off the prepare area or the board (cannot do for a locked one).
    bool PickUpTile(GameObject* tile);
    // The empty square whose drop window holds the world point, the first in board order.
    GameObject* EmptySquareAt(Vec3 world) const;
    void ResetPreviousPlacable();
    void PlayClip(const AudioClipPtr& clip, float volume);
    void StartCoinCounter(int32_t from, int32_t to, float durationSeconds);
    TileState* TileOf(GameObject* object) const;
    bool IsPuzzleTile(const GameObject* object) const;
    static void SetText(GameObject* object, const std::string& text);
    // Tells the renderer a text the label will show soon, so that it is drawn ahead.
    static void SetUpcomingText(GameObject* object, const std::string& text);
    // The picture of the object's UI image, and whether its button takes presses (no-ops without).
    static void SetImage(GameObject* object, const PicturePtr& picture);
    static void SetInteractable(GameObject* object, bool interactable);
    static void SetScaleXY(GameObject* object, float x, float y);
    static void Play(AnimationSequence* sequence);
    static void Stop(AnimationSequence* sequence);
};

}  // namespace wordfill
