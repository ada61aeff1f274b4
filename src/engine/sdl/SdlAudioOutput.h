#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/AudioOutput.h"

struct Mix_Chunk;

namespace wordfill {

struct MixerLibrary;

// Plays the scene's audio commands through SDL2_mixer. Each clip is converted to the device's
// format once and kept; one-shots take any free channel, so sounds overlap.
class SdlAudioOutput : public AudioOutput {
  public:
    // Opens the sound device; nullptr, with one log line, when there is none (CI, the dummy
    // driver) and the game runs silent.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Execute(const AudioCommand& command) override;

    size_t CachedClipCount() const { return chunks_.size(); }

  private:
    SdlAudioOutput(const MixerLibrary& mixer, int frequency, uint16_t format, int channels);

    struct Converted {
        AudioClipPtr clip;  // held so the key stays unique while cached
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct ChannelUse {
        uint32_t sourceId = 0;
        bool main = false;
    };

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    // A channel that plays nothing, made when all are busy; -1 when none can be had.
    int FreeChannel();
    void StopChannels(uint32_t sourceId, bool mainOnly);
    void Play(const AudioCommand& command, bool main);

    const MixerLibrary& mixer_;
    int frequency_;
    uint16_t format_;
    int channels_;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    std::vector<ChannelUse> channelUse_;
    bool warnedBusy_ = false;
};

}  // namespace wordfill
