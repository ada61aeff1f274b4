#pragma once

#include <array>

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
    AudioClipPtr wordCompleted;
    AudioClipPtr CoinsCollected;
    AudioClipPtr completedWordAudio;
    AudioClipPtr MedalEarnedClip;
    AudioClipPtr StartNextButtonClip;
    AudioClipPtr starsEndedAudio;
    AudioClipPtr UseHintClip;
    AudioClipPtr buttonCloseAudio;
    AudioClipPtr Music1;  // the quiet music loop
};

GameSounds MakeGameSounds();

}  // namespace wordfill
