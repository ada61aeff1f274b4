#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace wordfill {

class GameObject;

// A short side-to-side shake that tells the player a full row is not the word. Only the look of
// the object moves (its children "Tile" and "LetterText"); the object itself stays where it is,
// so that the board's bookkeeping, which compares positions, never sees a move. Under calm motion
// the look does not move at all: it dims and comes back over the same time.
class ShakeMotion : public Cloneable<ShakeMotion, Behaviour> {
  public:
    static constexpr float kShakeSeconds = 0.42f;
    static constexpr float kAmplitudeUnits = 0.09f;  // world units, at the start of the shake
    static constexpr float kSwings = 3.5f;           // full left-right swings over the shake
    static constexpr float kCalmDimming = 0.55f;     // the share of alpha lost mid-way under calm motion

    // Starts the shake over from its beginning; a shake already running keeps its rest position.
    void StartShake();
    bool IsShaking() const { return elapsed_ >= 0.0f; }
    // How far the look is off its rest position now (world units, signed).
    float OffsetNow() const { return offset_; }

    void Update(float deltaSeconds) override;

  private:
    void Apply(float offset);
    void ApplyDimming(float dimming);

    static constexpr std::array<const char*, 2> kParts{"Tile", "LetterText"};
    float elapsed_ = -1.0f;
    float offset_ = 0.0f;
    std::array<float, kParts.size()> restX_{};  // the parts' x at rest, taken when a shake starts
    std::array<float, kParts.size()> restAlpha_{};
    bool dimmed_ = false;  // this shake is shown as a fade
};

}  // namespace wordfill
