#pragma once

#include <string>

#include "engine/GameObject.h"

namespace wordfill {

class Animator;
class Scene;
class ShowHideGameUI;
class gamecontroller;
struct GamePictures;

// The game screen's controls, under a child "GameUI" of the UI canvas that covers the canvas (the
// layout may move its edges) and carries the ShowHideGameUI sets and a CanvasGroup:
//   "TopBar" (the band along the top edge with the row's pictures and captions)
//     "SettingsIcon" on the left, "LevelsText" in the middle, and on the right "CoinsUnderlay"
//     with "CoinsText" (UILabel, CounterScript) and "CoinsImage", "ShopIconImage",
//     "AskFriendButton" with "AskFriendIcon" (empty);
//   "TopBarPresses" (the row's press areas, over their pictures): "SettingsButton" and
//     "OverlayShopButton" (opens the shop);
//   under the prepare area, on the right: "Button_Hint" (BoxCollider2D for the world ray cast;
//     nothing in it takes UI presses) with "HintButtonFace" and "Lamp" (its Animator; "Glow",
//     "LampIcon"), and "HintsValue" (badge) with "HintsValueText".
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
    GameObject* settingsIcon = nullptr;
    GameObject* topBarPresses = nullptr;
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

// The two buttons under the prepare area, the hint on the right and the video on the left (sheet
// units). Their top edges lie at the height the short phone's lowest loose tiles reach down to,
// 12.125 % of the screen's height above its bottom edge whatever its shape; that keeps them just
// under the tiles there, and on the long, notched screens it lifts them clear of the home
// indicator.
constexpr Vec2 kBottomButtonsAnchorLeft{0.0f, 0.12125f};
constexpr Vec2 kBottomButtonsAnchorRight{1.0f, 0.12125f};
constexpr float kBottomButtonsTop = -2.0f;
constexpr float kBottomButtonsEdge = 20.0f;
constexpr float kBottomButtonSize = 192.0f;

// A small plate with a coin and a figure after it ("<partsName>Coin", "<partsName>Text"): the
// hint's price and what the video gives.
struct CoinBadge {
    GameObject* badge = nullptr;
    GameObject* text = nullptr;
};
CoinBadge BuildCoinBadge(Scene& scene, GameObject& parent, const std::string& name, const std::string& partsName,
                         Vec2 anchor, Vec2 position, const GamePictures& pictures, const std::string& figure);

// The row's press areas in their band whose top follows the screen's height (the scene's own
// place), or `onTheRow`: over the row itself, under its status-bar margin (tablets, where the
// row is sized by millimetres and the board stays clear of it).
void PlaceTopBarPresses(const TopBarObjects& bar, bool onTheRow);

TopBarObjects BuildTopBar(Scene& scene, GameObject& uiCanvas, const GamePictures& pictures,
                          gamecontroller& controller);

}  // namespace wordfill
