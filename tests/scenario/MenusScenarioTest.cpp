// Every transition of the menus: the state at once and after the closing wait, which menus show,
// which motions play, the button sound and the back key's lock-out; and the cases at the edges.
#include <functional>

#include "engine/Animator.h"
#include "progress/SettingsHelper.h"
#include "scenario/MenuScenarioFixture.h"

namespace wordfill {
namespace {

using Sequence = AnimationSequence* gamecontroller::*;

// One row of the table below. The test brings the game to the starting point with reach, fires
// act, compares now, sounds, playing and backKeyLocked at once, lets the wait pass if there is
// one, and then compares after and shownAfter.
struct Transition {
    const char* name;
    void (testing::MenuScenarioFixture::*reach)();
    std::function<void(testing::MenuScenarioFixture&)> act;
    MenuState now;
    float waitSeconds;  // the closing wait, 0 when nothing is started
    MenuState after;
    // A menu left out of this list must be hidden, so an empty list means that all four are gone.
    std::vector<GameObject* gamecontroller::*> shownAfter;  // of settings, shop, rewards, how to play
    // Only the sequences listed are checked; an empty list does not claim that nothing plays.
    std::vector<Sequence> playing;                          // right after the event
    int sounds;                                             // button sounds of the event
    bool backKeyLocked;                                     // during the wait
};

class MenuTransitions : public testing::MenuScenarioFixture {
  public:
    void TapName(const char* name) { Tap(name); }
    void Back() {
        session->BackKey();
        session->Step();
    }
};

// Builds the action of a row. Only the pointer to the name is captured, so pass a string literal
// or another string that outlives the table. The cast is valid only for a MenuTransitions object,
// which EveryRowOfTheTable passes as *this; a different fixture must not run these actions.
std::function<void(testing::MenuScenarioFixture&)> Taps(const char* name) {
    return [name](testing::MenuScenarioFixture& f) { static_cast<MenuTransitions&>(f).TapName(name); };
}
std::function<void(testing::MenuScenarioFixture&)> BackKey() {
    return [](testing::MenuScenarioFixture& f) { static_cast<MenuTransitions&>(f).Back(); };
}
// Goes straight to the controller, with no button involved and so no check that one is on screen.
// One frame follows, as in Back().
std::function<void(testing::MenuScenarioFixture&)> Calls(void (gamecontroller::*operation)()) {
    return [operation](testing::MenuScenarioFixture& f) {
        (static_cast<MenuTransitions&>(f).game().*operation)();
        static_cast<MenuTransitions&>(f).session->Step();
    };
}

using F = testing::MenuScenarioFixture;
using G = gamecontroller;
constexpr auto kNone = MenuState::None;
constexpr auto kSettings = MenuState::Settings;
constexpr auto kShop = MenuState::ShopMenu;
constexpr auto kSettingsShop = MenuState::SettingsAndShop;
constexpr auto kRewards = MenuState::SettingsAndAchievements;
constexpr auto kTutorial = MenuState::SettingsAndTutorial;

// Built on the first call and kept for the rest of the run. The rows hold member pointers, not
// objects, so each can be applied to a newly started game.
const std::vector<Transition>& Transitions() {
    // Closing a screen that lies over settings sets the state to Settings at once, while settings
    // and the in-game shop keep their state until the wait ends. SettingsClose, for example,
    // reads: one sound, state Settings and a locked back key after the tap, then None and no menu
    // once 1.0 s has passed. In these rows the back key is locked exactly when waitSeconds is
    // above 0.
    static const std::vector<Transition> rows = {
        {"SettingsOpenInGame", &F::InGame, Taps("SettingsButton"), kSettings, 0, kSettings, {&G::SettingsMenu2},
         {&G::SettingsMenuInDirector}, 1, false},
        {"ShopOpensOverTheStartScreen", &F::OnStartScreen, Taps("OverlayShopButton"), kShop, 0, kShop,
         {&G::ShopMenu}, {&G::ShopMenuFromStartInDirector}, 1, false},
        {"ShopOpensInGame", &F::InGame, Taps("OverlayShopButton"), kShop, 0, kShop, {&G::ShopMenu},
         {&G::ShopMenuInDirector}, 1, false},
        {"ShopOpensOverTheLevelCompletedMenu", &F::AtLevelCompleted, Taps("OverlayShopButton"), kShop, 0, kShop,
         {&G::ShopMenu}, {}, 1, false},
        {"SettingsClose", &F::InSettings, Taps("SettingsMenuCloseButton"), kSettings, 1.0f, kNone, {},
         {&G::SettingsMenuOutDirector}, 1, true},
        {"SettingsBackKey", &F::InSettings, BackKey(), kSettings, 1.0f, kNone, {}, {&G::SettingsMenuOutDirector}, 1,
         true},
        {"ShopFromSettings", &F::InSettings, Taps("SettingsMenuShopButton"), kSettingsShop, 0, kSettingsShop,
         {&G::SettingsMenu2, &G::ShopMenu}, {&G::ShopMenuFromSettingsInDirector}, 1, false},
        {"RewardsFromSettings", &F::InSettings, Taps("SettingsMenuRewardsButton"), kRewards, 0, kRewards,
         {&G::SettingsMenu2, &G::RewardsMenu}, {&G::RewardsFromSettingsInDirector}, 1, false},
        {"HowToPlayFromSettings", &F::InSettings, Taps("SettingsMenuHowToPlayButton"), kTutorial, 0, kTutorial,
         {&G::SettingsMenu2, &G::TutorialMenu}, {&G::HowToPlayFromSettingsInDirector}, 1, false},
        {"GameLanguageDoesNothing", &F::InSettings, Calls(&G::OpenGameLanguageFromSettings), kSettings, 0, kSettings,
         {&G::SettingsMenu2}, {}, 0, false},
        {"ShopFromSettingsClose", &F::InShopFromSettings, Taps("ShopMenuCloseButton"), kSettings, 0.35f, kSettings,
         {&G::SettingsMenu2}, {&G::ShopMenuFromSettingsOutDirector}, 1, true},
        {"ShopFromSettingsBackKey", &F::InShopFromSettings, BackKey(), kSettings, 0.35f, kSettings,
         {&G::SettingsMenu2}, {&G::ShopMenuFromSettingsOutDirector}, 1, true},
        {"ShopFromSettingsByTriggers", &F::InShopFromSettings, Calls(&G::ClosePurchaseMenuFromSettings), kSettings,
         0.35f, kSettings, {&G::SettingsMenu2}, {}, 1, true},
        {"RewardsClose", &F::InRewards, Taps("RewardsMenuCloseButton"), kSettings, 0.3f, kSettings,
         {&G::SettingsMenu2}, {&G::RewardsFromSettingsOutDirector}, 1, true},
        {"RewardsBackKey", &F::InRewards, BackKey(), kSettings, 0.3f, kSettings, {&G::SettingsMenu2},
         {&G::RewardsFromSettingsOutDirector}, 1, true},
        {"HowToPlayClose", &F::InTutorial, Taps("TutorialMenuCloseButton"), kSettings, 0.3f, kSettings,
         {&G::SettingsMenu2}, {&G::HowToPlayFromSettingsOutDirector}, 1, true},
        {"HowToPlayBackKey", &F::InTutorial, BackKey(), kSettings, 0.3f, kSettings, {&G::SettingsMenu2},
         {&G::HowToPlayFromSettingsOutDirector}, 1, true},
        {"ShopCloseOverTheStartScreenKeepsTheState", &F::InShopFromStart, Taps("ShopMenuCloseButton"), kShop, 0.6f,
         kShop, {}, {&G::ShopMenuFromStartOutDirector}, 1, true},
        {"ShopBackKeyOverTheStartScreen", &F::InShopFromStart, BackKey(), kShop, 0.6f, kShop, {},
         {&G::ShopMenuFromStartOutDirector}, 1, true},
        {"ShopCloseOverTheLevelCompletedMenuRestoresAtOnce", &F::InShopOverLevelCompleted,
         Taps("ShopMenuCloseButton"), kNone, 0, kNone, {}, {}, 1, false},
        {"ShopCloseInGame", &F::InShopInGame, Taps("ShopMenuCloseButton"), kShop, 1.0f, kNone, {},
         {&G::ShopMenuOutDirector}, 1, true},
        {"ShopBackKeyInGame", &F::InShopInGame, BackKey(), kShop, 1.0f, kNone, {}, {&G::ShopMenuOutDirector}, 1, true},
        {"ShopReopensOverTheStartScreen", &F::InShopClosedOnStart, Taps("OverlayShopButton"), kShop, 0, kShop,
         {&G::ShopMenu}, {&G::ShopMenuFromStartInDirector}, 1, false},
        {"PlayAfterTheShopOverTheStartScreen", &F::InShopClosedOnStart, Taps("StartButton"), kNone, 0, kNone, {}, {}, 0,
         false},
        // Going back to settings from a shop that was not opened from settings would leave the
        // settings state with nothing to close.
        {"TriggersCloseIsRefusedForTheShopInGame", &F::InShopInGame, Calls(&G::ClosePurchaseMenuFromSettings), kShop, 0,
         kShop, {&G::ShopMenu}, {}, 0, false},
        {"BackKeyWithoutMenuSendsTheAppAway", &F::InGame, BackKey(), kNone, 0, kNone, {}, {}, 0, false},
    };
    return rows;
}

TEST_F(MenuTransitions, EveryRowOfTheTable) {
    for (const Transition& row : Transitions()) {
        SCOPED_TRACE(row.name);
        // The old session is dropped before the store is emptied, and Restart then begins from the
        // empty store, so no stored value passes from one row to the next.
        session.reset();
        store.ResetTo({});
        Restart();
        ConnectAnalytics();
        (this->*row.reach)();
        // A failed ASSERT inside reach returns only from reach. Stopping here ends the whole
        // table, since act would start from the wrong menu.
        if (HasFatalFailure()) return;
        // Counted after reach, which presses buttons itself: InShopFromSettings adds two sounds
        // before act runs.
        const size_t soundsBefore = ButtonSounds();
        row.act(*this);
        EXPECT_EQ(game().menuState, row.now);
        EXPECT_EQ(int(ButtonSounds() - soundsBefore), row.sounds);
        for (Sequence sequence : row.playing) EXPECT_TRUE((game().*sequence)->IsPlaying());
        EXPECT_EQ(game().AndroidBackButtonIsDisabled, row.backKeyLocked);
        if (row.waitSeconds > 0) {
            // Nothing is hidden a moment before the wait ends; everything is at its end.
            session->StepSeconds(row.waitSeconds - 0.05);
            // With a wait of 0.35 s the lock is sampled 0.30 s after the event and again at 0.40
            // s, so a wait that is off by clearly more than 0.05 s fails on one side or the other.
            EXPECT_TRUE(game().AndroidBackButtonIsDisabled);
            session->StepSeconds(0.1);
            EXPECT_FALSE(game().AndroidBackButtonIsDisabled);
            // The last check of the row depends on this too: MenuInconsistency() returns an empty
            // string as long as this flag is set.
            EXPECT_FALSE(game().isAnimatingAMenu);
        }
        EXPECT_EQ(game().menuState, row.after);
        for (auto menu : {&G::SettingsMenu2, &G::ShopMenu, &G::RewardsMenu, &G::TutorialMenu}) {
            const bool wanted = std::find(row.shownAfter.begin(), row.shownAfter.end(), menu) != row.shownAfter.end();
            EXPECT_EQ(Shown(game().*menu), wanted) << (game().*menu)->name;
        }
        EXPECT_EQ(MenuInconsistency(), "");
    }
}

TEST_F(MenuTransitions, OpeningTheShopOverTheLevelCompletedMenuHidesTheGameAndClosingBringsItBack) {
    InShopOverLevelCompleted();
    EXPECT_TRUE(game().isShowingShopOverGameOverMenu);
    EXPECT_FALSE(Shown(game().GameOverMenu));
    EXPECT_FALSE(Shown(game().TilesHolder));
    EXPECT_FALSE(Shown(game().GameUIRectTransfom));
    // Read one frame after the tap, so the shop and its background must be at full opacity at
    // once, not fading in.
    EXPECT_EQ(ShopAlpha(), 1.0f);
    EXPECT_EQ(MenuBackgroundAlpha(), 1.0f);
    Tap("ShopMenuCloseButton");
    EXPECT_EQ(game().menuState, MenuState::None);
    EXPECT_FALSE(game().isShowingShopOverGameOverMenu);
    EXPECT_TRUE(Shown(game().GameOverMenu));
    EXPECT_TRUE(Shown(game().TilesHolder));
    EXPECT_TRUE(Shown(game().GameUIRectTransfom));
    EXPECT_FALSE(Shown(game().ShopMenu));
    EXPECT_EQ(MenuBackgroundAlpha(), 0.0f);
    // Next moves on as usual.
    PressNextAndWait();
    EXPECT_EQ(game().currentLevel->Number, 2);
}

TEST_F(MenuTransitions, NextIsRefusedWhileTheShopCoversTheLevelCompletedMenu) {
    InShopOverLevelCompleted();
    // The level-completed menu is hidden, so its button is out of reach; the handler is called
    // directly to test its own refusal.
    game().PressedNextButton();
    session->StepSeconds(1.0);
    EXPECT_EQ(game().currentLevel->Number, 1);
    EXPECT_TRUE(game().isShowingShopOverGameOverMenu);
}

TEST_F(MenuTransitions, TheShopOpenedWhileNextLeavesDoesNotBringTheOldMenuBackOverTheNewLevel) {
    AtLevelCompleted();
    Tap("GameOverNextButton");
    // There is no wait between the two taps, so the shop covers the old menu while the move to
    // level 2 is under way.
    Tap("OverlayShopButton");
    ASSERT_TRUE(game().isShowingShopOverGameOverMenu);
    ASSERT_TRUE(session->StepUntil([&] { return game().currentLevel->Number == 2; }, 3.0));
    session->StepSeconds(1.0);
    // By now the level under the shop has changed. Closing would otherwise show the
    // level-completed menu again, but that menu belongs to the finished level, so just the game
    // itself may return.
    Tap("ShopMenuCloseButton");
    EXPECT_EQ(game().menuState, MenuState::None);
    EXPECT_FALSE(Shown(game().GameOverMenu)) << "the level-completed menu of level 1 stays gone";
    EXPECT_TRUE(Shown(game().TilesHolder));
}

TEST_F(MenuTransitions, BackKeyDuringACloseIsIgnored) {
    InSettings();
    Tap("SettingsMenuCloseButton");
    const size_t sounds = ButtonSounds();
    // 0.3 s lies inside the 1.0 s closing wait; with the 0.8 s below the total is 1.1 s, past its
    // end.
    session->StepSeconds(0.3);
    session->BackKey();
    session->Step();
    EXPECT_EQ(ButtonSounds(), sounds);
    EXPECT_FALSE(Logged("app shell: send to background"));
    session->StepSeconds(0.8);
    EXPECT_EQ(game().menuState, MenuState::None);
}

TEST_F(MenuTransitions, BackKeyDuringAnOpenMotionClosesAtOnce) {
    InGame();
    Tap("SettingsButton");
    // Confirms the premise: if the opening motion had already ended, the test would pass without
    // covering its case.
    ASSERT_TRUE(game().SettingsMenuInDirector->IsPlaying());
    session->BackKey();
    session->Step();
    EXPECT_TRUE(game().SettingsMenuOutDirector->IsPlaying());
    EXPECT_TRUE(game().isAnimatingAMenu);
    session->StepSeconds(1.05);
    EXPECT_EQ(game().menuState, MenuState::None);
    EXPECT_FALSE(Shown(game().SettingsMenu2));
}

TEST_F(MenuTransitions, BackKeyInTheClosedShopOverTheStartScreenClosesItAgainInsteadOfLeaving) {
    InShopClosedOnStart();
    const size_t sounds = ButtonSounds();
    // menuState is still ShopMenu although the shop is hidden, so the key is taken as another
    // close of the shop, with sound, out-motion and lock-out.
    session->BackKey();
    session->Step();
    EXPECT_EQ(ButtonSounds(), sounds + 1);
    EXPECT_TRUE(game().ShopMenuFromStartOutDirector->IsPlaying());
    EXPECT_TRUE(game().AndroidBackButtonIsDisabled);
    EXPECT_FALSE(Logged("app shell: send to background"));
}

TEST_F(MenuTransitions, TheShopIsBlockedRightAfterPlayAndDuringTheRewardMotion) {
    OnStartScreen();
    Tap("StartButton");
    session->StepSeconds(1.0);  // in game, 1.3 s have not passed
    Tap("OverlayShopButton");
    EXPECT_EQ(game().menuState, MenuState::None);
    EXPECT_FALSE(Shown(game().ShopMenu));
    // 1.0 s plus 0.4 s makes 1.4 s after play, past the 1.3 s block.
    session->StepSeconds(0.4);
    Tap("OverlayShopButton");
    EXPECT_EQ(game().menuState, MenuState::ShopMenu);
    Settle();
    Tap("ShopMenuCloseButton");
    Settle();

    CompleteLevel();
    // The block returns during the reward motion. The flag is awaited instead of a fixed time, so
    // the tap lands inside the blocked span.
    ASSERT_TRUE(session->StepUntil([&] { return game().shouldNotOpenShop; }, 3.0));
    Tap("OverlayShopButton");
    EXPECT_FALSE(Shown(game().ShopMenu));
    EXPECT_EQ(game().menuState, MenuState::None);
}

TEST_F(MenuTransitions, CloseSettingsTwiceStillEndsTheCloseAfterTheFirstWait) {
    InSettings();
    Tap("SettingsMenuCloseButton");
    session->StepSeconds(0.5);
    const size_t sounds = ButtonSounds();
    // This close starts 0.5 s into the first. The first wait ends at 1.0 s and the second at 1.5
    // s, so the checks at about 1.05 s see settings closed while one close is still running, and
    // the last tap at about 1.55 s comes after both.
    game().CloseSettings();
    EXPECT_EQ(ButtonSounds(), sounds + 1) << "the out-motion plays again";
    EXPECT_TRUE(game().SettingsMenuOutDirector->IsPlaying());
    session->StepSeconds(0.55);
    EXPECT_EQ(game().menuState, MenuState::None);
    EXPECT_FALSE(Shown(game().SettingsMenu2));
    // The second close still runs: nothing opens under it until it has ended.
    Tap("SettingsButton");
    EXPECT_FALSE(Shown(game().SettingsMenu2));
    session->StepSeconds(0.5);
    Tap("SettingsButton");
    EXPECT_TRUE(Shown(game().SettingsMenu2));
    EXPECT_EQ(game().menuState, MenuState::Settings);
}

TEST_F(MenuTransitions, OpeningRewardsAndHowToPlayIsReported) {
    InSettings();
    Tap("SettingsMenuRewardsButton");
    Settle();
    Tap("RewardsMenuCloseButton");
    Settle();
    Tap("SettingsMenuHowToPlayButton");
    // Compares the whole record since SetUp, in order, so starting the level and opening settings
    // must not have added an event.
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"open_rewards=open_rewards:1", "open_howtoplay=open_howtoplay:1"}));
}

TEST_F(MenuTransitions, TheButtonSoundIsTheCloseClipAtItsVolumeAndSilentWithSoundOff) {
    InGame();
    Tap("SettingsButton");
    const auto plays = session->audio().PlaysOf("buttonCloseAudio");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays.back().volume, 0.2f);
    Settle();
    Tap("SettingsMenuCloseButton");
    Settle();
    SettingsHelper::Instance().SetSoundOn(false);
    Tap("SettingsButton");
    // One for opening and one for closing; the third press, made with sound off, adds none.
    EXPECT_EQ(session->audio().PlaysOf("buttonCloseAudio").size(), 2u);
}

TEST_F(MenuTransitions, TheVideoOfferRefusesWithTheCannotDoSound) {
    InShopInGame();
    const size_t refusals = Refusals();
    const int32_t coins = Coins();
    Tap("ShopVideoButtonAndroid");
    EXPECT_EQ(Refusals(), refusals + 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(game().menuState, MenuState::ShopMenu);
}

TEST_F(MenuTransitions, PlayStandsStillWhileAMenuIsOpen) {
    PrepareStore("0000000000", 120);  // the first level start has the star bonus
    InGame();
    // If the countdown were already 0, it might have nothing left to lose and the comparison below
    // would prove nothing.
    ASSERT_GT(game().flickerCountDown, 0.0f);
    Tap("SettingsButton");
    const float stars = game().flickerCountDown;
    const float lamp = game().lampFlickerCounter;
    session->StepSeconds(45.0);  // longer than the reminder's delay
    // Exact float comparison is intended: a counter that stands still is not touched, so even one
    // frame's decrease must show.
    EXPECT_EQ(game().flickerCountDown, stars);
    EXPECT_EQ(game().lampFlickerCounter, lamp);
    EXPECT_FALSE(game().didFlickerLamp);
    Tap("SettingsMenuCloseButton");
    Settle();
    // The state stays Settings until the closing wait ends, so the counters get a further second
    // after Settle() in which to fall.
    session->StepSeconds(1.0);
    EXPECT_LT(game().flickerCountDown, stars) << "the countdown runs on once the menu is closed";
    EXPECT_LT(game().lampFlickerCounter, lamp);
}

PicturePtr SoundSwitchPicture(const gamecontroller& game) {
    return game.SwitchSound2Button->GetComponent<UIImage>()->picture;
}

TEST_F(MenuTransitions, TheSoundSwitchTurnsSoundOffAndOnAgainOnlyInTheSettingsMenuItself) {
    InSettings();
    const size_t sounds = ButtonSounds();
    Tap("SwitchSound2Button");
    EXPECT_FALSE(SettingsHelper::Instance().SoundIsOn());
    EXPECT_EQ(store.readInt("soundon"), 0);
    EXPECT_EQ(SoundSwitchPicture(game()), game().ToggleOff);
    EXPECT_EQ(ButtonSounds(), sounds) << "switching off is silent";
    Tap("SwitchSound2Button");
    EXPECT_TRUE(SettingsHelper::Instance().SoundIsOn());
    EXPECT_EQ(store.readInt("soundon"), 1);
    EXPECT_EQ(SoundSwitchPicture(game()), game().ToggleOn);
    EXPECT_EQ(ButtonSounds(), sounds + 1) << "switching on plays the button sound";
    // With a screen open over settings the switch is refused.
    Tap("SettingsMenuRewardsButton");
    // The state is SettingsAndAchievements now. Calling the handler directly gets past the
    // covering screen; had the switch been taken, sound would be off.
    game().SwitchedSound();
    EXPECT_TRUE(SettingsHelper::Instance().SoundIsOn());
}

TEST_F(MenuTransitions, TheSwitchesShowTheStoredSettingsFromTheStart) {
    store.writeInt("soundon", 0);
    // The value has to be stored before the restart: the pictures are checked on the start screen
    // without opening settings, so they must be right from startup.
    Restart();
    ConnectAnalytics();
    OnStartScreen();
    EXPECT_EQ(SoundSwitchPicture(game()), game().ToggleOff);
    EXPECT_EQ(game().SwitchMusic2Button->GetComponent<UIImage>()->picture, game().ToggleOn);
}

class MenusOnIOS : public testing::MenuScenarioFixture {
  protected:
    void SetUp() override {
        // Set before the base SetUp, which creates the game, so that the game starts on this
        // platform.
        device.platform = PlatformKind::IOS;
        testing::MenuScenarioFixture::SetUp();
    }
};

TEST_F(MenusOnIOS, TheBackKeyDoesNothing) {
    InSettings();
    session->BackKey();
    session->Step();
    EXPECT_EQ(game().menuState, MenuState::Settings);
    EXPECT_FALSE(game().SettingsMenuOutDirector->IsPlaying());
    Tap("SettingsMenuCloseButton");
    Settle();
    // Pressed again with no menu open, the situation in which the
    // BackKeyWithoutMenuSendsTheAppAway row expects the app to leave.
    session->BackKey();
    session->Step();
    EXPECT_FALSE(Logged("app shell: send to background"));
    // The other platform's video offer shows here.
    Tap("OverlayShopButton");
    EXPECT_NE(Named("ShopVideoButton"), nullptr);
    // Named() finds active objects, so null is enough to show that this button is hidden here.
    EXPECT_EQ(Named("ShopVideoButtonAndroid"), nullptr);
}

}  // namespace
}  // namespace wordfill
