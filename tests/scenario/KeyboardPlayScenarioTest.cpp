// Playing without a pointer: level 1 and every menu with Tab, Enter and Escape only, and the
// focus that shows where Enter will act.
#include "MenuScenarioFixture.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "gameplay/KeyboardPlay.h"
#include "platform/Haptics.h"
#include "progress/AccessibilityOptions.h"

namespace wordfill {
namespace {

// Drives the game through key presses and checks both what they do and where the focus is shown.
// The helpers build on each other: FocusOn tabs through the current targets until the wanted
// object has the focus, and PressNamed then presses Enter and lets the menus settle. The list of
// targets changes with the open menu and the tiles on the board, so it is asked for anew each
// time. A failed ASSERT leaves just the helper it stands in, so callers that must not go on check
// HasFatalFailure.
class KeyboardPlayScenario : public testing::MenuScenarioFixture {
  protected:
    KeyboardPlay& Keyboard() { return *game().gameObject().GetComponent<KeyboardPlay>(); }
    void Press(FocusKey key, bool shift = false) { session->PressKey(key, shift); }
    void Enter() { Press(FocusKey::Enter); }
    // The back key goes in by its own call, and the step lets a frame run before the caller looks
    // at the result.
    void Escape() {
        session->BackKey();
        session->Step();
    }
    // Tab until the target has the focus (at most once round the targets).
    void FocusOn(GameObject* target) {
        ASSERT_NE(target, nullptr);
        // Counted once, before the first Tab. With 6 targets there are at most 7 presses, so an
        // object that is no target ends in the ASSERT below instead of an endless loop.
        const size_t presses = Keyboard().Targets().size() + 1;
        for (size_t i = 0; i < presses && Keyboard().Focused() != target; ++i) Press(FocusKey::Tab);
        ASSERT_EQ(Keyboard().Focused(), target) << target->name << " never got the focus";
    }
    void FocusOnNamed(const std::string& name) { FocusOn(Named(name)); }
    void PressNamed(const std::string& name) {
        FocusOnNamed(name);
        // Enter would otherwise act on whatever else holds the focus.
        if (HasFatalFailure()) return;
        Enter();
        Settle();
    }
    bool IsTarget(GameObject* object) {
        const auto targets = Keyboard().Targets();
        return std::find(targets.begin(), targets.end(), object) != targets.end();
    }
    // A dropped tile may fly home or complete a word; both animations must be over before the next
    // key or check. Five seconds is the limit, and running into it is not reported here.
    void WaitForTheRoutine() {
        session->StepUntil(
            [&] { return !game().isAnimatingBackToPrepare && !game().isAnimatingWordCompleted; }, 5.0);
    }
};

TEST_F(KeyboardPlayScenario, LevelOneAndEveryMenuWithTheKeyboardOnly) {
    OnStartScreen();
    EXPECT_EQ(Keyboard().Focused(), nullptr) << "no focus shows until a focus key is pressed";
    FocusOnNamed("StartButton");
    Enter();
    WaitForTilesIn();
    ASSERT_NE(game().currentLevel, nullptr);
    // The shop button is tried next, so the flag that holds the shop back has to clear first.
    ASSERT_TRUE(session->StepUntil([&] { return !game().shouldNotOpenShop; }, 3.0));

    // The shop from the game, closed with Escape.
    PressNamed("OverlayShopButton");
    ASSERT_EQ(game().menuState, MenuState::ShopMenu);
    EXPECT_FALSE(IsTarget(game().puzzleTiles.front())) << "under a menu the board takes no focus";
    Escape();
    Settle();
    ASSERT_EQ(game().menuState, MenuState::None);

    // Settings and every screen it opens, each closed by its close button or by Escape.
    PressNamed("SettingsButton");
    ASSERT_EQ(game().menuState, MenuState::Settings);
    EXPECT_FALSE(IsTarget(Named("SettingsButton"))) << "the top bar under the menu takes no focus";
    struct Screen {
        const char* row;
        MenuState state;
        const char* close;  // empty: Escape
    };
    for (const Screen& screen :
         {Screen{"SettingsMenuHowToPlayButton", MenuState::SettingsAndTutorial, "TutorialMenuCloseButton"},
          Screen{"SettingsMenuRewardsButton", MenuState::SettingsAndAchievements, ""},
          Screen{"SettingsMenuShopButton", MenuState::SettingsAndShop, "ShopMenuCloseButton"},
          Screen{"SettingsMenuAccessibilityButton", MenuState::SettingsAndAccessibility, ""}}) {
        SCOPED_TRACE(screen.row);
        PressNamed(screen.row);
        ASSERT_EQ(game().menuState, screen.state);
        EXPECT_FALSE(IsTarget(Named("SettingsMenuCloseButton"))) << "only the screen on top takes the focus";
        if (screen.state == MenuState::SettingsAndAccessibility) {
            // Every row's control is reached and pressed by the keyboard; level 1 below is then
            // played with the options on.
            const struct {
                const char* control;
                const std::string& key;
                int stored;
            } rows[] = {
                {"TapToPlaceSwitch", AccessibilityOptions::KeyTapToPlace, 1},
                {"SoundVolumeButton", AccessibilityOptions::KeySoundVolume, 75},
                {"MusicVolumeButton", AccessibilityOptions::KeyMusicVolume, 75},
                {"LargerTextButton", AccessibilityOptions::KeyTextSize, 125},
                {"ShapeCuesSwitch", AccessibilityOptions::KeyShapeCues, 1},
                {"CalmMotionSwitch", AccessibilityOptions::KeyCalmMotion, 1},
            };
            for (const auto& row : rows) {
                SCOPED_TRACE(row.control);
                // One press per control, so the stored value is the first step away from the
                // default: a switch goes to 1, a volume to 75, the text size to 125.
                PressNamed(row.control);
                EXPECT_EQ(store.readInt(row.key), row.stored);
            }
        }
        // An empty string has the terminating zero as its first character, so those screens take
        // the Escape branch.
        if (*screen.close) {
            PressNamed(screen.close);
        } else {
            Escape();
            Settle();
        }
        // Closing a screen leads back to settings, not to the game, so the next row can be reached
        // straight away.
        ASSERT_EQ(game().menuState, MenuState::Settings);
        EXPECT_EQ(MenuInconsistency(), "");
    }
    // The sound switch, off and on again.
    PressNamed("SwitchSound2Button");
    EXPECT_EQ(store.readInt("soundon"), 0);
    // The focus is still on the switch, so a second Enter turns the sound on again without any
    // Tab.
    Enter();
    EXPECT_EQ(store.readInt("soundon"), 1);
    PressNamed("SettingsMenuCloseButton");
    ASSERT_EQ(game().menuState, MenuState::None);

    // Level 1: each tile to its square.
    int moves = 0;
    // The limit of 10 ends the loop if tiles are refused and the level cannot complete.
    while (!game().gameIsPlayingLevelCompletedAnimations && moves < 10) {
        GameObject* square = FirstFreeSquare();
        ASSERT_NE(square, nullptr);
        GameObject* tile = TileFor(square);
        FocusOn(tile);
        if (HasFatalFailure()) return;
        Enter();
        ASSERT_EQ(game().draggingPlayableTile, tile) << "Enter lifts the focused tile";
        // The lifted tile stays lifted while Tab moves the focus on to the square; the next Enter
        // drops it there.
        FocusOn(square);
        if (HasFatalFailure()) return;
        Enter();
        WaitForTheRoutine();
        ++moves;
    }
    ASSERT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
    // One pass is one drop. A refused drop would leave the same square free and push the count up.
    EXPECT_EQ(moves, 3);
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    EXPECT_EQ(store.Flushed().at("completedlevel"), StoreValue{1});
    PressNamed("GameOverNextButton");
    ASSERT_TRUE(
        session->StepUntil([&] { return game().currentLevel && game().currentLevel->Number == 2; }, 5.0));
}

TEST_F(KeyboardPlayScenario, EnterOnALiftedTileOrAnEmptySquareDoesWhatATapWould) {
    StartPlaying();
    GameObject* square = EmptySquare(0, 1);
    GameObject* wrong = WrongTileFor(square);
    // Taken before the first lift, to compare with once the tile has been sent back.
    const Vec3 home = StateOf(wrong)->originalPosition;

    // Enter on a square with nothing lifted is refused with the cannot-do sound.
    const size_t refusals = Refusals();
    FocusOn(square);
    Enter();
    EXPECT_EQ(Refusals(), refusals + 1);
    EXPECT_TRUE(game().placedPlayableTiles.empty());

    // Lifted, then Enter on it again: home.
    FocusOn(wrong);
    Enter();
    ASSERT_EQ(game().draggingPlayableTile, wrong);
    // No Tab in between: the focus stays on the lifted tile, so this Enter lands on the same tile.
    Enter();
    WaitForTheRoutine();
    EXPECT_EQ(game().draggingPlayableTile, nullptr);
    EXPECT_EQ(wrong->localPosition, home);

    // A wrong letter placed by keys is stored, can be lifted off the board again and stays movable.
    FocusOn(wrong);
    Enter();
    FocusOn(square);
    Enter();
    WaitForTheRoutine();
    ASSERT_EQ(game().placedPlayableTiles.size(), 1u);
    // The record holds the tile with row 0, column 1 and false, since the letter is wrong for that
    // square.
    EXPECT_EQ(store.readText("level_placedtiles"), Record(wrong, 0, 1, false));
    EXPECT_FALSE(IsTarget(square)) << "a taken square is no target; the tile on it is";
    EXPECT_TRUE(IsTarget(wrong));

    // Lifting another tile while one is lifted puts the first home at once.
    GameObject* other = nullptr;
    // Any tile but the wrong one will do; the loop ends with the last such tile.
    for (GameObject* t : game().puzzleTiles) {
        if (t != wrong) other = t;
    }
    FocusOn(wrong);
    Enter();
    ASSERT_EQ(game().draggingPlayableTile, wrong);
    EXPECT_EQ(store.readText("level_placedtiles"), "") << "lifted off the board, its record is gone";
    FocusOn(other);
    Enter();
    EXPECT_EQ(game().draggingPlayableTile, other);
    // There is no wait before this check, so a tile still flying home would fail it.
    EXPECT_EQ(wrong->localPosition, home);

    // Shift+Tab goes the other way round.
    const auto targets = Keyboard().Targets();
    // With three targets the first, the second and the last are different objects, so a step and a
    // wrap cannot be mistaken for each other.
    ASSERT_GE(targets.size(), 3u);
    FocusOn(targets[1]);
    Press(FocusKey::Tab, true);
    EXPECT_EQ(Keyboard().Focused(), targets[0]);
    Press(FocusKey::Tab, true);
    EXPECT_EQ(Keyboard().Focused(), targets.back()) << "and wraps";
    // The right arrow moves on as Tab does, here from the last target round to the first.
    Press(FocusKey::Right);
    EXPECT_EQ(Keyboard().Focused(), targets[0]);
}

TEST_F(KeyboardPlayScenario, TheFocusShowsAsARingOnTheBoardAndAFrameRoundAButton) {
    StartPlaying();
    GameObject* ring = Keyboard().WorldRing;
    GameObject* frame = Keyboard().ButtonFrame;
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(ring->IsActiveInHierarchy());
    EXPECT_FALSE(frame->IsActiveInHierarchy());

    GameObject* tile = game().puzzleTiles.front();
    FocusOn(tile);
    // Ring and frame are looked at after a frame has run with the new focus.
    session->Step();
    EXPECT_TRUE(ring->IsActiveInHierarchy());
    EXPECT_FALSE(frame->IsActiveInHierarchy());
    EXPECT_NEAR(ring->WorldPosition().x, tile->WorldPosition().x, 1e-4);
    EXPECT_NEAR(ring->WorldPosition().y, tile->WorldPosition().y, 1e-4);

    GameObject* settings = Named("SettingsButton");
    FocusOn(settings);
    session->Step();
    EXPECT_FALSE(ring->IsActiveInHierarchy());
    ASSERT_TRUE(frame->IsActiveInHierarchy());
    // The frame must enclose the button on all four sides yet be at most 20 pixels wider: a button
    // 80 wide allows a frame of up to 100.
    const Rect around = ScreenRectOf(*frame);
    const Rect button = ScreenRectOf(*settings);
    EXPECT_LE(around.x, button.x);
    EXPECT_LE(around.y, button.y);
    EXPECT_GE(around.XMax(), button.XMax());
    EXPECT_GE(around.YMax(), button.YMax());
    EXPECT_LE(around.width, button.width + 20.0f) << "snug round the button";

    // A pointer player never sees either.
    session.reset();
    Restart();
    StartPlaying();
    session->Step(30);
    // Asked for again through Keyboard(), because ring and frame above belong to the session that
    // was dropped.
    EXPECT_FALSE(Keyboard().WorldRing->IsActiveInHierarchy());
    EXPECT_FALSE(Keyboard().ButtonFrame->IsActiveInHierarchy());
}

// A device with a motor shows the seventh row, vibration: on the short phone at the largest text
// size the card with all seven rows stays on the screen, and the keyboard reaches its switch too.
TEST_F(KeyboardPlayScenario, WhereTheDeviceVibratesItsRowIsReachedAndTheFullPageFitsTheShortPhone) {
    // Reports a motor, which is what makes the vibration row appear, and does nothing when told to
    // vibrate.
    class StillMotor final : public Haptics {
      public:
        bool IsAvailable() const override { return true; }
        void Vibrate(HapticEvent) override {}
    } motor;
    // The motor, the screen size and the stored text size are all set before Restart, so that the
    // new session starts with them.
    customizeSession = [&](GameSessionOptions& options) { options.haptics = &motor; };
    device.widthPixels = 640;
    device.heightPixels = 960;
    device.dpi = 326;
    device.platform = PlatformKind::Android;
    store.writeInt(AccessibilityOptions::KeyTextSize, 150);
    session.reset();
    Restart();
    InAccessibility();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Shown(game().HapticsRow));
    const Rect card = ScreenRectOf(*Named("AccessibilityMenuCard"));
    // Guards the checks below: a card that had stayed small would fit the 960 pixel screen without
    // proving anything about the largest text.
    EXPECT_GT(card.height, 700.0f) << "the card fills most of the screen's height";
    EXPECT_GE(card.x, 0.0f);
    EXPECT_GE(card.y, 0.0f);
    EXPECT_LE(card.XMax(), 640.0f);
    EXPECT_LE(card.YMax(), 960.0f);
    const Rect row = ScreenRectOf(*game().HapticsRow);
    EXPECT_LE(row.YMax(), card.YMax()) << "the last row stays on its card";
    EXPECT_GE(row.y, card.y);
    EXPECT_GT(row.height, 60.0f);
    PressNamed("HapticsSwitch");
    // Vibration is on until it is switched off, so one press stores 0, and the switch must show
    // the off picture as well.
    EXPECT_EQ(store.readInt(AccessibilityOptions::KeyHaptics), 0);
    EXPECT_EQ(game().HapticsSwitch->GetComponent<UIImage>()->picture, game().ToggleOff);
}

}  // namespace
}  // namespace wordfill
