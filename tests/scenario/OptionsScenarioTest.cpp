// The settings menu's options as a player uses them: the music switch and its loop, the sound
// switch silencing every cue (the delayed ones too), the language buttons and the social links;
// and every sound cue of the game heard in one session of play.
#include <set>

#include "MenuScenarioFixture.h"
#include "app/SimulationBot.h"
#include "engine/AudioSource.h"
#include "engine/UILabel.h"
#include "platform/Log.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

// These tests drive the menu through the fixture's helpers, then read back three traces of the
// same action: the audio commands the session recorded, the value in the store and what the button
// or label shows. Recorded commands pile up until Clear(), so a test that counts sounds clears the
// recording just before the action it measures.
class Options : public testing::MenuScenarioFixture {
  protected:
    // Filters the recording by source name and keeps its order, so back() is the latest music
    // command. Stops are included as well as plays. The result is a copy: call it again after each
    // tap, as an earlier result doesn't grow.
    std::vector<AudioCommand> MusicCommands() {
        std::vector<AudioCommand> music;
        for (const AudioCommand& c : session->audio().commands) {
            if (c.sourceName == "MusicSource") music.push_back(c);
        }
        return music;
    }
    // Returns the shared picture itself, so the tests compare it by identity with ToggleOn and
    // ToggleOff.
    PicturePtr MusicSwitchPicture() { return game().SwitchMusic2Button->GetComponent<UIImage>()->picture; }
    std::string StartButtonText() { return game().StartButtonText->GetComponent<UILabel>()->text; }
};

TEST_F(Options, TheMusicLoopsQuietlyFromTheStartScreenOnItsOwnSource) {
    OnStartScreen();
    const auto music = MusicCommands();
    ASSERT_EQ(music.size(), 2u);  // any earlier loop stopped, then the loop
    EXPECT_EQ(music.back().kind, AudioCommand::Kind::Play);
    EXPECT_EQ(music.back().clip->name, "Music1");
    EXPECT_TRUE(music.back().loop);
    EXPECT_LE(music.back().volume, 0.25f);
    EXPECT_NE(music.back().sourceId, game().audioSource->Id()) << "the cues keep their own source";
}

TEST_F(Options, TheMusicSwitchStopsAndStartsTheLoopAndStoresTheSetting) {
    InSettings();
    // Drops the commands from the way to the settings, so that the single Stop expected below can
    // only come from the tap.
    session->audio().Clear();
    Tap("SwitchMusic2Button");
    EXPECT_FALSE(SettingsHelper::Instance().MusicIsOn());
    EXPECT_EQ(store.readInt("musicon"), 0);
    EXPECT_EQ(MusicSwitchPicture(), game().ToggleOff);
    ASSERT_EQ(MusicCommands().size(), 1u);
    EXPECT_EQ(MusicCommands()[0].kind, AudioCommand::Kind::Stop);
    EXPECT_EQ(ButtonSounds(), 0u) << "switching off is silent";

    Tap("SwitchMusic2Button");
    EXPECT_TRUE(SettingsHelper::Instance().MusicIsOn());
    EXPECT_EQ(store.readInt("musicon"), 1);
    EXPECT_EQ(MusicSwitchPicture(), game().ToggleOn);
    // The recording isn't cleared between the two taps, so the Stop of the first is still in the
    // list and the new Play has to be looked up at the end. The button sounds add up too: none
    // from switching off plus one from switching on gives 1.
    EXPECT_EQ(MusicCommands().back().kind, AudioCommand::Kind::Play);
    EXPECT_EQ(ButtonSounds(), 1u) << "switching on plays the button sound";
}

TEST_F(Options, TheSwitchesDoNothingUnderTheShopRewardsAndHowToPlay) {
    using Reach = void (testing::MenuScenarioFixture::*)();
    // Each pointer is typed on the base fixture, so that one list can hold the three ways to a
    // screen and the loop can call them on this test.
    for (Reach reach : {static_cast<Reach>(&Options::InShopFromSettings), static_cast<Reach>(&Options::InRewards),
                        static_cast<Reach>(&Options::InTutorial)}) {
        // The session goes before the store is emptied, so no running game holds on to the old
        // state. Each round then starts from a fresh installation.
        session.reset();
        store.ResetTo({});
        Restart();
        ConnectAnalytics();
        (this->*reach)();
        // A failed ASSERT inside the called helper leaves only that helper, so the loop has to
        // stop by itself before it checks the wrong screen.
        if (HasFatalFailure()) return;
        session->audio().Clear();
        // The handlers are called directly, not tapped, so the refusal must come from them and not
        // from a menu covering the buttons.
        game().SwitchedMusic();
        game().SwitchedSound();
        EXPECT_TRUE(SettingsHelper::Instance().MusicIsOn());
        EXPECT_TRUE(SettingsHelper::Instance().SoundIsOn());
        EXPECT_NE(store.readInt("musicon"), 0);
        EXPECT_TRUE(session->audio().commands.empty());
    }
}

TEST_F(Options, MusicSwitchedOffStaysOffAfterARestart) {
    store.writeInt("musicon", 0);
    Restart();
    OnStartScreen();
    // A Stop is allowed here, because the start screen stops any earlier loop even when no new one
    // follows.
    for (const AudioCommand& c : MusicCommands()) EXPECT_NE(c.kind, AudioCommand::Kind::Play);
    EXPECT_EQ(MusicSwitchPicture(), game().ToggleOff);
}

TEST_F(Options, ADelayedCueIsSilentWhenSoundWasTurnedOffDuringItsWait) {
    InSettings();
    // Both waits begin while sound is still on. The tap comes before their 0.5 s are over and the
    // step of 1.0 s runs past their end, so silence shows that the setting is read when the wait
    // ends, not when it begins.
    game().StartCoroutine(game().PlaySoundAfterDelay("CoinsCollected", 0.5f));
    game().StartCoroutine(game().PlayMedalEarnedSoundAfterDelay(0.5f));
    Tap("SwitchSound2Button");
    session->StepSeconds(1.0);
    EXPECT_TRUE(session->audio().PlaysOf("CoinsCollected").empty());
    EXPECT_TRUE(session->audio().PlaysOf("MedalEarnedClip").empty());
    // Switched on again, the same waits end in their sounds.
    Tap("SwitchSound2Button");
    game().StartCoroutine(game().PlaySoundAfterDelay("CoinsCollected", 0.5f));
    // A name other than CoinsCollected must not fall back to that clip: the count below stays at
    // exactly 1 with both waits finished.
    game().StartCoroutine(game().PlaySoundAfterDelay("SomethingElse", 0.5f));
    game().StartCoroutine(game().PlayMedalEarnedSoundAfterDelay(0.5f));
    session->StepSeconds(1.0);
    ASSERT_EQ(session->audio().PlaysOf("CoinsCollected").size(), 1u);
    EXPECT_FLOAT_EQ(session->audio().PlaysOf("CoinsCollected")[0].volume, 0.7f);
    ASSERT_EQ(session->audio().PlaysOf("MedalEarnedClip").size(), 1u);
    EXPECT_FLOAT_EQ(session->audio().PlaysOf("MedalEarnedClip")[0].volume, 0.62f);
}

TEST_F(Options, TheLanguageButtonsSwitchTheLabelsAndTheUnusedOnesChangeNothing) {
    OnStartScreen();
    // Kept from the screen before any press, so the test compares labels without fixing their
    // wording.
    const std::string russian = StartButtonText();
    session->audio().Clear();
    game().ChangeLanguage(7);
    // The counts run on from the Clear() above: ChangeLanguage(7) makes the sound but leaves the
    // label alone, the next two calls add nothing, and SelectedLanguage1 brings the total to 2.
    EXPECT_EQ(ButtonSounds(), 1u);
    EXPECT_EQ(StartButtonText(), russian);
    game().SelectedLanguage5();
    game().SelectedLanguage12();
    EXPECT_EQ(ButtonSounds(), 1u) << "the unused entry points do nothing at all";
    game().SelectedLanguage1();
    EXPECT_EQ(ButtonSounds(), 2u);
    EXPECT_EQ(SettingsHelper::Instance().AppLanguage, SettingsHelper::Language::English);
    EXPECT_NE(StartButtonText(), russian);
    EXPECT_EQ(store.readInt(SettingsHelper::KeyAppLanguage), int32_t(SettingsHelper::Language::English));
}

TEST_F(Options, SocialLinksOfABuildWithoutAddressesOpenNothing) {
    OnStartScreen();
    std::vector<std::string> lines;
    // The sink gets a view of each line, so the lambda stores a copy. It also holds a reference to
    // the local list, which is why the sink is replaced before the test ends.
    SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    game().OpenFaceBook();
    game().OpenTwitter();
    SetLogSink({});
    for (const std::string& line : lines) EXPECT_EQ(line.find("open url"), std::string::npos) << line;
}

// Every cue of the game, heard at its volume while sound is on, and none at all with sound off.
class EveryCue : public testing::MenuScenarioFixture {
  protected:
    // Plays two runs of the app over one store and joins their commands in order. It can stop at a
    // failed ASSERT, so callers check HasFatalFailure() before they look at the recording.
    void PlayASession() {
        // Level 4 with the star bonus, left to run out, then level 4 and the medal level 5 played
        // with a hint and mistakes on the way.
        PrepareStore("0000000000", 500);
        // With 3 as the last completed level, play starts at level 4. It has to be in the store
        // before the restart that reads it.
        store.writeInt("completedlevel", 3);
        Restart();
        ConnectAnalytics();
        StartPlaying();
        // The whole star time plus 4 seconds, so the stars run out with no tile placed and the
        // level stays unfinished. That is why the bot's two levels are 4 and 5.
        session->StepSeconds(double(game().kSTARS_TIME) + 4.0);
        // The app is closed and opened again; the bot plays on from the start screen.
        heard = session->audio().commands;
        // The first run's commands had to be copied before this point, since the restart replaces
        // the session they were recorded in.
        Restart();
        ConnectAnalytics();
        SimulationOptions options;
        options.levels = 2;
        options.hintsPerLevel = 1;
        options.mistakes = true;
        SimulationBot bot(*session, options, [](const std::string&) {});
        ASSERT_TRUE(bot.Run()) << bot.StuckReport();
        // A menu opened and closed; a press on a completed word is refused.
        session->StepUntil([&] { return !game().isWaiting && game().menuState == MenuState::None; }, 5.0);
        Tap("SettingsButton");
        Settle();
        Tap("SettingsMenuCloseButton");
        Settle();
        game().PlayCantDo();
        for (const AudioCommand& c : session->audio().commands) heard.push_back(c);
        // Putting the joined list into a recording lets PlaysOf search both runs at once.
        recording.commands = heard;
    }
    std::vector<AudioCommand> heard;
    RecordingAudioOutput recording;  // what both runs of the app played
};

TEST_F(EveryCue, IsHeardAtItsVolumeWithSoundOn) {
    PlayASession();
    if (HasFatalFailure()) return;
    const std::vector<std::pair<std::string, float>> cues = {
        {"buttonCloseAudio", 0.2f}, {"cantDo", 0.8f},          {"StartMenuAudio", 0.4f},
        {"LevelStartAudio", 0.5f},  {"BackToPrepare", 0.8f},   {"wordCompleted", 0.2f},
        {"CoinsCollected", 0.7f},   {"UseHintClip", 0.7f},     {"completedWordAudio", 0.2f},
        {"MedalEarnedClip", 0.62f}, {"StartNextButtonClip", 0.8f}, {"starsEndedAudio", 0.8f}};
    for (const auto& [clip, volume] : cues) {
        const auto plays = recording.PlaysOf(clip);
        // Without this a clip that never played would pass, as the loop over its plays would be
        // empty.
        ASSERT_FALSE(plays.empty()) << clip << " was never heard";
        for (const AudioCommand& play : plays) EXPECT_FLOAT_EQ(play.volume, volume) << clip;
    }
    // The five PlaceTile clips are counted together: a session may leave one of them out, but at
    // least one placement must be heard.
    size_t placed = 0;
    for (int i = 1; i <= 5; ++i) {
        for (const AudioCommand& play : recording.PlaysOf("PlaceTile" + std::to_string(i))) {
            EXPECT_FLOAT_EQ(play.volume, 0.8f);
            ++placed;
        }
    }
    EXPECT_GT(placed, 0u);
}

TEST_F(EveryCue, NoneIsHeardWithSoundOff) {
    store.writeInt("soundon", 0);
    PlayASession();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(recording.commands.empty()) << "the music still plays";
    for (const AudioCommand& c : recording.commands) {
        // Cues are one-shots, while the music loop uses Play and Stop, so the music may go on here
        // without failing the test.
        EXPECT_NE(c.kind, AudioCommand::Kind::PlayOneShot) << c.clip->name << " at " << c.timeSeconds << " s";
    }
}

}  // namespace
}  // namespace wordfill
