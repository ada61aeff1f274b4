#pragma once

#include <memory>

#include "engine/Animator.h"

namespace wordfill {

class GameObject;
class Scene;
class Timeline;

// The trigger names the game sets on the authored animation controllers.
namespace triggers {
constexpr const char* kJumpIn = "StartJumpInTrigger";
constexpr const char* kCompleted = "StartCompletedTrigger";
constexpr const char* kHintFlicker = "HintFlickerTrigger";
constexpr const char* kFlicker = "FlickerTrigger";
constexpr const char* kFlickerFast = "FlickerFastTrigger";
constexpr const char* kLamp = "StartLampAnimation";
constexpr const char* kStartPointing = "StartPointing";
constexpr const char* kStopPointing = "StopPointing";
constexpr const char* kGameMenuFadeIn = "GameMenuFadeInTrigger";
constexpr const char* kShopMenuOut = "ShopMenuOutTrigger";
}  // namespace triggers

// --- animation controllers, shared by an object and all its pooled copies ---

// Loose tile: the jump-in grows it from scale 0 to 1 with an overshoot in 0.3 s; the completed
// pop swells it briefly and switches it to its completed look (with a sparkle) on the way.
std::shared_ptr<const AnimatorController> LooseTileAnimator();
// Letter square: the same completed pop.
std::shared_ptr<const AnimatorController> LetterSquareAnimator();
// Hint tile: a gentle looping flicker of its letter and faint tile.
std::shared_ptr<const AnimatorController> HintTileAnimator();
// Star: a looping alpha flicker, and a faster one near the end of the bonus.
std::shared_ptr<const AnimatorController> StarAnimator();
// The lamp of the hint button: a glow pulse of 1.5 s ("Glow" and "LampIcon" below it).
std::shared_ptr<const AnimatorController> LampAnimatorController();
// The first-level finger hint: a looping move from the first loose tile to its square, driven
// through the "Progress" child (see FingerGuide), and a fade back to rest.
std::shared_ptr<const AnimatorController> FingerAnimator();
// The UI canvas: fades the top bar ("GameUI") back in.
std::shared_ptr<const AnimatorController> UICanvasAnimator();

// --- animation sequences of the scene ---

// The objects the sequences move. Wrappers ("...Pop", "...Drop") carry the motion so that the
// code may still set the positions and scales of the elements inside them.
struct DirectorTargets {
    GameObject* startMenu = nullptr;  // carries a CanvasGroup
    GameObject* logoDrop = nullptr;
    GameObject* nameRibbonPop = nullptr;
    GameObject* playButtonPop = nullptr;
    GameObject* fireFlies = nullptr;
    GameObject* tilesHolder = nullptr;
    GameObject* levelsText = nullptr;
    GameObject* gameOverDim = nullptr;
    GameObject* gameOverBackground = nullptr;
    GameObject* bannerPop = nullptr;
    GameObject* checkMark = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* medalTitle = nullptr;
    GameObject* medalName = nullptr;
    GameObject* rewardImage = nullptr;
    GameObject* coinsRewardImage = nullptr;
    GameObject* coinsRewardsAmountText = nullptr;
};

struct Directors {
    Timeline* start = nullptr;             // StartDirector, 2.5 s
    Timeline* startOut = nullptr;          // StartOutDirector, 0.3 s
    Timeline* gameIn = nullptr;            // GameInDirector, 0.4 s
    Timeline* levelText = nullptr;         // LevelTextDirector, pops the caption at 0.33 s
    Timeline* gameOverIn = nullptr;        // GameOverInDirector, 1.7 s
    Timeline* gameOverInReward = nullptr;  // GameOverInRewardDirector, 5.5 s
    Timeline* gameOverOut = nullptr;       // GameOverOutDirector, 0.3 s
};

// Lengths the controller's waits rely on.
namespace director_timing {
constexpr float kStart = 2.5f;
constexpr float kStartOut = 0.3f;
constexpr float kGameIn = 0.4f;
constexpr float kLevelTextPop = 0.33f;
constexpr float kGameOverIn = 1.7f;
constexpr float kGameOverInReward = 5.5f;
constexpr float kGameOverOut = 0.3f;
// The menus: each out-motion lasts as long as the wait after which the controller hides its menu.
constexpr float kSettingsMenuIn = 0.45f;
constexpr float kSettingsMenuOut = 1.0f;
constexpr float kShopMenuIn = 0.5f;
constexpr float kShopMenuOut = 1.0f;
constexpr float kShopMenuFromStartIn = 0.5f;
constexpr float kShopMenuFromStartOut = 0.6f;
constexpr float kShopMenuFromSettingsIn = 0.4f;
constexpr float kShopMenuFromSettingsOut = 0.35f;
constexpr float kShopMenuOutTrigger = 0.35f;  // the "ShopMenuOutTrigger" state of the shop
constexpr float kRewardsFromSettingsIn = 0.4f;
constexpr float kRewardsFromSettingsOut = 0.3f;
constexpr float kHowToPlayFromSettingsIn = 0.4f;
constexpr float kHowToPlayFromSettingsOut = 0.3f;
constexpr float kAccessibilityFromSettingsIn = 0.4f;
constexpr float kAccessibilityFromSettingsOut = 0.3f;
constexpr float kShopMenuFromGameOverIn = 0.3f;
constexpr float kShopMenuFromGameOverOut = 0.3f;
}  // namespace director_timing

// One always-active object per sequence under `parent`, each named after its controller field.
Directors BuildDirectors(Scene& scene, GameObject& parent, const DirectorTargets& targets);

}  // namespace wordfill
