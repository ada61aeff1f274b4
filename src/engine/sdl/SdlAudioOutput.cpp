/*
 * Turns audio commands into sounds on SDL2_mixer channels. A play command goes from Execute to
 * Play, which gets a converted chunk from ChunkFor, a channel from FreeChannel, and then records
 * in channelUse_ which source owns that channel. StopChannels reads those records to find what to
 * halt. An object exists only once Open has both the audio subsystem and the mixer running, and
 * its destructor undoes both.
 */
#include "engine/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sdl/MixerLibrary.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 64;
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("sound off: no audio device (") + SDL_GetError() + ")");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // These drivers initialise without error but reach no speaker, so they are turned down by
    // name. From here on each failure must also quit the subsystem started above.
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0)) {
        Log(std::string("sound off: audio driver \"") + driver + "\" has no device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::string problem;
    const MixerLibrary* mixer = MixerLibrary::Get(problem);
    if (!mixer) {
        Log("sound off: " + problem);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (mixer->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log(std::string("sound off: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may not have taken the values asked for, so ChunkFor converts to what is read
    // back here.
    mixer->QuerySpec(&frequency, &format, &channels);
    mixer->AllocateChannels(kInitialChannels);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(*mixer, frequency, format, channels));
}

SdlAudioOutput::SdlAudioOutput(const MixerLibrary& mixer, int frequency, uint16_t format, int channels)
    : mixer_(mixer), frequency_(frequency), format_(format), channels_(channels), channelUse_(kInitialChannels) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Order matters: channels stop before their chunks are freed, and chunks are freed while the
    // mixer is still open.
    mixer_.HaltChannel(-1);
    for (auto& [clip, converted] : chunks_) mixer_.FreeChunk(converted.chunk);
    mixer_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClipPtr& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    if (clip->sampleRate <= 0 || clip->SampleCount() == 0) return nullptr;
    // A clip not yet synthesised is made here, on its first play (or waited for, when a background
    // thread is at it).
    const std::vector<int16_t>& samples = clip->Samples();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, format_, Uint8(channels_), frequency_) <
        0) {
        Log("sound " + clip->name + " cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    const int length = int(samples.size() * sizeof(int16_t));
    // SDL converts in place, so the buffer needs len_mult times the source size. For example, 1000
    // mono samples at 22050 Hz take 2000 bytes and become about 8000 as 16-bit stereo at 44100 Hz.
    converted.bytes.resize(size_t(length) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(converted.bytes.data(), samples.data(), size_t(length));
    cvt.buf = converted.bytes.data();
    cvt.len = length;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log("sound " + clip->name + " cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    converted.bytes.resize(size_t(cvt.needed ? cvt.len_cvt : length));
    // The chunk points into these bytes instead of copying them. Moving the vector into the map
    // keeps its heap block, so the pointer stays good; resizing it later would not.
    converted.chunk = mixer_.QuickLoadRaw(converted.bytes.data(), Uint32(converted.bytes.size()));
    if (!converted.chunk) {
        Log("sound " + clip->name + " cannot be loaded: " + SDL_GetError());
        return nullptr;
    }
    return chunks_.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

int SdlAudioOutput::FreeChannel() {
    for (int channel = 0; channel < int(channelUse_.size()); ++channel) {
        if (!mixer_.Playing(channel)) return channel;
    }
    if (int(channelUse_.size()) < kMaxChannels) {
        const int first = int(channelUse_.size());
        // The pool doubles from 16 to 32 to 64, and the old size is the index of the first new
        // channel.
        channelUse_.resize(std::min(size_t(kMaxChannels), channelUse_.size() * 2));
        mixer_.AllocateChannels(int(channelUse_.size()));
        return first;
    }
    return -1;
}

void SdlAudioOutput::StopChannels(uint32_t sourceId, bool mainOnly) {
    for (int channel = 0; channel < int(channelUse_.size()); ++channel) {
        const ChannelUse& use = channelUse_[size_t(channel)];
        // Records outlive their sounds, so a channel that has finished may still name this source;
        // Playing skips it.
        if (use.sourceId == sourceId && (use.main || !mainOnly) && mixer_.Playing(channel))
            mixer_.HaltChannel(channel);
    }
}

void SdlAudioOutput::Play(const AudioCommand& command, bool main) {
    if (!command.clip) return;
    Mix_Chunk* chunk = ChunkFor(command.clip);
    if (!chunk) return;
    // Done after the chunk is ready, so a clip that cannot load leaves the source's current sound
    // playing, and before FreeChannel, so the halted channel can be reused.
    if (main) StopChannels(command.sourceId, true);
    const int channel = FreeChannel();
    if (channel < 0) {
        if (!warnedBusy_) Log("sound: every channel is busy; " + command.clip->name + " skipped");
        warnedBusy_ = true;
        return;
    }
    mixer_.Volume(channel, int(std::lround(std::clamp(command.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Only a main sound can loop (-1 repeats until halted); a one-shot plays once even when its
    // command says loop.
    if (mixer_.PlayChannel(channel, chunk, main && command.loop ? -1 : 0) < 0) {
        Log("sound " + command.clip->name + " cannot play: " + SDL_GetError());
        return;
    }
    channelUse_[size_t(channel)] = {command.sourceId, main};
}

void SdlAudioOutput::Execute(const AudioCommand& command) {
    switch (command.kind) {
        case AudioCommand::Kind::PlayOneShot:
            Play(command, false);
            break;
        case AudioCommand::Kind::Play:
            Play(command, true);
            break;
        case AudioCommand::Kind::Stop:
            StopChannels(command.sourceId, false);
            break;
    }
}

}  // namespace wordfill
