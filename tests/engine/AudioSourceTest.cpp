/*
 * Drives AudioSource components in a Scene and checks the commands they send to a
 * RecordingAudioOutput instead of a sound device. A source's call passes through the output set on
 * the scene, which stores it with volume, time and source identity. The second test skips scene
 * and source and feeds Execute directly, to see what a very long recording keeps. Stored commands
 * are a limited window, while the counts cover everything since the last Clear.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Scene.h"

namespace wordfill {
namespace {

// Silence is enough: the tests look at a clip's name and how it was played, never at its samples.
AudioClipPtr Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 44100, std::vector<int16_t>(4410, 0));
}

TEST(AudioSourceTest, RecordsOverlappingPlaysWithTheirVolumesAndTimes) {
    Scene scene;
    RecordingAudioOutput output;
    scene.SetAudioOutput(&output);
    GameObject& controller = scene.CreateObject("gamecontroller");
    auto& source = controller.AddComponent<AudioSource>();
    const AudioClipPtr place = Clip("PlaceTile3");
    const AudioClipPtr completed = Clip("wordCompleted");

    source.PlayOneShot(place, 0.8f);
    scene.Step(0.25f);
    source.PlayOneShot(completed, 0.2f);
    source.PlayOneShot(place, 0.8f);  // overlaps the first, nothing is cut
    source.Stop();
    source.PlayOneShot(nullptr, 1.0f);  // logged and dropped

    // Three one-shots and the Stop. The null clip adds no command, and Stop does not remove the
    // plays recorded before it.
    ASSERT_EQ(output.commands.size(), 4u);
    EXPECT_EQ(output.PlayedClipNames(),
              (std::vector<std::string>{"PlaceTile3", "wordCompleted", "PlaceTile3"}));
    const std::vector<AudioCommand> places = output.PlaysOf("PlaceTile3");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_FLOAT_EQ(places[0].volume, 0.8f);
    EXPECT_EQ(places[0].timeSeconds, 0.0);
    EXPECT_NEAR(places[1].timeSeconds, 0.25, 1e-9);
    EXPECT_EQ(places[1].sourceName, "gamecontroller");
    EXPECT_EQ(places[1].sourceId, source.Id());
    // at(0) throws when no such play was recorded, where [0] would read past the end.
    EXPECT_EQ(output.PlaysOf("wordCompleted").at(0).volume, 0.2f);
    EXPECT_EQ(output.commands[3].kind, AudioCommand::Kind::Stop);

    // Muted sources and a copy's own identity.
    source.mute = true;
    source.PlayOneShot(place, 1.0f);
    // Still four: a muted source sends no command at all, not one with volume 0.
    EXPECT_EQ(output.commands.size(), 4u);
    GameObject& copy = scene.Instantiate(controller);
    auto* copiedSource = copy.GetComponent<AudioSource>();
    EXPECT_NE(copiedSource->Id(), source.Id());
    // The source was muted before it was copied, so the copy is unmuted explicitly before it
    // plays.
    copiedSource->mute = false;
    copiedSource->clip = Clip("music");
    copiedSource->loop = true;
    // Play takes its sound from the clip and loop fields, unlike PlayOneShot, which is given the
    // clip. It is the fifth command.
    copiedSource->Play();
    EXPECT_EQ(output.commands.back().kind, AudioCommand::Kind::Play);
    EXPECT_TRUE(output.commands.back().loop);

    // Back to the null output.
    scene.SetAudioOutput(nullptr);
    copiedSource->PlayOneShot(place, 1.0f);
    // The count stays at five because the last one-shot went to the null output.
    EXPECT_EQ(output.commands.size(), 5u);
}

// A headless game runs for hours: the recording keeps a bounded window of the latest commands and
// exact counts, not every command for ever.
TEST(AudioSourceTest, TheRecordingKeepsABoundedWindowAndExactCounts) {
    RecordingAudioOutput output;
    const AudioClipPtr place = Clip("PlaceTile1");
    const AudioClipPtr music = Clip("music");
    constexpr size_t kPlays = 200000;
    for (size_t i = 0; i < kPlays; ++i) {
        AudioCommand command;
        // Indexes ending in 9 are main sounds, so 200000 commands hold 20000 of music and 180000
        // one-shots.
        command.kind = i % 10 == 9 ? AudioCommand::Kind::Play : AudioCommand::Kind::PlayOneShot;
        command.clip = i % 10 == 9 ? music : place;
        command.timeSeconds = static_cast<double>(i);
        output.Execute(command);
        // Checked after each command, so the list may not outgrow the bound even for a moment
        // between two trims.
        ASSERT_LE(output.commands.size(), 2 * RecordingAudioOutput::kKeptCommands);
    }
    EXPECT_GE(output.commands.size(), RecordingAudioOutput::kKeptCommands);
    EXPECT_EQ(output.CommandCount(), kPlays);
    EXPECT_EQ(output.PlayCount("PlaceTile1"), kPlays / 10 * 9);
    EXPECT_EQ(output.PlayCount("music"), 0u) << "a main sound is no one-shot";
    EXPECT_EQ(output.commands.back().timeSeconds, static_cast<double>(kPlays - 1));
    // The window is the latest commands, in order.
    for (size_t i = 1; i < output.commands.size(); ++i) {
        // Times are the loop indexes, whole numbers a double holds exactly, so a gap or a swap in
        // the window shows as a difference other than 1.
        ASSERT_EQ(output.commands[i].timeSeconds, output.commands[i - 1].timeSeconds + 1.0);
    }
    // The last index, 199999, ends in 9 and is music; the last one-shot is therefore 199998, or
    // kPlays - 2.
    EXPECT_EQ(output.PlaysOf("PlaceTile1").back().timeSeconds, static_cast<double>(kPlays - 2));
    output.Clear();
    EXPECT_TRUE(output.commands.empty());
    EXPECT_EQ(output.PlayCount("PlaceTile1"), 0u);
}

}  // namespace
}  // namespace wordfill
