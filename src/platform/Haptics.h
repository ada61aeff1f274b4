#pragma once

namespace wordfill {

// What a short vibration tells the player.
enum class HapticEvent {
    Drop,           // a tile landed on a square
    WordCompleted,  // a word was completed
    LevelFinished,  // the level's last word, as its reward sequence begins
};

// The device's vibration motor. Where there is none (the desktop) nothing happens.
class Haptics {
  public:
    virtual ~Haptics() = default;
    // The device can vibrate: the option to switch it off is offered.
    virtual bool IsAvailable() const = 0;
    virtual void Vibrate(HapticEvent event) = 0;
};

// The desktop's: no motor, so it does nothing and is not offered.
class NoHaptics final : public Haptics {
  public:
    bool IsAvailable() const override { return false; }
    void Vibrate(HapticEvent) override {}
};

}  // namespace wordfill
