#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "platform/AdService.h"

namespace wordfill {

class GameObject;

// The desktop edition's rewarded video: no vendor SDK exists here, so a showing is a full-screen
// overlay drawn by the game that says plainly that it stands in for an advertisement. It counts
// down 5 s, can be skipped after 2 s (result skipped) and reports finished at its end. A video is
// ready 2 s after the start and 2 s after each showing; a show while none is ready fails at once,
// and a show during a showing is ignored, so every showing reports exactly once.
// While the overlay shows, the app is paused, as a phone's ad activity pauses it: every behaviour
// gets OnPause, and the controller's frame routine stands still until the showing ends.
class SimulatedAdService : public Cloneable<SimulatedAdService, Behaviour>, public AdService {
  public:
    static constexpr float kReadyAfterSeconds = 2.0f;
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kSkippableAfterSeconds = 2.0f;

    // The overlay's parts, set with the scene.
    GameObject* overlay = nullptr;
    GameObject* countdownText = nullptr;
    GameObject* skipButton = nullptr;
    // Its worded labels, written from the text table of the moment each time the overlay shows.
    GameObject* badgeText = nullptr;
    GameObject* standInText = nullptr;
    GameObject* skipText = nullptr;

    void Initialize(const std::string& gameId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, ShowResultHandler onResult) override;

    void Update(float deltaSeconds) override;
    void OnPause(bool paused) override;
    // The overlay's skip button.
    void PressedSkip();

    bool IsShowing() const { return showing_; }
    float ShownSeconds() const { return shownSeconds_; }

  private:
    void End(ShowResult result);
    void ShowCountdown();
    void ShowTexts();

    double clock_ = 0.0;  // game seconds since this service started
    double readyAt_ = kReadyAfterSeconds;
    bool showing_ = false;
    bool reasserting_ = false;
    float shownSeconds_ = 0.0f;
    ShowResultHandler onResult_;
};

}  // namespace wordfill
