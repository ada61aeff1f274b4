/*
 * Turns tones placed on a timeline into 16-bit samples. ClipBuilder only gathers tones; Build and
 * BuildLoop fix the clip's length and hand the clip a function that holds its own copy of them.
 * When that function runs, Mix generates, filters and shapes each tone in turn into one float
 * buffer. The level is set last, because the loudest sum is known only once every tone is in. Mix
 * keeps its working state in locals, so calls share nothing that changes.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace wordfill::synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// With the default envelope, a note held 0.045 s is halfway through its decay when let go, at
// level 0.8. At 0.105 s half the release has passed, so the level is 0.4. Stages of zero length
// are skipped before their division is reached.
float EnvelopeLevel(const Envelope& e, float holdSeconds, float t) {
    auto attackDecay = [&](float time) {
        if (time < e.attack) return e.attack > 0 ? time / e.attack : 1.0f;
        const float sinceAttack = time - e.attack;
        if (sinceAttack < e.decay) return 1.0f + (e.sustain - 1.0f) * (sinceAttack / e.decay);
        return e.sustain;
    };
    if (t < 0) return 0.0f;
    if (t < holdSeconds) return attackDecay(t);
    // Release from wherever the note was when it was let go.
    const float sinceRelease = t - holdSeconds;
    if (sinceRelease >= e.release) return 0.0f;
    return attackDecay(holdSeconds) * (1.0f - sinceRelease / e.release);
}

// `phase` is the position within one period, from 0 up to 1. Noise ignores it and draws a new
// value every sample, so pitch has no effect on it.
float Wave(Waveform waveform, float phase, float duty, uint32_t& noiseState) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the top, 1.
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Waveform::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Waveform::Sawtooth:
            return 2.0f * phase - 1.0f;
        case Waveform::Noise:
            // A small linear congruential generator: the same noise every time.
            noiseState = noiseState * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 span 0 to just under 2, hence -1 to just under 1.
            return float(noiseState >> 8) / float(1u << 23) - 1.0f;
    }
    return 0.0f;
}

// Every tone added up into `length` samples, scaled down only if the loudest would pass `peak`.
// With `wrap`, what sounds past the end is added from the start again, as a loop plays it.
std::vector<int16_t> Mix(const std::vector<Tone>& tones, int sampleRate, size_t length, float peak, bool wrap) {
    std::vector<float> mix(length, 0.0f);
    const float dt = 1.0f / float(sampleRate);
    // Runs on from one tone to the next, so two noise tones differ, and reordering tones changes
    // their noise.
    uint32_t noiseState = 0x9E3779B9u;
    for (const Tone& tone : tones) {
        const size_t first = size_t(std::max(0.0f, tone.startSeconds) * float(sampleRate));
        const float lifetime = tone.holdSeconds + tone.envelope.release;
        const size_t sounding = size_t(std::ceil(lifetime * float(sampleRate)));
        // With length 100, first 80 and sounding 50, a plain clip takes 20 samples; a loop takes
        // all 50, the last 30 landing on 0 to 29. The inner min stops the unsigned subtraction
        // from wrapping round when a tone starts past the end, and an empty loop must skip the
        // modulo below.
        const size_t count = wrap ? (length == 0 ? 0 : sounding) : std::min(length - std::min(length, first), sounding);
        // One-pole low-pass: y += a (x - y), with a from the cut-off frequency.
        const float smoothing = tone.lowPassHz > 0.0f ? 1.0f - std::exp(-kTwoPi * tone.lowPassHz * dt) : 1.0f;
        float phase = 0.0f, filtered = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            const float t = float(i) * dt;
            // Stays at 1 through the release, so the note fades out at `endHz`. Halfway from 220
            // to 880 Hz this gives 440, not 550.
            const float slide = tone.holdSeconds > 0.0f ? std::min(t / tone.holdSeconds, 1.0f) : 1.0f;
            // Pitch slides evenly in musical steps, which sounds even to the ear.
            float hz = tone.startHz * std::pow(tone.endHz / std::max(tone.startHz, 1.0f), slide);
            if (tone.vibratoSemitones != 0.0f) {
                hz *= std::pow(2.0f, tone.vibratoSemitones / 12.0f * std::sin(kTwoPi * tone.vibratoHz * t));
            }
            const float raw = Wave(tone.waveform, phase, tone.dutyCycle, noiseState);
            filtered += smoothing * (raw - filtered);
            mix[wrap ? (first + i) % length : first + i] += filtered * tone.volume * EnvelopeLevel(tone.envelope, tone.holdSeconds, t);
            // Phase is summed step by step rather than computed as hz * t, which would make the
            // wave jump whenever the pitch moves. Dropping whole periods keeps it in the range
            // Wave expects.
            phase += hz * dt;
            phase -= std::floor(phase);
        }
    }
    float loudest = 0.0f;
    for (float sample : mix) loudest = std::max(loudest, std::fabs(sample));
    // A loudest sample of 1.7 against a peak of 0.85 halves everything. Quieter mixes are not
    // raised, and silence never reaches the division.
    const float gain = loudest > peak ? peak / loudest : 1.0f;
    std::vector<int16_t> samples(length);
    for (size_t i = 0; i < length; ++i) {
        // The clamp keeps the value within 16 bits even if `peak` is above 1.
        samples[i] = int16_t(std::lround(std::clamp(mix[i] * gain, -1.0f, 1.0f) * 32767.0f));
    }
    return samples;
}

}  // namespace

float NoteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, float(midiNote - 69) / 12.0f);
}

ClipBuilder::ClipBuilder(std::string name, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate) {}

ClipBuilder& ClipBuilder::Add(const Tone& tone) {
    tones_.push_back(tone);
    return *this;
}

// Sharing out the volume means the notes cannot add up past `volume` even when their crests
// coincide.
ClipBuilder& ClipBuilder::Chord(const std::vector<int>& midiNotes, float startSeconds, float holdSeconds,
                                Waveform waveform, const Envelope& envelope, float volume) {
    if (midiNotes.empty()) return *this;
    for (int note : midiNotes) {
        Tone tone;
        tone.waveform = waveform;
        tone.startHz = tone.endHz = NoteHz(note);
        tone.startSeconds = startSeconds;
        tone.holdSeconds = holdSeconds;
        tone.volume = volume / float(midiNotes.size());
        tone.envelope = envelope;
        Add(tone);
    }
    return *this;
}

// Each note is a chord of one, so it keeps the full volume. Notes overlap when held or released
// for longer than the step.
ClipBuilder& ClipBuilder::Arpeggio(const std::vector<int>& midiNotes, float startSeconds, float stepSeconds,
                                   float holdSeconds, Waveform waveform, const Envelope& envelope,
                                   float volume) {
    for (size_t i = 0; i < midiNotes.size(); ++i) {
        Chord({midiNotes[i]}, startSeconds + stepSeconds * float(i), holdSeconds, waveform, envelope, volume);
    }
    return *this;
}

// Takes the latest end, since tones may be added in any order and an early one may ring longest.
float ClipBuilder::DurationSeconds() const {
    float end = 0.0f;
    for (const Tone& tone : tones_) {
        end = std::max(end, tone.startSeconds + tone.holdSeconds + tone.envelope.release);
    }
    return end;
}

// Length is fixed here and captured, so the mix matches what the clip was told. Tones added to the
// builder later do not reach this clip.
AudioClipPtr ClipBuilder::Build(float peak) const {
    const size_t length = size_t(std::ceil(DurationSeconds() * float(sampleRate_)));
    return std::make_shared<AudioClip>(name_, sampleRate_, length,
                                       [tones = tones_, sampleRate = sampleRate_, length, peak] {
                                           return Mix(tones, sampleRate, length, peak, false);
                                       });
}

AudioClipPtr ClipBuilder::BuildLoop(float loopSeconds, float peak) const {
    const size_t length = size_t(std::ceil(std::max(0.0f, loopSeconds) * float(sampleRate_)));
    return std::make_shared<AudioClip>(name_, sampleRate_, length,
                                       [tones = tones_, sampleRate = sampleRate_, length, peak] {
                                           return Mix(tones, sampleRate, length, peak, true);
                                       });
}

// Duty cycle and vibrato keep Tone's defaults.
Tone Voice(Waveform waveform, float startHz, float endHz, float startSeconds, float holdSeconds, float volume,
           Envelope envelope, float lowPassHz) {
    Tone tone;
    tone.waveform = waveform;
    tone.startHz = startHz;
    tone.endHz = endHz;
    tone.startSeconds = startSeconds;
    tone.holdSeconds = holdSeconds;
    tone.volume = volume;
    tone.envelope = envelope;
    tone.lowPassHz = lowPassHz;
    return tone;
}

}  // namespace wordfill::synth
