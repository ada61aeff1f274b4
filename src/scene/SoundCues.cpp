/*
 * Synthesises the game's short sound effects from tones, noise and envelopes. Each function keeps
 * its clip in a local static filled by a lambda, so the first call does the synthesis and later
 * calls return the same pointer. The string given to ClipBuilder is the name under which the clip
 * is reported, so it has to match what other code compares with.
 */
#include "scene/SoundCues.h"

#include "engine/audio/Synth.h"

namespace wordfill::sounds {
namespace {
using synth::ClipBuilder;
using synth::Envelope;
using synth::NoteHz;
using synth::Tone;
using synth::Waveform;

using synth::Voice;

// Attack, decay, sustain level and release. With a sustain of 0, kTick dies away right after its
// decay, while kBell and kPluck keep part of their level and ring on.
constexpr Envelope kTick{0.001f, 0.02f, 0.0f, 0.01f};
constexpr Envelope kBell{0.002f, 0.25f, 0.25f, 0.25f};
constexpr Envelope kPluck{0.003f, 0.12f, 0.3f, 0.12f};
}  // namespace

AudioClipPtr TilePickUp() {
    static const AudioClipPtr clip = [] {
        // Noise has no pitch, hence the zero frequencies; the low-pass limit sets its colour
        // instead. Here 4000 keeps it bright, while TileDrop uses 900 for a dull thud.
        Tone noise = Voice(Waveform::Noise, 0, 0, 0, 0.012f, 0.25f, kTick);
        noise.lowPassHz = 4000;
        return ClipBuilder("tile_pickup")
            .Add(Voice(Waveform::Triangle, 900, 1400, 0, 0.035f, 0.7f, {0.001f, 0.03f, 0.0f, 0.02f}))
            .Add(noise)
            .Build(0.7f);
    }();
    return clip;
}

AudioClipPtr TileDrop() {
    static const AudioClipPtr clip = [] {
        Tone noise = Voice(Waveform::Noise, 0, 0, 0, 0.03f, 0.35f, {0.001f, 0.03f, 0.0f, 0.02f});
        noise.lowPassHz = 900;
        return ClipBuilder("tile_drop")
            .Add(Voice(Waveform::Sine, 260, 150, 0, 0.07f, 0.9f, {0.002f, 0.06f, 0.0f, 0.04f}))
            .Add(noise)
            .Build(0.75f);
    }();
    return clip;
}

AudioClipPtr WordCompleted() {
    static const AudioClipPtr clip = [] {
        // The second run doubles the first twelve notes higher with the same timing, and at 0.15
        // against 0.8 it only adds shine.
        return ClipBuilder("word_completed")
            .Arpeggio({84, 88, 91}, 0, 0.07f, 0.12f, Waveform::Sine, kBell, 0.8f)
            .Arpeggio({96, 100, 103}, 0, 0.07f, 0.08f, Waveform::Triangle, kBell, 0.15f)
            .Build(0.7f);
    }();
    return clip;
}

AudioClipPtr LevelCompleted() {
    static const AudioClipPtr clip = [] {
        // The three notes start at 0, 0.11 and 0.22, so the chords at 0.33 fall exactly on the
        // next beat. A change of the step has to move both chords too.
        return ClipBuilder("level_completed")
            .Arpeggio({72, 76, 79}, 0, 0.11f, 0.1f, Waveform::Triangle, kPluck, 0.8f)
            .Chord({72, 76, 79, 84}, 0.33f, 0.45f, Waveform::Triangle, {0.01f, 0.2f, 0.6f, 0.4f}, 1.0f)
            .Chord({84, 88, 91}, 0.33f, 0.3f, Waveform::Sine, kBell, 0.35f)
            .Build(0.75f);
    }();
    return clip;
}

AudioClipPtr CoinDing() {
    static const AudioClipPtr clip = [] {
        return ClipBuilder("coin")
            .Add(Voice(Waveform::Sine, NoteHz(95), NoteHz(95), 0, 0.06f, 0.6f, kBell))
            .Add(Voice(Waveform::Sine, NoteHz(100), NoteHz(100), 0.07f, 0.12f, 0.7f, kBell))
            .Build(0.7f);
    }();
    return clip;
}

AudioClipPtr Refusal() {
    static const AudioClipPtr clip = [] {
        Tone buzz = Voice(Waveform::Square, 170, 140, 0, 0.18f, 0.6f, {0.005f, 0.05f, 0.7f, 0.06f});
        buzz.lowPassHz = 700;
        buzz.vibratoSemitones = 0.4f;
        buzz.vibratoHz = 18;
        return ClipBuilder("refusal").Add(buzz).Build(0.6f);
    }();
    return clip;
}

AudioClipPtr StarBurst() {
    static const AudioClipPtr clip = [] {
        // The slow attack lets the noise swell under the notes. The last of the five starts at
        // 0.02 + 4 * 0.045 = 0.2, before the noise's 0.25 is over.
        Tone swish = Voice(Waveform::Noise, 0, 0, 0, 0.25f, 0.2f, {0.08f, 0.1f, 0.4f, 0.15f});
        swish.lowPassHz = 2500;
        return ClipBuilder("star_burst")
            .Arpeggio({88, 91, 95, 100, 103}, 0.02f, 0.045f, 0.05f, Waveform::Sine, kBell, 0.7f)
            .Add(swish)
            .Build(0.7f);
    }();
    return clip;
}

AudioClipPtr ButtonClick() {
    static const AudioClipPtr clip = [] {
        return ClipBuilder("button_click")
            .Add(Voice(Waveform::Triangle, 1500, 1100, 0, 0.02f, 0.6f, kTick))
            .Build(0.6f);
    }();
    return clip;
}

}  // namespace wordfill::sounds
