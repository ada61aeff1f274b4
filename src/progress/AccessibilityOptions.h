#pragma once

#include <string>

namespace wordfill {

// The player's accessibility options, each under a store key of its own. A key that was never
// written reads as the option's default, and nothing is written until the player changes an
// option, so a player who never opens the page keeps a store without these keys.
class AccessibilityOptions {
  public:
    static inline const std::string KeyTapToPlace = "taptoplace";

    // Tap a loose tile to pick it up and tap a square to drop it there (off by default).
    static bool TapToPlace();
    static void SetTapToPlace(bool isOn);
};

}  // namespace wordfill
