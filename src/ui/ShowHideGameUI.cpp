/*
 * Switches the top bar between its start-screen set and its in-game set. Both methods set every
 * object's state outright, so they can be called in any order or repeatedly; objects left null are
 * skipped.
 */
#include "ui/ShowHideGameUI.h"

#include "engine/UIImage.h"

namespace wordfill {
namespace {
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void ShowHideGameUI::ShowForStartMenu() {
    Show(coinsUnderlay, true);
    Show(shopIconImage, true);
    Show(overlayShopButton, true);
    for (GameObject* hidden :
         {settingsButton, settingsIcon, levelText, hintsButton, hintsText, askFriendButton, askFriendIcon,
          videoButton}) {
        Show(hidden, false);
    }
}

void ShowHideGameUI::ShowAll() {
    Show(coinsUnderlay, true);
    Show(shopIconImage, true);
    if (shopIconImage) {
        // Opacity is separate from the active flag, so an icon left faded is made opaque too.
        if (auto* image = shopIconImage->GetComponent<UIImage>()) image->color.a = 1.0f;
    }
    for (GameObject* shown :
         {settingsButton, settingsIcon, overlayShopButton, levelText, hintsButton, hintsText, askFriendButton,
          askFriendIcon, videoButton}) {
        Show(shown, true);
    }
}

}  // namespace wordfill
