#pragma once

#include "engine/AudioClip.h"

namespace wordfill::sounds {

// A set of short cues synthesised at first use and kept for the process. Names are the clip
// names the audio source reports.
AudioClipPtr TilePickUp();      // "tile_pickup": a light, bright click
AudioClipPtr TileDrop();        // "tile_drop": a soft wooden knock
AudioClipPtr WordCompleted();   // "word_completed": a rising three-note chime
AudioClipPtr LevelCompleted();  // "level_completed": a short fanfare ending on a chord
AudioClipPtr CoinDing();        // "coin": a two-note ding
AudioClipPtr Refusal();         // "refusal": a low, gentle buzz
AudioClipPtr StarBurst();       // "star_burst": a sparkle sweeping up
AudioClipPtr ButtonClick();     // "button_click": a short tick

}  // namespace wordfill::sounds
