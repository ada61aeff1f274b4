#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace wordfill {

class AdManager;
class Canvas;
class InGameRatingPrompt;
class Scene;
class SimulatedAdService;
class gamecontroller;
struct GamePictures;
struct MenuPictures;

// The scene objects of the outside services and their desktop stand-ins:
//   on the controller's object the AdManager;
//   in the top bar "VideoIcon" (the in-game video button, right of the middle, clear of the board)
//   and "CheatTapArea" (the hidden tap area above the level caption);
//   in the shop, over each video button, "ShopVideoOverlayButton"/"ShopVideoOverlayButtonAndroid"
//   and above it the flying "+15", "CoinsForVideoText"/"CoinsForVideoTextAndroid";
//   the root canvas "RatePromptCanvas" with the rating dialog "RatePrompt" ("RatePromptTitle",
//   "RatePromptMessage", "RatePromptRateButton", "RatePromptLaterButton");
//   the root canvas "AdOverlayCanvas" (SimulatedAdService) with "AdOverlay" ("AdCountdownText",
//   "AdSkipButton") above everything.
struct ServiceObjects {
    AdManager* adManager = nullptr;
    SimulatedAdService* adService = nullptr;
    InGameRatingPrompt* ratingPrompt = nullptr;
    GameObject* videoIcon = nullptr;
    GameObject* cheatTapArea = nullptr;
    GameObject* adOverlay = nullptr;
    GameObject* ratePrompt = nullptr;
};

// The rating dialog's and the video stand-in's canvases are laid out on this resolution (width and
// height blended), as the star bonus card's is.
inline constexpr Vec2 kServiceCanvasResolution{1080.0f, 1920.0f};
inline constexpr float kServiceCanvasMatch = 0.5f;

// The canvases of the rating dialog and of the video stand-in, where the scene has them.
std::vector<Canvas*> ServiceCanvases(const ServiceObjects& objects);

// Builds them and wires the controller's references; call after the top bar and the shop exist.
ServiceObjects BuildServiceObjects(Scene& scene, GameObject& controllerObject, gamecontroller& controller,
                                   const MenuPictures& menuPictures, const GamePictures& gamePictures);

}  // namespace wordfill
