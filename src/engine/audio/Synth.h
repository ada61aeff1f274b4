#pragma once

#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace wordfill::synth {

enum class Waveform { Sine, Triangle, Square, Sawtooth, Noise };

// Loudness over a note's life: rises to full over `attack`, falls to `sustain` over `decay`, holds
// until the note is released and fades to silence over `release`. Seconds and levels 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.08f;
    float sustain = 0.6f;
    float release = 0.12f;
};

// One voice of a clip: a waveform whose pitch slides from `startHz` to `endHz` (equal for a steady
// note) over the time it is held. The note sounds from `startSeconds`, is held for
// `holdSeconds` and then releases.
struct Tone {
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float startSeconds = 0.0f;
    float holdSeconds = 0.1f;
    float volume = 1.0f;
    Envelope envelope;
    // Square waves: the share of each period spent high.
    float dutyCycle = 0.5f;
    // Softens the voice above this frequency (one-pole low-pass); 0 leaves it as it is.
    float lowPassHz = 0.0f;
    // A slow pitch wobble: depth in semitones, rate in Hz.
    float vibratoSemitones = 0.0f;
    float vibratoHz = 5.0f;
};

// The frequency of a note on the equal-tempered scale; MIDI numbering (69 is A4 = 440 Hz,
// 60 is middle C).
float NoteHz(int midiNote);

// A tone from its usual parts: a waveform gliding from startHz to endHz, placed in the clip at
// startSeconds, held for holdSeconds under the envelope.
Tone Voice(Waveform waveform, float startHz, float endHz, float startSeconds, float holdSeconds, float volume,
           Envelope envelope, float lowPassHz = 0.0f);

// Builds a clip from tones placed on a timeline; voices add up, and the result is scaled down
// only if it would clip. Noise is drawn from a fixed seed, so a clip is the same on every run.
class ClipBuilder {
  public:
    explicit ClipBuilder(std::string name, int sampleRate = 44100);

    ClipBuilder& Add(const Tone& tone);
    // Several notes struck together, each at `volume` / number of notes.
    ClipBuilder& Chord(const std::vector<int>& midiNotes, float startSeconds, float holdSeconds,
                       Waveform waveform, const Envelope& envelope, float volume = 1.0f);
    // Notes one after another, `stepSeconds` apart, each held `holdSeconds`.
    ClipBuilder& Arpeggio(const std::vector<int>& midiNotes, float startSeconds, float stepSeconds,
                          float holdSeconds, Waveform waveform, const Envelope& envelope,
                          float volume = 1.0f);

    // The clip of every tone mixed. `peak` is the loudest sample allowed, as a share of full scale.
    // Building costs next to nothing: the clip keeps its tones and mixes them when its samples are
    // first asked for (see AudioClip).
    AudioClipPtr Build(float peak = 0.85f) const;
    // A clip exactly `loopSeconds` long for playing in a loop: what still sounds at its end is
    // mixed into its start, so the seam sounds like any other moment.
    AudioClipPtr BuildLoop(float loopSeconds, float peak = 0.85f) const;

    // The time the last tone has faded out.
    float DurationSeconds() const;

  private:
    std::string name_;
    int sampleRate_;
    std::vector<Tone> tones_;
};

}  // namespace wordfill::synth
