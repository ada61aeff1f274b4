#pragma once

#include "engine/GameObject.h"

namespace wordfill {

class Animator;
class Scene;
class ShowHideGameUI;
class gamecontroller;
struct GamePictures;

// The top bar of the game screen, a child "GameUI" of the UI canvas that covers the canvas (the
// layout may move its edges) and carries the ShowHideGameUI sets and a CanvasGroup:
//   "TopBar" (the band along the top edge; its bottom is the lowest point of the bar)
//     "SettingsButton", "CoinsUnderlay" with "CoinsImage" and "CoinsText" (UILabel, CounterScript),
//     "ShopIconImage", "OverlayShopButton" (opens the shop), "LevelsText",
//     "AskFriendButton" with "AskFriendIcon",
//     "Button_Hint" (BoxCollider2D for the world ray cast; nothing in it takes UI presses) with
//     "HintButtonFace" and "Lamp" (its Animator; "Glow", "LampIcon"),
//     "HintsValue" (badge) with "HintsValueText".
struct TopBarObjects {
    GameObject* gameUI = nullptr;
    ShowHideGameUI* showHide = nullptr;
    GameObject* topBar = nullptr;
    GameObject* coinsUnderlay = nullptr;
    GameObject* coinsImage = nullptr;
    GameObject* coinsText = nullptr;
    GameObject* shopIconImage = nullptr;
    GameObject* overlayShopButton = nullptr;
    GameObject* settingsButton = nullptr;
    GameObject* levelsText = nullptr;
    GameObject* askFriendButton = nullptr;
    GameObject* askFriendIcon = nullptr;
    GameObject* hintButton = nullptr;
    GameObject* hintsValue = nullptr;
    GameObject* hintsValueText = nullptr;
    Animator* lampAnimator = nullptr;
};

// Sheet units of the top band (see build::kSheetToCanvas): a status-bar margin and one row.
constexpr float kTopBarHeight = 248.0f;

TopBarObjects BuildTopBar(Scene& scene, GameObject& uiCanvas, const GamePictures& pictures,
                          gamecontroller& controller);

}  // namespace wordfill
