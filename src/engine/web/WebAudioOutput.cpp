/*
 * Carries out play and stop commands by calling JavaScript that drives the page's Web Audio. The
 * constructor installs one shared state object on Module; Execute then gives each clip an integer
 * id and passes its samples, volume and flags across. JavaScript caches a converted buffer per
 * clip id and keeps the playing nodes per source id, one main node beside a set of shots, which is
 * how a later stop finds them. A play that arrives while the context is not running leaves no
 * trace, not even a cached buffer.
 */
#include "engine/web/WebAudioOutput.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace wordfill {
namespace {

// The page's audio: made at the first gesture (browsers allow sound only then).
EM_JS(void, wordfill_audio_install, (), {
    if (Module.wordfillAudio) return;
    const audio = {context: null, buffers: new Map(), sources: new Map()};
    Module.wordfillAudio = audio;
    const unlock = () => {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
            // Runs on each gesture, so the context is made once but resumed again if the browser
            // has suspended it since.
            if (!audio.context) audio.context = new Context();
            if (audio.context.state !== "running") audio.context.resume();
        } catch (error) {
            console.log("sound: no audio context: " + error);
        }
    };
    for (const kind of ["pointerdown", "touchend", "keydown"]) window.addEventListener(kind, unlock, {capture: true});
});

EM_JS(void, wordfill_audio_play, (int sourceId, int clipId, const int16_t* samples, int count, int rate, float volume, int loop, int main), {
    const audio = Module.wordfillAudio;
    if (!audio || !audio.context || audio.context.state !== "running" || count <= 0) return;
    const context = audio.context;
    let buffer = audio.buffers.get(clipId);
    if (!buffer) {
        buffer = context.createBuffer(1, count, rate);
        const channel = buffer.getChannelData(0);
        // The pointer is a byte address while HEAP16 counts 16-bit units: address 1000 is index
        // 500.
        const start = samples >> 1;
        // Scales to the -1 to 1 range of Web Audio: 16384 becomes 0.5 and -32768 becomes -1. The
        // buffer holds its own copy, so later plays do not read the heap.
        for (let i = 0; i < count; ++i) channel[i] = HEAP16[start + i] / 32768;
        audio.buffers.set(clipId, buffer);
    }
    let plays = audio.sources.get(sourceId);
    if (!plays) {
        plays = {main: null, shots: new Set()};
        audio.sources.set(sourceId, plays);
    }
    const node = context.createBufferSource();
    node.buffer = buffer;
    node.loop = !!loop;
    const gain = context.createGain();
    gain.gain.value = volume;
    node.connect(gain).connect(context.destination);
    if (main) {
        // An error from stopping the old node is swallowed so that the new one still starts.
        if (plays.main) try { plays.main.stop(); } catch (error) {}
        plays.main = node;
    } else {
        plays.shots.add(node);
        // A shot that ends by itself leaves the set, which would otherwise grow with each one
        // played.
        node.onended = () => plays.shots.delete(node);
    }
    node.start();
});

EM_JS(void, wordfill_audio_stop, (int sourceId), {
    const audio = Module.wordfillAudio;
    const plays = audio && audio.sources.get(sourceId);
    if (!plays) return;
    for (const node of [plays.main, ...plays.shots]) {
        if (node) try { node.stop(); } catch (error) {}
    }
    plays.main = null;
    plays.shots.clear();
});

}  // namespace

WebAudioOutput::WebAudioOutput() {
    wordfill_audio_install();
}

WebAudioOutput::~WebAudioOutput() = default;

// Gives the same id for the same clip object, counting up from 1. The id is the key of the
// JavaScript buffer cache, so it must not be reused for other samples.
int WebAudioOutput::ClipId(const AudioClipPtr& clip) {
    auto it = clips_.find(clip.get());
    if (it != clips_.end()) return it->second.first;
    const int id = nextClipId_++;
    // Held so that the address stays this clip's while its buffer is cached.
    clips_.emplace(clip.get(), std::make_pair(id, clip));
    return id;
}

void WebAudioOutput::Execute(const AudioCommand& command) {
    if (command.kind == AudioCommand::Kind::Stop) {
        wordfill_audio_stop(int(command.sourceId));
        return;
    }
    if (!command.clip || command.clip->SampleCount() == 0) return;
    // Synthesised at its first play; the page has no thread to make it ahead.
    const std::vector<int16_t>& samples = command.clip->Samples();
    const AudioClip& clip = *command.clip;
    const bool main = command.kind == AudioCommand::Kind::Play;
    // Looping is passed on for Play alone. A looping shot would not end by itself, so its node
    // would stay in the set until a stop.
    wordfill_audio_play(int(command.sourceId), ClipId(command.clip), samples.data(), int(samples.size()),
                        clip.sampleRate, std::clamp(command.volume, 0.0f, 1.0f), main && command.loop ? 1 : 0,
                        main ? 1 : 0);
}

}  // namespace wordfill
