#pragma once

#include <array>
#include <string>

#include "engine/Math.h"

#include "engine/GameObject.h"
#include "engine/Picture.h"

namespace wordfill {

class Scene;
class gamecontroller;
struct MedalPictures;
struct MenuPictures;
struct GamePictures;

// Each menu is a full-screen element under "SubMenus" with a CanvasGroup: a dimming that takes
// every press below it, and a "...Motion" wrapper that the menu's motions move, scale and fade,
// holding the card and its contents. Every button's object is named after what it does.

// "SettingsMenu2": title, the sound row with its switch, the music row (its switch only shows the
// setting), the how-to-play, shop and rewards rows, the version text and the close button.
struct SettingsMenuObjects {
    GameObject* menu = nullptr;
    GameObject* card = nullptr;
    GameObject* dim = nullptr;
    GameObject* motion = nullptr;
    GameObject* title = nullptr;
    GameObject* soundText = nullptr;
    GameObject* musicText = nullptr;
    GameObject* soundSwitch = nullptr;  // "SwitchSound2Button"
    GameObject* musicSwitch = nullptr;  // "SwitchMusic2Button"
    GameObject* howToPlayButton = nullptr;
    GameObject* howToPlayText = nullptr;
    GameObject* shopButton = nullptr;
    GameObject* shopText = nullptr;
    GameObject* rewardsButton = nullptr;
    GameObject* rewardsText = nullptr;
    GameObject* latestRewardImage = nullptr;  // "SettingsMenu2RewardImage"
    GameObject* versionText = nullptr;
    GameObject* closeButton = nullptr;
    GameObject* accessibilityButton = nullptr;  // "SettingsMenuAccessibilityButton"
    GameObject* accessibilityText = nullptr;
};

// "ShopMenu": the price of a hint and the rewarded-video offer (one button per platform layout).
struct ShopMenuObjects {
    GameObject* menu = nullptr;
    GameObject* card = nullptr;
    GameObject* backdrop = nullptr;  // "ShopMenuBackdropButton": a press outside the card
    GameObject* motion = nullptr;
    GameObject* title = nullptr;
    GameObject* closeButton = nullptr;
    GameObject* priceOneHint = nullptr;
    GameObject* videoRewardAmountText = nullptr;
    GameObject* videoButton = nullptr;         // "ShopVideoButton"
    GameObject* videoText = nullptr;           // "ShowVideoText"
    GameObject* videoCoinsText = nullptr;      // "ShowVideoCoinsText"
    GameObject* videoButtonAndroid = nullptr;  // "ShopVideoButtonAndroid"
    GameObject* videoTextAndroid = nullptr;
    GameObject* videoCoinsTextAndroid = nullptr;
};

// "RewardsMenu": the fifteen medals, earned or empty.
struct RewardsMenuObjects {
    GameObject* menu = nullptr;
    GameObject* card = nullptr;
    GameObject* dim = nullptr;
    GameObject* motion = nullptr;
    GameObject* title = nullptr;
    GameObject* closeButton = nullptr;
    std::array<GameObject*, 15> rewardMenuImages{};
    std::array<GameObject*, 15> rewardMenuNames{};
    std::array<GameObject*, 15> rewardMenuLevels{};
    std::array<GameObject*, 15> rewardMenuMarks{};
    std::array<GameObject*, 15> rewardMenuHighlights{};
};

// "TutorialMenu": how to play.
struct TutorialMenuObjects {
    GameObject* menu = nullptr;
    GameObject* card = nullptr;
    GameObject* dim = nullptr;
    GameObject* motion = nullptr;
    GameObject* title = nullptr;
    GameObject* description = nullptr;
    GameObject* closeButton = nullptr;
    class HowToPlayPages* pages = nullptr;
};

// "AccessibilityMenu": one row per option, each with its switch.
struct AccessibilityMenuObjects {
    GameObject* menu = nullptr;
    GameObject* card = nullptr;
    GameObject* dim = nullptr;
    GameObject* motion = nullptr;
    GameObject* title = nullptr;
    GameObject* closeButton = nullptr;  // "AccessibilityMenuCloseButton"
    GameObject* tapToPlaceText = nullptr;
    GameObject* tapToPlaceSwitch = nullptr;  // "TapToPlaceSwitch"
    GameObject* soundVolumeText = nullptr;
    GameObject* soundVolumeButton = nullptr;  // "SoundVolumeButton", its level on "SoundVolumeButtonLabel"
    GameObject* musicVolumeText = nullptr;
    GameObject* musicVolumeButton = nullptr;  // "MusicVolumeButton"
    GameObject* hapticsRow = nullptr;         // hidden where the device cannot vibrate
    GameObject* hapticsText = nullptr;
    GameObject* hapticsSwitch = nullptr;  // "HapticsSwitch"
    GameObject* shapeCuesText = nullptr;
    GameObject* shapeCuesSwitch = nullptr;  // "ShapeCuesSwitch"
    GameObject* calmMotionText = nullptr;
    GameObject* calmMotionSwitch = nullptr;  // "CalmMotionSwitch"
    GameObject* largerTextText = nullptr;
    GameObject* largerTextButton = nullptr;  // "LargerTextButton", its size on "LargerTextButtonLabel"
};

// The canvas "SubMenus" above every other canvas (hidden until a menu opens), holding in drawing
// order "MenuBackground", "SettingsMenu2", "RewardsMenu", "TutorialMenu", "AccessibilityMenu" and
// "ShopMenu" (the shop opens over the settings menu), all hidden at start.
struct SubMenusObjects {
    GameObject* canvas = nullptr;
    GameObject* menuBackground = nullptr;
    SettingsMenuObjects settings;
    RewardsMenuObjects rewards;
    TutorialMenuObjects tutorial;
    AccessibilityMenuObjects accessibility;
    ShopMenuObjects shop;
};

SubMenusObjects BuildSubMenus(Scene& scene, const GamePictures& pictures, const MenuPictures& menuPictures,
                              const MedalPictures& medals, gamecontroller& controller);

// Scales the cards down where the screen is too short for them between the top bar and the
// bottom edge (tablets); call it whenever the screen size changes.
void FitMenuCards(const SubMenusObjects& menus, int screenWidth, int screenHeight);
// Puts each menu's close button in its card's top right corner, wholly on the card, wherever the
// card is and however large (tablets).
void AttachCloseButtonsToCards(const SubMenusObjects& menus);
// Puts the four titles and close buttons back to the scene's own places.
void ResetMenuTitlesAndCloseButtons(const SubMenusObjects& menus);

// Which of the maker's social pages the settings menu offers a button for.
struct SocialPages {
    bool facebook = false;
    bool twitter = false;
};
// The pages this build names a usable address for.
SocialPages SocialPagesOfThisBuild();

SettingsMenuObjects BuildSettingsMenu(Scene& scene, GameObject& parent, const MenuPictures& pictures,
                                      gamecontroller& controller, SocialPages pages = SocialPagesOfThisBuild());
ShopMenuObjects BuildShopMenu(Scene& scene, GameObject& parent, const GamePictures& gamePictures,
                              const MenuPictures& pictures, gamecontroller& controller);
RewardsMenuObjects BuildRewardsMenu(Scene& scene, GameObject& parent, const MenuPictures& pictures,
                                    const MedalPictures& medals, gamecontroller& controller);
TutorialMenuObjects BuildTutorialMenu(Scene& scene, GameObject& parent, const MenuPictures& pictures,
                                      gamecontroller& controller);
AccessibilityMenuObjects BuildAccessibilityMenu(Scene& scene, GameObject& parent,
                                                const MenuPictures& pictures, gamecontroller& controller);

// Pieces the menu builders share.
namespace menu_parts {
// The menu's root under `parent` with its CanvasGroup, the dimming and the motion wrapper.
struct Frame {
    GameObject* root = nullptr;
    GameObject* dim = nullptr;
    GameObject* motion = nullptr;
};
Frame MenuFrame(Scene& scene, GameObject& parent, const char* name, const char* dimName, const char* motionName);
// The card's title, centred under the top edge; the layout step may move it from there.
GameObject& Title(Scene& scene, GameObject& card, const std::string& name);
// A round close button at the top right of a card. It sits on an anchor under the card's top edge,
// from which the layout step places it (canvas units).
GameObject& CloseButton(Scene& scene, GameObject& card, const char* name, const MenuPictures& pictures,
                        void (gamecontroller::*operation)(), gamecontroller& controller);
// The scene's own places of the titles and close buttons, before a screen class moves them.
constexpr Vec2 kTitlePosition{0.0f, 0.0f};
constexpr Vec2 kCloseButtonPosition{306.0f, 120.0f};
// Makes the element a UI button bound to `operation` of the controller.
GameObject& Bind(GameObject& element, void (gamecontroller::*operation)(), gamecontroller& controller);
// A pressable UI button with the picture `picture` bound to `operation` of the controller.
GameObject& Button(GameObject& element, const PicturePtr& picture, void (gamecontroller::*operation)(),
                   gamecontroller& controller);
// A settings row: its plate or button, the icon at the left and the caption after it.
struct Row {
    GameObject* row = nullptr;
    GameObject* text = nullptr;
};
Row MakeRow(Scene& scene, GameObject& card, const std::string& name, const std::string& textName, float y,
            const PicturePtr& plate, const PicturePtr& icon);
// The row's caption reaches to `right` (sheet units from the row's left end) instead of its usual
// width; its text stays where it is (left aligned).
void RowTextReaches(const Row& row, float right);
// A switch at the right of a row, taking presses over the row's height.
GameObject& RowSwitch(Scene& scene, GameObject& row, const char* name, const MenuPictures& pictures,
                      void (gamecontroller::*operation)(), gamecontroller& controller);
}  // namespace menu_parts

}  // namespace wordfill
