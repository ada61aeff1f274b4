#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Picture.h"

namespace wordfill {

class GameObject;
class Scene;
class gamecontroller;
struct GamePictures;
struct MenuPictures;

// The bar under the star row that empties over the star bonus: it shows the controller's
// flickerCountDown as a share of kSTARS_TIME, turns orange when the stars start to flicker and
// red when they flicker fast, and is there only while the bonus runs.
class StarCountdownBar : public Cloneable<StarCountdownBar, Behaviour> {
  public:
    static constexpr float kHeightUnits = 0.075f;
    static constexpr float kBelowRowUnits = 0.43f;  // from the row's centre to the bar's, in the gap to the next row
    static constexpr float kTileHalfWidthUnits = 0.33f;

    gamecontroller* controller = nullptr;
    GameObject* track = nullptr;
    GameObject* fill = nullptr;

    void LateUpdate(float deltaSeconds) override;

    bool IsShown() const { return shown_; }
    // The share of the bonus left that the bar shows (1 full, 0 empty).
    float ShownFraction() const { return fraction_; }

  private:
    bool shown_ = false;
    float fraction_ = 0.0f;
};

// The star card's canvas as the scene makes it: designed 1080 x 1920, width and height blended.
constexpr Vec2 kStarCardCanvasResolution{1080.0f, 1920.0f};
constexpr float kStarCardCanvasMatch = 0.5f;

// Builds the countdown bar under the board's parent and the one-time explanation card of the star
// bonus (its close button is "StarExplanationCloseButton"), and hands both to the controller.
void BuildStarBonusGuide(Scene& scene, gamecontroller& controller, const GamePictures& pictures,
                         const MenuPictures& menuPictures);

}  // namespace wordfill
