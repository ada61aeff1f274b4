#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/AudioOutput.h"

namespace wordfill {

// Plays the scene's audio commands through Web Audio: each synthesised clip becomes an AudioBuffer
// once, each play a buffer source through its own gain. Browsers start sound only after the
// player's first touch, click or key, so the audio context is made then; sounds asked for before
// are skipped rather than played late. A source's main sound replaces the one before; a stop ends
// everything the source plays.
class WebAudioOutput : public AudioOutput {
  public:
    WebAudioOutput();
    ~WebAudioOutput() override;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    void Execute(const AudioCommand& command) override;

  private:
    int ClipId(const AudioClipPtr& clip);

    std::unordered_map<const AudioClip*, std::pair<int, AudioClipPtr>> clips_;
    int nextClipId_ = 1;
};

}  // namespace wordfill
