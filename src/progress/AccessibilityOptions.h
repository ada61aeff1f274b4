#pragma once

#include <cstdint>
#include <string>

namespace wordfill {

// The player's accessibility options, each under a store key of its own. A key that was never
// written reads as the option's default, and nothing is written until the player changes an
// option, so a player who never opens the page keeps a store without these keys.
class AccessibilityOptions {
  public:
    static inline const std::string KeyTapToPlace = "taptoplace";
    static inline const std::string KeySoundVolume = "soundvolume";
    static inline const std::string KeyMusicVolume = "musicvolume";
    static inline const std::string KeyHaptics = "haptics";
    static inline const std::string KeyShapeCues = "shapes";
    static inline const std::string KeyCalmMotion = "calmmotion";
    static inline const std::string KeyTextSize = "textsize";

    // Tap a loose tile to pick it up and tap a square to drop it there (off by default).
    static bool TapToPlace();
    static void SetTapToPlace(bool isOn);

    // A short vibration on a drop, a completed word and a finished level, where the device has a
    // motor (on by default).
    static bool HapticsOn();
    static void SetHapticsOn(bool isOn);

    // The levels of the sound effects and of the music, in percent of today's volumes: 100 (the
    // default), 75, 50 or 25. The sound and music switches still turn each off entirely.
    static int32_t SoundVolumePercent();
    static int32_t MusicVolumePercent();
    static void SetSoundVolumePercent(int32_t percent);
    static void SetMusicVolumePercent(int32_t percent);
    // Marks that tell a state without its colour: a check on a completed word, an outline on
    // star squares and on a lifted tile (off by default).
    static bool ShapeCues();
    static void SetShapeCues(bool isOn);

    // Short fades instead of shaking, blinking, bursts and long moves; no duration changes. The
    // player's stored choice wins; without one it follows the system's wish for less motion (the
    // browser's prefers-reduced-motion), which is never written to the store.
    static bool CalmMotion();
    static void SetCalmMotion(bool isOn);
    static void SetSystemPrefersCalmMotion(bool prefers);
    static bool SystemPrefersCalmMotion();

    // The level after `percent` in the order a button steps through them: 100, 75, 50, 25, 100.
    static int32_t NextVolumePercent(int32_t percent);

    // The size of the menus' texts, the captions and the tiles' letters, in percent of today's:
    // 100 (the default), 125 or 150; a button steps 100, 125, 150, 100.
    static int32_t TextSizePercent();
    static void SetTextSizePercent(int32_t percent);
    static int32_t NextTextSizePercent(int32_t percent);
};

}  // namespace wordfill
