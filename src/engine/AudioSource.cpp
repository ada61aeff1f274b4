/*
 * Turns calls on a source into AudioCommand values and hands them straight to the scene's output.
 * Send() is the shared path: it stamps id, object name and game time, so the source must already
 * belong to an object in a scene.
 */
#include "engine/AudioSource.h"

#include <atomic>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {

namespace {
uint32_t NextSourceId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}
}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

// A copy takes the settings but draws a fresh id, so the output can tell its commands from the
// original's.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      mute(other.mute),
      id_(NextSourceId()) {}

void AudioSource::Send(AudioCommand::Kind kind, const AudioClipPtr& what, float volumeScale, bool looping) {
    AudioCommand command;
    command.kind = kind;
    command.clip = what;
    command.volume = volumeScale;
    command.loop = looping;
    command.sourceId = id_;
    command.sourceName = gameObject().name;
    command.timeSeconds = scene().time;
    scene().Audio().Execute(command);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log("PlayOneShot on " + gameObject().name + ": no clip");
        return;
    }
    if (mute || !enabled) return;
    Send(AudioCommand::Kind::PlayOneShot, oneShotClip, volumeScale, false);
}

void AudioSource::Play() {
    if (!clip) {
        Log("Play on " + gameObject().name + ": no clip");
        return;
    }
    if (mute || !enabled) return;
    Send(AudioCommand::Kind::Play, clip, volume, loop);
}

// Not gated by mute or enabled, so a source silenced in mid-sound can still be stopped.
void AudioSource::Stop() {
    Send(AudioCommand::Kind::Stop, nullptr, 0.0f, false);
}

}  // namespace wordfill
