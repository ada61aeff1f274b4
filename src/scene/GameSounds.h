#pragma once

#include <array>
#include <vector>

#include "engine/AudioClip.h"

namespace wordfill {

// The game's sound clips, synthesised by code: short, soft and friendly, mono. Each clip is named
// after the controller field that holds it ("PlaceTile1" ... "PlaceTile5" for the place clicks).
struct GameSounds {
    AudioClipPtr StartMenuAudio;
    AudioClipPtr LevelStartAudio;
    std::array<AudioClipPtr, 5> PlaceTileClips;
    AudioClipPtr BackToPrepare;
    AudioClipPtr cantDo;
    AudioClipPtr wrongWordAudio;  // a full row that is not the word: softer than cantDo
    AudioClipPtr wordCompleted;
    AudioClipPtr CoinsCollected;
    AudioClipPtr completedWordAudio;
    AudioClipPtr MedalEarnedClip;
    AudioClipPtr StartNextButtonClip;
    AudioClipPtr starsEndedAudio;
    AudioClipPtr UseHintClip;
    AudioClipPtr buttonCloseAudio;
    AudioClipPtr Music1;  // the quiet music loop

    // Every clip, those the start screen plays first, then roughly as a level needs them.
    std::vector<AudioClipPtr> InFirstUseOrder() const;
};

// The clips are described here and synthesised when first played (or ahead, on a background
// thread; see BackgroundSynthesis), so making them costs the start nothing.
GameSounds MakeGameSounds();

}  // namespace wordfill
