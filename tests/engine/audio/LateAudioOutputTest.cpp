// A sound device opened on a thread of its own: cues asked for while it opens are played, in
// order, once it is open; without a device they are dropped; nothing waits for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/audio/LateAudioOutput.h"

namespace wordfill {
namespace {

AudioCommand Cue(const std::string& name, AudioCommand::Kind kind = AudioCommand::Kind::PlayOneShot) {
    AudioCommand command;
    command.kind = kind;
    command.clip = std::make_shared<AudioClip>(name, 44100, std::vector<int16_t>(10, 1));
    command.sourceId = 7;
    return command;
}

// A device whose opening the test lets finish, that hands what it plays to the test.
struct HeldDevice {
    std::promise<void> release;
    RecordingAudioOutput* opened = nullptr;
    LateAudioOutput::Opener Opener(bool present) {
        return [this, present, released = release.get_future().share()]() -> std::unique_ptr<AudioOutput> {
            released.wait();
            if (!present) return nullptr;
            auto output = std::make_unique<RecordingAudioOutput>();
            opened = output.get();
            return output;
        };
    }
};

TEST(LateAudioOutputTest, CuesAskedWhileTheDeviceOpensArePlayedInOrderOnceItIsOpen) {
    HeldDevice device;
    LateAudioOutput audio(device.Opener(true));
    // The start screen's first cue and its music, asked for before the device is there.
    audio.Execute(Cue("tap"));
    audio.Execute(Cue("music", AudioCommand::Kind::Play));
    EXPECT_FALSE(audio.Poll());
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(audio.WaitingCount(), 2u);
    device.release.set_value();
    audio.Wait();
    ASSERT_TRUE(audio.IsOpen());
    ASSERT_NE(device.opened, nullptr);
    EXPECT_EQ(device.opened->PlayedClipNames(), (std::vector<std::string>{"tap", "music"}));
    EXPECT_EQ(device.opened->PlayCount("tap"), 1u);
    EXPECT_EQ(audio.WaitingCount(), 0u);
    // Later cues go straight to the device, and the waiting ones are not played twice.
    audio.Execute(Cue("chime"));
    EXPECT_TRUE(audio.Poll());
    EXPECT_EQ(device.opened->PlayedClipNames(), (std::vector<std::string>{"tap", "music", "chime"}));
    EXPECT_EQ(device.opened->PlayCount("tap"), 1u);
}

TEST(LateAudioOutputTest, PollPlaysTheWaitingCuesWithoutAnotherCue) {
    HeldDevice device;
    LateAudioOutput audio(device.Opener(true));
    audio.Execute(Cue("tap"));
    device.release.set_value();
    // The frame loop polls: the first cue plays though the game asks for nothing more.
    while (!audio.Poll()) std::this_thread::yield();
    ASSERT_NE(device.opened, nullptr);
    EXPECT_EQ(device.opened->PlayCount("tap"), 1u);
}

TEST(LateAudioOutputTest, WithoutADeviceTheCuesAreDroppedAndNothingIsKept) {
    HeldDevice device;
    LateAudioOutput audio(device.Opener(false));
    audio.Execute(Cue("tap"));
    device.release.set_value();
    audio.Wait();
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(audio.WaitingCount(), 0u);
    audio.Execute(Cue("chime"));
    EXPECT_TRUE(audio.Poll());
    EXPECT_EQ(audio.WaitingCount(), 0u);
}

TEST(LateAudioOutputTest, ADeviceThatTakesLongKeepsOnlyTheLatestCues) {
    HeldDevice device;
    LateAudioOutput audio(device.Opener(true));
    const size_t asked = LateAudioOutput::kMaxWaiting + 10;
    for (size_t i = 0; i < asked; ++i) audio.Execute(Cue("cue" + std::to_string(i)));
    EXPECT_EQ(audio.WaitingCount(), LateAudioOutput::kMaxWaiting);
    device.release.set_value();
    audio.Wait();
    ASSERT_NE(device.opened, nullptr);
    const std::vector<std::string> played = device.opened->PlayedClipNames();
    ASSERT_EQ(played.size(), LateAudioOutput::kMaxWaiting);
    EXPECT_EQ(played.front(), "cue10");
    EXPECT_EQ(played.back(), "cue" + std::to_string(asked - 1));
}

// The music asked for at the start, at the player's music volume, is still played at that
// volume once a slow device opens, however many cues came after it; a stop asked meanwhile too.
TEST(LateAudioOutputTest, ADeviceThatTakesLongStillPlaysTheMusicAtItsVolume) {
    for (const bool stopped : {false, true}) {
        HeldDevice device;
        LateAudioOutput audio(device.Opener(true));
        AudioCommand music = Cue("music", AudioCommand::Kind::Play);
        music.volume = 0.3f;
        music.loop = true;
        music.sourceId = 9;
        audio.Execute(music);
        const size_t cues = LateAudioOutput::kMaxWaiting + 10;
        for (size_t i = 0; i < cues; ++i) {
            audio.Execute(Cue("cue" + std::to_string(i)));
            if (stopped && i == cues / 2) {
                AudioCommand stop = Cue("", AudioCommand::Kind::Stop);
                stop.clip = nullptr;
                stop.sourceId = 9;
                audio.Execute(stop);
            }
        }
        EXPECT_EQ(audio.WaitingCount(), LateAudioOutput::kMaxWaiting);
        device.release.set_value();
        audio.Wait();
        ASSERT_NE(device.opened, nullptr);
        const std::vector<AudioCommand>& played = device.opened->commands;
        ASSERT_EQ(played.size(), LateAudioOutput::kMaxWaiting) << "stopped " << stopped;
        EXPECT_EQ(played.front().kind, AudioCommand::Kind::Play);
        ASSERT_TRUE(played.front().clip);
        EXPECT_EQ(played.front().clip->name, "music");
        EXPECT_FLOAT_EQ(played.front().volume, 0.3f);
        EXPECT_TRUE(played.front().loop);
        const auto stops = std::count_if(played.begin(), played.end(), [](const AudioCommand& command) {
            return command.kind == AudioCommand::Kind::Stop && command.sourceId == 9;
        });
        EXPECT_EQ(stops, stopped ? 1 : 0);
        EXPECT_EQ(played.back().clip->name, "cue" + std::to_string(cues - 1));
    }
}

// A device that counts how many of its kind are open.
struct CountedDevice final : AudioOutput {
    explicit CountedDevice(std::atomic<int>& open) : open_(open) { ++open_; }
    ~CountedDevice() override { --open_; }
    void Execute(const AudioCommand&) override {}
    std::atomic<int>& open_;
};

TEST(LateAudioOutputTest, DestroyedWhileOpeningItWaitsForTheOpeningAndClosesTheDevice) {
    std::atomic<int> open = 0;
    std::atomic<bool> opened = false;
    {
        LateAudioOutput audio([&]() -> std::unique_ptr<AudioOutput> {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            auto device = std::make_unique<CountedDevice>(open);
            opened = true;
            return device;
        });
        audio.Execute(Cue("tap"));
    }
    // The opening ended before the output went, and the device it opened was closed with it.
    EXPECT_TRUE(opened.load());
    EXPECT_EQ(open.load(), 0);
}

}  // namespace
}  // namespace wordfill
