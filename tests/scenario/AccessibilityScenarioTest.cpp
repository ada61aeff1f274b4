// The accessibility page as a player reaches it from settings, its stored switch, and tap to place:
// a level played with taps only, what each tap does to the lifted tile, and the game unchanged
// while the option is off.
#include <algorithm>
#include <string>

#include "MenuScenarioFixture.h"
#include "engine/RectTransform.h"
#include "engine/UILabel.h"
#include "platform/Haptics.h"
#include "platform/Platform.h"
#include "progress/AccessibilityOptions.h"

namespace wordfill {
namespace {

class Accessibility : public testing::MenuScenarioFixture {
  protected:
    PicturePtr TapSwitchPicture() { return game().TapToPlaceSwitch->GetComponent<UIImage>()->picture; }

    // Switches tap to place on the way a player does and comes back to the board.
    void SwitchTapToPlaceOnInTheMenu() {
        InAccessibility();
        if (HasFatalFailure()) return;
        Tap("TapToPlaceSwitch");
        Tap("AccessibilityMenuCloseButton");
        Settle();
        Tap("SettingsMenuCloseButton");
        Settle();
        ASSERT_EQ(game().menuState, MenuState::None);
    }

    // A press and release one frame apart on a world point, as a finger's tap.
    void TapWorld(Vec3 world) {
        const Vec2 at = session->ScreenPointOfWorld(world);
        session->PointerDown(at);
        session->Step();
        session->PointerUp(at);
        session->Step();
    }
    void WaitForTheRoutine() {
        session->StepUntil(
            [&] { return !game().isAnimatingBackToPrepare && !game().isAnimatingWordCompleted; }, 5.0);
    }
    bool Placed(GameObject* tile) {
        return std::find(game().placedPlayableTiles.begin(), game().placedPlayableTiles.end(), tile) !=
               game().placedPlayableTiles.end();
    }
    // The stored text of the key as it reached the disk; empty when it is absent.
    std::string FlushedText(const std::string& key) {
        const auto found = store.Flushed().find(key);
        const std::string* text =
            found == store.Flushed().end() ? nullptr : std::get_if<std::string>(&found->second);
        return text ? *text : std::string();
    }
    bool RingShown(GameObject* tile) {
        GameObject* ring = tile->Find("SelectionRing");
        return ring && ring->IsActiveInHierarchy();
    }
};

TEST_F(Accessibility, ThePageOpensFromSettingsAndClosesByItsButtonAndTheBackKey) {
    InAccessibility();
    ASSERT_EQ(game().menuState, MenuState::SettingsAndAccessibility);
    EXPECT_TRUE(Shown(game().AccessibilityMenu));
    EXPECT_TRUE(Shown(game().SettingsMenu2)) << "the page opens over settings";
    EXPECT_EQ(game().AccessibilityMenuTitle->GetComponent<UILabel>()->text, "ДОСТУПНОСТЬ");
    EXPECT_EQ(game().TapToPlaceText->GetComponent<UILabel>()->text, "ХОД КАСАНИЕМ");
    EXPECT_EQ(game().SettingsMenu2AccessibilityText->GetComponent<UILabel>()->text, "ДОСТУПНОСТЬ");
    EXPECT_EQ(MenuInconsistency(), "");

    // Under the page the settings rows and switches refuse, as under the other screens.
    const size_t sounds = ButtonSounds();
    game().SwitchedSound();
    game().OpenTutorialFromSettingsMenu();
    game().OpenRewardsFromSettings();
    game().OpenShopFromSettings();
    EXPECT_EQ(game().menuState, MenuState::SettingsAndAccessibility);
    EXPECT_EQ(store.readInt("soundon"), 1);
    EXPECT_EQ(ButtonSounds(), sounds);

    Tap("AccessibilityMenuCloseButton");
    EXPECT_EQ(game().menuState, MenuState::Settings) << "back in settings at once";
    EXPECT_TRUE(game().isAnimatingAMenu);
    Settle();
    EXPECT_FALSE(Shown(game().AccessibilityMenu));
    EXPECT_TRUE(Shown(game().SettingsMenu2));
    EXPECT_EQ(MenuInconsistency(), "");

    // On Android the back key closes the page, then settings.
    session.reset();
    device.platform = PlatformKind::Android;
    Restart();
    ConnectAnalytics();
    InAccessibility();
    ASSERT_EQ(game().menuState, MenuState::SettingsAndAccessibility);
    session->BackKey();
    session->Step();
    EXPECT_EQ(game().menuState, MenuState::Settings);
    Settle();
    EXPECT_FALSE(Shown(game().AccessibilityMenu));
    session->BackKey();
    session->Step();
    Settle();
    EXPECT_EQ(game().menuState, MenuState::None);
    EXPECT_EQ(MenuInconsistency(), "");
}

TEST_F(Accessibility, TheTapToPlaceSwitchIsStoredAtOnceAndSurvivesARestart) {
    InAccessibility();
    EXPECT_FALSE(store.contains(AccessibilityOptions::KeyTapToPlace)) << "nothing is written at the default";
    EXPECT_EQ(TapSwitchPicture(), game().ToggleOff);
    const size_t sounds = ButtonSounds();
    Tap("TapToPlaceSwitch");
    EXPECT_EQ(store.Flushed().at(AccessibilityOptions::KeyTapToPlace), StoreValue{1}) << "flushed at once";
    EXPECT_EQ(TapSwitchPicture(), game().ToggleOn);
    EXPECT_EQ(ButtonSounds(), sounds + 1);

    KillAndRestart();
    ConnectAnalytics();
    InAccessibility();
    EXPECT_EQ(TapSwitchPicture(), game().ToggleOn) << "the page shows the stored option";
    EXPECT_TRUE(AccessibilityOptions::TapToPlace());
    Tap("TapToPlaceSwitch");
    EXPECT_EQ(store.readInt(AccessibilityOptions::KeyTapToPlace), 0);
    EXPECT_EQ(TapSwitchPicture(), game().ToggleOff);
    KillAndRestart();
    EXPECT_FALSE(AccessibilityOptions::TapToPlace());
}

TEST_F(Accessibility, ADamagedOptionReadsAsItsDefaultWithALogLine) {
    for (const StoreValue& damaged : {StoreValue{std::string("yes")}, StoreValue{7}, StoreValue{-1}}) {
        store.ResetTo({{AccessibilityOptions::KeyTapToPlace, damaged}});
        logLines.clear();
        EXPECT_FALSE(AccessibilityOptions::TapToPlace());
        EXPECT_TRUE(Logged("taptoplace is neither 0 nor 1")) << "the damage is told";
        // The player's next choice replaces it.
        AccessibilityOptions::SetTapToPlace(true);
        EXPECT_TRUE(AccessibilityOptions::TapToPlace());
    }
}

// The sound level is read at every cue: a damaged one is told once while it is there, not at every
// drop, and again when it changes; reading it loses nothing.
TEST_F(Accessibility, ADamagedVolumeIsToldOnceWhileItIsThere) {
    session.reset();
    store.ResetTo({{AccessibilityOptions::KeySoundVolume, StoreValue{std::string("very loud")}},
                   {AccessibilityOptions::KeyTextSize, StoreValue{-150}}});
    Restart();
    logLines.clear();
    StartPlaying();
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AccessibilityOptions::TextSizePercent(), 100);
    const auto told = [&](const std::string& text) {
        return std::count_if(logLines.begin(), logLines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(told("soundvolume is not 25, 50, 75 or 100"), 1);
    EXPECT_EQ(told("textsize is not 100, 125 or 150"), 1);
    EXPECT_EQ(AccessibilityOptions::SoundVolumePercent(), 100);
    store.writeInt(AccessibilityOptions::KeySoundVolume, 2147483647);
    EXPECT_EQ(AccessibilityOptions::SoundVolumePercent(), 100);
    EXPECT_EQ(AccessibilityOptions::SoundVolumePercent(), 100);
    EXPECT_EQ(told("soundvolume is not 25, 50, 75 or 100"), 2) << "another damage is told again";
    EXPECT_EQ(store.readInt(AccessibilityOptions::KeySoundVolume), 2147483647) << "nothing is lost by reading";
    EXPECT_EQ(store.readInt(AccessibilityOptions::KeyTextSize), -150);
}

TEST_F(Accessibility, LevelOneIsFinishedByTapsOnly) {
    // The same level played by drags first, on a store of its own, for the coins it pays.
    StartPlaying();
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    const int32_t coinsByDrags = Coins();
    session.reset();
    store.ResetTo({});
    Restart();
    ConnectAnalytics();

    SwitchTapToPlaceOnInTheMenu();
    if (HasFatalFailure()) return;
    ASSERT_EQ(game().currentLevel->Number, 1);
    int taps = 0;
    while (!game().gameIsPlayingLevelCompletedAnimations && taps < 40) {
        GameObject* square = FirstFreeSquare();
        ASSERT_NE(square, nullptr);
        GameObject* tile = TileFor(square);
        ASSERT_NE(tile, nullptr);
        session->TapTileTo(*tile, square->WorldPosition());
        taps += 2;
        WaitForTheRoutine();
    }
    ASSERT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
    EXPECT_EQ(taps, 6) << "one tap on each of the three tiles and one on its square";
    EXPECT_EQ(game().indexesOfCorrectWords.size(), 3u);
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    EXPECT_EQ(store.Flushed().at("completedlevel"), StoreValue{1});
    EXPECT_EQ(Coins(), coinsByDrags) << "taps pay what drags pay";
    EXPECT_EQ(store.Flushed().at("key_curent_currency"), StoreValue{coinsByDrags});
}

TEST_F(Accessibility, EachTapOnTheLiftedTileDoesWhatAPlayerExpects) {
    AccessibilityOptions::SetTapToPlace(true);
    StartPlaying();
    GameObject* square = EmptySquare(0, 1);
    ASSERT_NE(square, nullptr);
    GameObject* tile = WrongTileFor(square);  // so that no drop completes a word
    const Vec3 home = StateOf(tile)->originalPosition;

    // A tap lifts the tile and rings it; it waits while the finger is away.
    TapWorld(tile->WorldPosition());
    ASSERT_EQ(game().draggingPlayableTile, tile);
    EXPECT_TRUE(game().isTapSelectedTile);
    EXPECT_EQ(tile->localPosition, home + gamecontroller::playableTileOffset);
    session->Step(5);
    EXPECT_TRUE(RingShown(tile));
    EXPECT_EQ(tile->localPosition, home + gamecontroller::playableTileOffset);

    // A second tap on it puts it home.
    TapWorld(tile->WorldPosition());
    WaitForTheRoutine();
    EXPECT_EQ(game().draggingPlayableTile, nullptr);
    EXPECT_EQ(tile->localPosition, home);
    session->Step();
    EXPECT_FALSE(RingShown(tile));

    // A tap on a square drops it there: placed, stored, with the place sound.
    const size_t placeSounds = session->audio().commands.size();
    TapWorld(tile->WorldPosition());
    TapWorld(square->WorldPosition());
    ASSERT_TRUE(Placed(tile));
    EXPECT_EQ(tile->localPosition, (Vec3{square->localPosition.x, square->localPosition.y, -2.0f}));
    EXPECT_EQ(FlushedText("level_placedtiles"), Record(tile, 0, 1, false));
    EXPECT_GT(session->audio().commands.size(), placeSounds);

    // A placed tile of an unfinished word is tapped back up: its record goes at once.
    TapWorld(tile->WorldPosition());
    ASSERT_EQ(game().draggingPlayableTile, tile);
    EXPECT_FALSE(Placed(tile));
    EXPECT_EQ(FlushedText("level_placedtiles"), "");
    // ... and a tap off the board sends it home.
    TapWorld({0.0f, 3.0f, 0.0f});
    WaitForTheRoutine();
    EXPECT_EQ(tile->localPosition, home);
    EXPECT_EQ(game().draggingPlayableTile, nullptr);

    // A tap on a square that is already taken sends the lifted tile home and leaves the other.
    TapWorld(tile->WorldPosition());
    TapWorld(square->WorldPosition());
    ASSERT_TRUE(Placed(tile));
    GameObject* other = nullptr;
    for (GameObject* t : game().puzzleTiles) {
        if (!Placed(t)) other = t;
    }
    ASSERT_NE(other, nullptr);
    const Vec3 otherHome = StateOf(other)->originalPosition;
    TapWorld(other->WorldPosition());
    TapWorld(square->WorldPosition());
    WaitForTheRoutine();
    EXPECT_EQ(other->localPosition, otherHome);
    EXPECT_TRUE(Placed(tile));

    // Dragging keeps working with the option on.
    Place(other, EmptySquare(1, 0));
    EXPECT_TRUE(Placed(other));
}

TEST_F(Accessibility, WithTheOptionOffATapLiftsNothingAndPlacesNothing) {
    StartPlaying();
    GameObject* square = EmptySquare(0, 1);
    GameObject* tile = TileFor(square);
    const Vec3 home = StateOf(tile)->originalPosition;
    TapWorld(tile->WorldPosition());
    WaitForTheRoutine();
    EXPECT_EQ(game().draggingPlayableTile, nullptr) << "the release drops the tile where it was: home";
    EXPECT_FALSE(game().isTapSelectedTile);
    TapWorld(square->WorldPosition());
    WaitForTheRoutine();
    EXPECT_FALSE(Placed(tile));
    EXPECT_EQ(tile->localPosition, home);
    EXPECT_FALSE(store.contains(AccessibilityOptions::KeyTapToPlace));
}

TEST_F(Accessibility, TheVolumeButtonsStepTheLevelsOfTheCuesAndTheMusicAndKeepThem) {
    InAccessibility();
    const auto label = [&](GameObject* button) {
        return button->Find(button->name + "Label")->GetComponent<UILabel>()->text;
    };
    EXPECT_EQ(label(game().SoundVolumeButton), "100 %");
    EXPECT_FALSE(store.contains(AccessibilityOptions::KeySoundVolume)) << "nothing is written at the default";
    const float click = 0.2f;  // the button sound's own volume
    for (int32_t expected : {75, 50, 25, 100, 75}) {
        Tap("SoundVolumeButton");
        EXPECT_EQ(label(game().SoundVolumeButton), std::to_string(expected) + " %");
        EXPECT_EQ(store.Flushed().at(AccessibilityOptions::KeySoundVolume), StoreValue{expected});
        const auto clicks = session->audio().PlaysOf("buttonCloseAudio");
        ASSERT_FALSE(clicks.empty());
        EXPECT_FLOAT_EQ(clicks.back().volume, click * float(expected) / 100.0f) << "heard at the new level";
    }
    Tap("MusicVolumeButton");
    Tap("MusicVolumeButton");
    EXPECT_EQ(label(game().MusicVolumeButton), "50 %");
    std::vector<AudioCommand> music;
    for (const AudioCommand& c : session->audio().commands) {
        if (c.sourceName == "MusicSource" && c.kind == AudioCommand::Kind::Play) music.push_back(c);
    }
    ASSERT_FALSE(music.empty());
    EXPECT_FLOAT_EQ(music.back().volume, gamecontroller::kMusicVolume * 0.5f)
        << "the loop plays on at the new level";

    // After a restart the levels are kept: the page shows them, the loop and the cues use them.
    KillAndRestart();
    ConnectAnalytics();
    OnStartScreen();
    float loop = 0.0f;
    for (const AudioCommand& c : session->audio().commands) {
        if (c.sourceName == "MusicSource" && c.kind == AudioCommand::Kind::Play) loop = c.volume;
    }
    EXPECT_FLOAT_EQ(loop, gamecontroller::kMusicVolume * 0.5f);
    const auto start = session->audio().PlaysOf("StartMenuAudio");
    ASSERT_FALSE(start.empty());
    EXPECT_FLOAT_EQ(start.back().volume, 0.4f * 0.75f);
    InAccessibility();
    EXPECT_EQ(label(game().SoundVolumeButton), "75 %");
    EXPECT_EQ(label(game().MusicVolumeButton), "50 %");

    // A damaged level plays at 100 % with a log line.
    store.writeText(AccessibilityOptions::KeySoundVolume, "loud");
    store.writeInt(AccessibilityOptions::KeyMusicVolume, 60);
    logLines.clear();
    EXPECT_EQ(AccessibilityOptions::SoundVolumePercent(), 100);
    EXPECT_EQ(AccessibilityOptions::MusicVolumePercent(), 100);
    EXPECT_TRUE(Logged("soundvolume is not 25, 50, 75 or 100"));
    EXPECT_TRUE(Logged("musicvolume is not 25, 50, 75 or 100"));
    AccessibilityOptions::SetMusicVolumePercent(33);
    EXPECT_EQ(store.readInt(AccessibilityOptions::KeyMusicVolume), 60) << "a level that is none is refused";
}

// A motor that remembers every vibration asked of it.
class RecordingHaptics final : public Haptics {
  public:
    bool IsAvailable() const override { return true; }
    void Vibrate(HapticEvent event) override { events.push_back(event); }
    size_t Count(HapticEvent event) const { return size_t(std::count(events.begin(), events.end(), event)); }
    std::vector<HapticEvent> events;
};

TEST_F(Accessibility, AMotorVibratesOnDropsWordsAndTheLevelUntilSwitchedOff) {
    RecordingHaptics motor;
    customizeSession = [&](GameSessionOptions& options) { options.haptics = &motor; };
    session.reset();
    Restart();
    ConnectAnalytics();
    InGame();
    // Level 1: each of the three drops completes its word, the last one the level.
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    EXPECT_EQ(motor.Count(HapticEvent::Drop), 3u);
    EXPECT_EQ(motor.Count(HapticEvent::WordCompleted), 3u);
    EXPECT_EQ(motor.Count(HapticEvent::LevelFinished), 1u);
    EXPECT_FALSE(store.contains(AccessibilityOptions::KeyHaptics)) << "on by default, nothing written";

    PressNextAndWait();
    Tap("SettingsButton");
    Settle();
    Tap("SettingsMenuAccessibilityButton");
    Settle();
    ASSERT_TRUE(Shown(game().HapticsRow)) << "offered where the device can vibrate";
    EXPECT_EQ(game().HapticsSwitch->GetComponent<UIImage>()->picture, game().ToggleOn);
    Tap("HapticsSwitch");
    EXPECT_EQ(store.Flushed().at(AccessibilityOptions::KeyHaptics), StoreValue{0});
    EXPECT_EQ(game().HapticsSwitch->GetComponent<UIImage>()->picture, game().ToggleOff);

    KillAndRestart();
    motor.events.clear();
    StartPlaying();
    ASSERT_EQ(game().currentLevel->Number, 2);
    GameObject* square = game().emptyTilesOnBoard.front();
    Place(TileFor(square), square);
    ASSERT_FALSE(game().placedPlayableTiles.empty());
    EXPECT_TRUE(motor.events.empty()) << "switched off, it stays still after a restart";
}

TEST_F(Accessibility, WithoutAMotorTheVibrationRowIsNotOffered) {
    InAccessibility();
    ASSERT_NE(game().HapticsRow, nullptr);
    EXPECT_FALSE(Shown(game().HapticsRow));
    EXPECT_EQ(Named("HapticsSwitch"), nullptr);
    EXPECT_FALSE(Platform::HapticsMotor().IsAvailable());
    // Play goes on as ever: the desktop's motor does nothing.
    Tap("AccessibilityMenuCloseButton");
    Settle();
    Tap("SettingsMenuCloseButton");
    Settle();
    CompleteLevel();
    EXPECT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    EXPECT_FALSE(store.contains(AccessibilityOptions::KeyHaptics));
}

// Opened over the settings menu, the page covers the settings card and its close button on every
// phone and tablet it is fitted to (it is taller, so scaled down further): one close button shows.
TEST_F(Accessibility, ThePageCoversTheSettingsCardAndItsCloseButton) {
    const struct {
        int width, height, dpi;
    } screens[] = {{640, 960, 326}, {1080, 1920, 420}, {1080, 2340, 400}, {1536, 2048, 264}, {2048, 2732, 264}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        device.widthPixels = screen.width;
        device.heightPixels = screen.height;
        device.dpi = float(screen.dpi);
        Restart();
        ConnectAnalytics();
        InAccessibility();
        const Rect page = ScreenRectOf(*Named("AccessibilityMenuCard"));
        // The card drawn in the panel picture lies 24/920 in from its rectangle's sides.
        const float inset = page.width * 24.0f / 920.0f;
        const Rect settings = ScreenRectOf(*Named("SettingsMenuCard"));
        const Rect face = ScreenRectOf(*game().SettingsMenuCloseButton->Find("SettingsMenuCloseButtonFace"));
        EXPECT_LE(page.x + inset, settings.x + settings.width * 24.0f / 920.0f + 0.5f);
        EXPECT_GE(page.XMax() - inset, settings.XMax() - settings.width * 24.0f / 920.0f - 0.5f);
        EXPECT_LE(page.y, settings.y + 0.5f);
        EXPECT_GE(page.YMax(), settings.YMax() - 0.5f);
        EXPECT_LE(page.x + inset, face.x) << "the settings' close button peeks out";
        EXPECT_GE(page.XMax() - inset, face.XMax()) << "the settings' close button peeks out";
        EXPECT_GE(face.y, page.y);
    }
}

}  // namespace
}  // namespace wordfill
