#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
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

// Keeps what tests read of the sound cues: the latest commands (a bounded window, so that a long
// headless run does not grow with every sound it asks for) and how often each clip was played.
class RecordingAudioOutput : public AudioOutput {
  public:
    // At least this many of the latest commands are kept in `commands`, at most twice as many.
    static constexpr size_t kKeptCommands = 4096;

    void Execute(const AudioCommand& command) override;

    // The one-shot plays of the clip with that name still in the window, in order.
    std::vector<AudioCommand> PlaysOf(const std::string& clipName) const;
    // How many one-shot plays of the clip there were since the start (or the last Clear).
    size_t PlayCount(const std::string& clipName) const;
    // All commands since the start (or the last Clear), the dropped ones included.
    size_t CommandCount() const { return executed_; }
    // Names of all played clips (one-shot and main) in the window, in order.
    std::vector<std::string> PlayedClipNames() const;
    void Clear();

    // The latest commands, oldest first.
    std::vector<AudioCommand> commands;

  private:
    std::map<std::string, size_t, std::less<>> oneShotCounts_;
    size_t executed_ = 0;
};

}  // namespace wordfill
