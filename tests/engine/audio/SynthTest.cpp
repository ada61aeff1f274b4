#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/Synth.h"

namespace wordfill::synth {
namespace {

constexpr int kRate = 44100;

// Upward zero crossings per second over [from, to) seconds: the pitch of a plain wave.
float MeasuredHz(const AudioClip& clip, float from, float to) {
    const size_t first = size_t(from * kRate), last = std::min(clip.Samples().size(), size_t(to * kRate));
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i) {
        if (clip.Samples()[i - 1] < 0 && clip.Samples()[i] >= 0) ++crossings;
    }
    return float(crossings) / (to - from);
}

// The loudest sample in [from, to) seconds, as a share of full scale.
float Loudness(const AudioClip& clip, float from, float to) {
    int loudest = 0;
    const size_t last = std::min(clip.Samples().size(), size_t(to * kRate));
    for (size_t i = size_t(from * kRate); i < last; ++i)
        loudest = std::max(loudest, std::abs(int(clip.Samples()[i])));
    return float(loudest) / 32767.0f;
}

Tone Steady(Waveform waveform, float hz, float hold) {
    Tone tone;
    tone.waveform = waveform;
    tone.startHz = tone.endHz = hz;
    tone.holdSeconds = hold;
    tone.envelope = {0.01f, 0.05f, 0.8f, 0.1f};
    return tone;
}

TEST(SynthTest, NotesFollowTheEqualTemperedScale) {
    EXPECT_FLOAT_EQ(NoteHz(69), 440.0f);
    EXPECT_NEAR(NoteHz(60), 261.63f, 0.01f);
    EXPECT_NEAR(NoteHz(81), 880.0f, 0.01f);
    EXPECT_NEAR(NoteHz(57), 220.0f, 0.01f);
}

TEST(SynthTest, EveryPeriodicWaveformSoundsAtItsPitch) {
    for (Waveform waveform : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Sawtooth}) {
        const AudioClipPtr clip = ClipBuilder("tone").Add(Steady(waveform, 500, 0.4f)).Build();
        EXPECT_NEAR(MeasuredHz(*clip, 0.1f, 0.35f), 500.0f, 10.0f) << int(waveform);
    }
}

TEST(SynthTest, ClipLastsUntilTheLastReleaseEndsAndFadesToSilence) {
    const AudioClipPtr clip = ClipBuilder("tone", kRate).Add(Steady(Waveform::Sine, 440, 0.2f)).Build();
    EXPECT_EQ(clip->name, "tone");
    EXPECT_EQ(clip->sampleRate, kRate);
    EXPECT_NEAR(clip->DurationSeconds(), 0.3f, 0.001f);
    EXPECT_LT(Loudness(*clip, 0.0f, 0.001f), 0.1f);  // the attack starts from silence
    EXPECT_GT(Loudness(*clip, 0.1f, 0.2f), 0.5f);    // held at the sustain level
    EXPECT_LT(Loudness(*clip, 0.29f, 0.3f), 0.1f);   // released to nothing
    EXPECT_GT(Loudness(*clip, 0.2f, 0.22f), Loudness(*clip, 0.27f, 0.29f));
}

TEST(SynthTest, PitchSweepRisesOverTheHeldTime) {
    Tone sweep = Steady(Waveform::Sine, 300, 0.5f);
    sweep.endHz = 1200;
    const AudioClipPtr clip = ClipBuilder("sweep").Add(sweep).Build();
    const float early = MeasuredHz(*clip, 0.02f, 0.1f), late = MeasuredHz(*clip, 0.42f, 0.5f);
    EXPECT_LT(early, 450.0f);
    EXPECT_GT(late, 950.0f);
}

TEST(SynthTest, LoudMixesAreScaledToThePeakAndQuietOnesAreLeftAlone) {
    const Envelope flat{0.0f, 0.0f, 1.0f, 0.01f};
    ClipBuilder loud("loud");
    for (int i = 0; i < 4; ++i) loud.Add({Waveform::Square, 220, 220, 0, 0.2f, 1.0f, flat});
    EXPECT_NEAR(Loudness(*loud.Build(0.8f), 0, 1), 0.8f, 0.01f);

    Tone quiet = Steady(Waveform::Square, 220, 0.2f);
    quiet.envelope = flat;
    quiet.volume = 0.25f;
    EXPECT_NEAR(Loudness(*ClipBuilder("quiet").Add(quiet).Build(0.8f), 0, 1), 0.25f, 0.01f);
}

TEST(SynthTest, ArpeggioStartsEachNoteOnItsStep) {
    const Envelope pluck{0.002f, 0.05f, 0.0f, 0.01f};
    const AudioClipPtr clip =
        ClipBuilder("arpeggio").Arpeggio({60, 64, 67}, 0.1f, 0.2f, 0.06f, Waveform::Sine, pluck).Build();
    EXPECT_NEAR(clip->DurationSeconds(), 0.1f + 0.4f + 0.07f, 0.001f);
    for (float start : {0.1f, 0.3f, 0.5f}) {
        EXPECT_LT(Loudness(*clip, start - 0.03f, start), 0.01f) << start;
        EXPECT_GT(Loudness(*clip, start, start + 0.02f), 0.3f) << start;
    }
    EXPECT_NEAR(MeasuredHz(*clip, 0.5f, 0.55f), NoteHz(67), 40.0f);
}

TEST(SynthTest, NoiseIsTheSameOnEveryBuildAndTheLowPassSoftensIt) {
    Tone noise = Steady(Waveform::Noise, 0, 0.1f);
    const AudioClipPtr a = ClipBuilder("noise").Add(noise).Build();
    const AudioClipPtr b = ClipBuilder("noise").Add(noise).Build();
    EXPECT_EQ(a->Samples(), b->Samples());
    // Harsh noise crosses zero far more often than filtered noise.
    noise.lowPassHz = 500;
    const AudioClipPtr soft = ClipBuilder("soft").Add(noise).Build();
    EXPECT_GT(MeasuredHz(*a, 0.02f, 0.1f), 3 * MeasuredHz(*soft, 0.02f, 0.1f));
}

// A loop of two chords, each fading into the next: the seam (end into start) is as loud as the
// change in the middle, and the clip is exactly the loop's length; without the wrap the seam
// falls silent for the length of the attack.
TEST(SynthTest, ALoopCarriesItsLastFadeIntoItsStart) {
    ClipBuilder builder("loop");
    const Envelope pad{0.4f, 0.2f, 0.7f, 0.5f};
    builder.Chord({60, 64}, 0.0f, 1.9f, Waveform::Sine, pad, 0.5f);
    builder.Chord({57, 62}, 2.0f, 1.9f, Waveform::Sine, pad, 0.5f);
    const AudioClipPtr loop = builder.BuildLoop(4.0f, 0.5f);
    ASSERT_EQ(loop->Samples().size(), size_t(4 * kRate));
    // The first moments after each chord change: the old chord's fade under the new one's attack.
    const float middle = Loudness(*loop, 2.0f, 2.05f);
    const float seam = Loudness(*loop, 0.0f, 0.05f);
    EXPECT_GT(middle, 0.05f);
    EXPECT_NEAR(seam, middle, 0.1f * middle);

    const AudioClipPtr once = builder.Build(0.5f);
    EXPECT_LT(Loudness(*once, 0.0f, 0.05f), 0.5f * middle);
    EXPECT_TRUE(builder.BuildLoop(0.0f)->Samples().empty());
}

TEST(SynthTest, EmptyBuilderGivesAnEmptyClip) {
    const AudioClipPtr clip = ClipBuilder("nothing").Chord({}, 0, 1, Waveform::Sine, {}).Build();
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_EQ(clip->DurationSeconds(), 0.0f);
}

}  // namespace
}  // namespace wordfill::synth
