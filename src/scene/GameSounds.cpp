#include "scene/GameSounds.h"

#include <string>
#include <vector>

#include "engine/audio/Synth.h"

namespace wordfill {

namespace {

using synth::ClipBuilder;
using synth::Envelope;
using synth::NoteHz;
using synth::Tone;
using synth::Waveform;

constexpr Envelope kTap{0.001f, 0.035f, 0.0f, 0.02f};
constexpr Envelope kBell{0.002f, 0.3f, 0.2f, 0.3f};
constexpr Envelope kPluck{0.003f, 0.12f, 0.3f, 0.12f};
constexpr Envelope kPad{0.04f, 0.2f, 0.7f, 0.45f};
constexpr Envelope kDing{0.001f, 0.09f, 0.15f, 0.12f};

using synth::Voice;

// A rising major arpeggio with a soft pad underneath: the start screen greets the player.
AudioClipPtr StartMenu() {
    return ClipBuilder("StartMenuAudio")
        .Arpeggio({72, 76, 79, 84}, 0.0f, 0.11f, 0.18f, Waveform::Triangle, kBell, 0.7f)
        .Chord({60, 64, 67}, 0.05f, 0.6f, Waveform::Sine, kPad, 0.45f)
        .Build(0.7f);
}

// A short upward swish into a two-note chime.
AudioClipPtr LevelStart() {
    return ClipBuilder("LevelStartAudio")
        .Add(Voice(Waveform::Noise, 0, 0, 0.0f, 0.16f, 0.2f, {0.06f, 0.06f, 0.4f, 0.08f}, 1800.0f))
        .Add(Voice(Waveform::Sine, 300.0f, 900.0f, 0.0f, 0.18f, 0.35f, {0.02f, 0.1f, 0.5f, 0.06f}))
        .Arpeggio({79, 84}, 0.16f, 0.09f, 0.14f, Waveform::Triangle, kBell, 0.6f)
        .Build(0.7f);
}

// A soft wooden tap; `variant` shifts the pitch a little, so repeated placing does not drone.
AudioClipPtr PlaceTile(int variant) {
    const float pitches[] = {420.0f, 460.0f, 390.0f, 500.0f, 440.0f};
    const float hz = pitches[variant % 5];
    return ClipBuilder("PlaceTile" + std::to_string(variant + 1))
        .Add(Voice(Waveform::Sine, hz, hz * 0.55f, 0.0f, 0.06f, 0.9f, {0.001f, 0.05f, 0.0f, 0.04f}))
        .Add(Voice(Waveform::Triangle, hz * 2.0f, hz * 1.4f, 0.0f, 0.025f, 0.25f, kTap))
        .Add(Voice(Waveform::Noise, 0, 0, 0.0f, 0.02f, 0.3f, kTap, 1200.0f + 150.0f * float(variant)))
        .Build(0.7f);
}

// A falling whoosh as a tile glides home.
AudioClipPtr BackToPrepareClip() {
    return ClipBuilder("BackToPrepare")
        .Add(Voice(Waveform::Noise, 0, 0, 0.0f, 0.18f, 0.28f, {0.03f, 0.08f, 0.5f, 0.08f}, 1400.0f))
        .Add(Voice(Waveform::Sine, 760.0f, 240.0f, 0.0f, 0.2f, 0.45f, {0.01f, 0.12f, 0.45f, 0.08f}))
        .Build(0.65f);
}

// A low, round "uh-uh": two soft notes, filtered so the buzz never bites.
AudioClipPtr CantDo() {
    Tone low =
        Voice(Waveform::Square, 196.0f, 190.0f, 0.0f, 0.09f, 0.35f, {0.005f, 0.05f, 0.6f, 0.05f}, 700.0f);
    Tone lower =
        Voice(Waveform::Square, 165.0f, 155.0f, 0.12f, 0.12f, 0.35f, {0.005f, 0.05f, 0.6f, 0.07f}, 700.0f);
    return ClipBuilder("cantDo")
        .Add(low)
        .Add(lower)
        .Add(Voice(Waveform::Sine, 98.0f, 96.0f, 0.0f, 0.22f, 0.3f, {0.01f, 0.1f, 0.5f, 0.08f}))
        .Build(0.6f);
}

// A gentle falling pair of round notes: "not quite". Quieter and softer than the refusal of a
// forbidden touch, since the player did nothing wrong in placing the tile.
AudioClipPtr WrongWord() {
    return ClipBuilder("wrongWordAudio")
        .Add(Voice(Waveform::Sine, NoteHz(64), NoteHz(63), 0.0f, 0.11f, 0.5f, {0.008f, 0.06f, 0.5f, 0.06f}))
        .Add(Voice(Waveform::Triangle, NoteHz(60), NoteHz(59), 0.12f, 0.16f, 0.45f, {0.008f, 0.08f, 0.45f, 0.1f}))
        .Build(0.55f);
}

// A bright three-note chime with a sparkle on top.
AudioClipPtr WordCompleted() {
    return ClipBuilder("wordCompleted")
        .Arpeggio({84, 88, 91}, 0.0f, 0.07f, 0.14f, Waveform::Sine, kBell, 0.8f)
        .Arpeggio({96, 100, 103}, 0.0f, 0.07f, 0.08f, Waveform::Triangle, kBell, 0.18f)
        .Build(0.75f);
}

// A quick run of coin dings.
AudioClipPtr CoinsCollectedClip() {
    ClipBuilder builder("CoinsCollected");
    const int notes[] = {83, 88, 86, 91, 95};
    for (int i = 0; i < 5; ++i) {
        Tone ding = Voice(Waveform::Square, NoteHz(notes[i]), NoteHz(notes[i]), 0.065f * float(i), 0.05f,
                          0.35f, kDing, 3500.0f);
        ding.dutyCycle = 0.25f;
        builder.Add(ding);
        builder.Add(Voice(Waveform::Sine, NoteHz(notes[i] + 12), NoteHz(notes[i] + 12), 0.065f * float(i),
                          0.04f, 0.3f, kDing));
    }
    return builder.Build(0.7f);
}

// The level-completed fanfare: a climbing arpeggio that lands on a held major chord.
AudioClipPtr LevelCompletedFanfare() {
    return ClipBuilder("completedWordAudio")
        .Arpeggio({67, 72, 76, 79}, 0.0f, 0.1f, 0.12f, Waveform::Triangle, kPluck, 0.8f)
        .Chord({72, 76, 79, 84}, 0.42f, 0.55f, Waveform::Triangle, kPad, 0.9f)
        .Chord({60, 67}, 0.42f, 0.55f, Waveform::Sine, kPad, 0.5f)
        .Arpeggio({96, 100}, 0.45f, 0.08f, 0.1f, Waveform::Sine, kBell, 0.2f)
        .Build(0.75f);
}

// A shimmering rise ending on a bell chord: a medal is won.
AudioClipPtr MedalEarned() {
    Tone shimmer =
        Voice(Waveform::Sine, NoteHz(84), NoteHz(96), 0.0f, 0.35f, 0.25f, {0.02f, 0.2f, 0.6f, 0.2f});
    shimmer.vibratoSemitones = 0.3f;
    shimmer.vibratoHz = 9.0f;
    return ClipBuilder("MedalEarnedClip")
        .Add(shimmer)
        .Arpeggio({76, 79, 84, 88, 91}, 0.05f, 0.07f, 0.1f, Waveform::Triangle, kBell, 0.7f)
        .Chord({79, 84, 88}, 0.42f, 0.5f, Waveform::Sine, kBell, 0.9f)
        .Build(0.75f);
}

// A friendly pop that chirps upward.
AudioClipPtr StartNextButton() {
    return ClipBuilder("StartNextButtonClip")
        .Add(Voice(Waveform::Sine, 520.0f, 1040.0f, 0.0f, 0.09f, 0.7f, {0.002f, 0.06f, 0.4f, 0.06f}))
        .Arpeggio({84, 91}, 0.06f, 0.07f, 0.08f, Waveform::Triangle, kBell, 0.45f)
        .Build(0.7f);
}

// Sparkles falling away as the stars burst.
AudioClipPtr StarsEnded() {
    ClipBuilder builder("starsEndedAudio");
    builder.Arpeggio({96, 93, 91, 88, 84, 81}, 0.0f, 0.055f, 0.06f, Waveform::Sine, kDing, 0.6f);
    builder.Add(Voice(Waveform::Noise, 0, 0, 0.0f, 0.12f, 0.12f, {0.005f, 0.1f, 0.2f, 0.1f}, 5000.0f));
    return builder.Build(0.65f);
}

// A quick magical twinkle upward.
AudioClipPtr UseHint() {
    Tone glide = Voice(Waveform::Sine, NoteHz(79), NoteHz(91), 0.0f, 0.3f, 0.3f, {0.02f, 0.15f, 0.5f, 0.15f});
    glide.vibratoSemitones = 0.4f;
    glide.vibratoHz = 12.0f;
    return ClipBuilder("UseHintClip")
        .Add(glide)
        .Arpeggio({88, 91, 96, 100}, 0.04f, 0.06f, 0.07f, Waveform::Triangle, kDing, 0.55f)
        .Build(0.7f);
}

// A short, soft button tick.
AudioClipPtr ButtonClose() {
    return ClipBuilder("buttonCloseAudio")
        .Add(Voice(Waveform::Triangle, 1100.0f, 700.0f, 0.0f, 0.03f, 0.6f, kTap))
        .Add(Voice(Waveform::Noise, 0, 0, 0.0f, 0.01f, 0.2f, kTap, 3000.0f))
        .Build(0.6f);
}

// Eight seconds of soft pad chords (I - vi - IV - V) with a slow bell line: calm enough to loop
// under play without tiring. The last chord's fade runs on into the first, as between the others.
AudioClipPtr MusicLoop() {
    ClipBuilder builder("Music1");
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int bells[] = {76, 72, 69, 71};
    for (size_t i = 0; i < chords.size(); ++i) {
        const float at = 2.0f * float(i);
        builder.Chord(chords[i], at, 1.9f, Waveform::Sine, {0.4f, 0.3f, 0.7f, 0.5f}, 0.5f);
        builder.Add(Voice(Waveform::Triangle, NoteHz(bells[i]), NoteHz(bells[i]), at + 0.5f, 0.4f, 0.15f, kBell));
    }
    return builder.BuildLoop(8.0f, 0.5f);
}

}  // namespace

std::vector<AudioClipPtr> GameSounds::InFirstUseOrder() const {
    std::vector<AudioClipPtr> clips{StartMenuAudio, Music1, buttonCloseAudio, LevelStartAudio};
    clips.insert(clips.end(), PlaceTileClips.begin(), PlaceTileClips.end());
    clips.insert(clips.end(), {BackToPrepare, cantDo, wrongWordAudio, wordCompleted, completedWordAudio, StartNextButtonClip,
                               CoinsCollected, starsEndedAudio, UseHintClip, MedalEarnedClip});
    return clips;
}

GameSounds MakeGameSounds() {
    GameSounds sounds;
    sounds.StartMenuAudio = StartMenu();
    sounds.LevelStartAudio = LevelStart();
    for (int i = 0; i < 5; ++i) sounds.PlaceTileClips[size_t(i)] = PlaceTile(i);
    sounds.BackToPrepare = BackToPrepareClip();
    sounds.cantDo = CantDo();
    sounds.wrongWordAudio = WrongWord();
    sounds.wordCompleted = WordCompleted();
    sounds.CoinsCollected = CoinsCollectedClip();
    sounds.completedWordAudio = LevelCompletedFanfare();
    sounds.MedalEarnedClip = MedalEarned();
    sounds.StartNextButtonClip = StartNextButton();
    sounds.starsEndedAudio = StarsEnded();
    sounds.UseHintClip = UseHint();
    sounds.buttonCloseAudio = ButtonClose();
    sounds.Music1 = MusicLoop();
    return sounds;
}

}  // namespace wordfill
