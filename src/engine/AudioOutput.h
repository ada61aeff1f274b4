#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace wordfill {

// A request of an audio source to the sound backend.
struct AudioCommand {
    enum class Kind {
        PlayOneShot,  // play `clip` once at `volume`, overlapping whatever the source plays already
        Play,         // play `clip` as the source's main sound (replacing it), looping if `loop`
        Stop,         // stop everything the source plays
    };
    Kind kind = Kind::PlayOneShot;
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    uint32_t sourceId = 0;     // the AudioSource that asked
    std::string sourceName;    // the name of its scene object, for logs and tests
    double timeSeconds = 0.0;  // the scene's game time when it was asked
};

// Where a scene sends its audio commands; the SDL backend implements it with SDL2_mixer.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Execute(const AudioCommand& command) = 0;
};

// Plays nothing: headless runs.
class NullAudioOutput : public AudioOutput {
  public:
    void Execute(const AudioCommand&) override {}
};

// Keeps every command, for tests that check sound cues.
class RecordingAudioOutput : public AudioOutput {
  public:
    void Execute(const AudioCommand& command) override { commands.push_back(command); }

    // The one-shot plays of the clip with that name, in order.
    std::vector<AudioCommand> PlaysOf(const std::string& clipName) const;
    // Names of all played clips (one-shot and main), in order.
    std::vector<std::string> PlayedClipNames() const;
    void Clear() { commands.clear(); }

    std::vector<AudioCommand> commands;
};

}  // namespace wordfill
