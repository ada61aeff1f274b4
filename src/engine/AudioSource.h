#pragma once

#include <cstdint>

#include "engine/AudioClip.h"
#include "engine/AudioOutput.h"
#include "engine/Component.h"

namespace wordfill {

// Plays sound clips through the scene's AudioOutput. Requests are sent at once, stamped with the
// scene's game time; the source keeps no playing state of its own.
class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioSource();
    AudioSource(const AudioSource& other);

    AudioClipPtr clip;    // the main clip for Play()
    float volume = 1.0f;  // of the main clip
    bool loop = false;
    bool mute = false;  // a muted source sends nothing

    // Plays `oneShotClip` once at `volumeScale`; several plays overlap. A missing clip is logged.
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
    // Plays `clip` as the main sound.
    void Play();
    // Stops the main sound and every one-shot of this source.
    void Stop();

    uint32_t Id() const { return id_; }

  private:
    void Send(AudioCommand::Kind kind, const AudioClipPtr& what, float volumeScale, bool looping);
    uint32_t id_;
};

}  // namespace wordfill
