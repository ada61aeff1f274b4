#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace wordfill {

// The two visibility sets of the top bar: the start screen offers only the coins and the shop.
class ShowHideGameUI : public Cloneable<ShowHideGameUI> {
public:
    GameObject* coinsUnderlay = nullptr;
    GameObject* shopIconImage = nullptr;
    GameObject* settingsButton = nullptr;
    GameObject* settingsIcon = nullptr;  // the gear, drawn apart from the button's press area
    GameObject* overlayShopButton = nullptr;
    GameObject* levelText = nullptr;
    GameObject* hintsButton = nullptr;
    GameObject* hintsText = nullptr;
    GameObject* askFriendButton = nullptr;
    GameObject* askFriendIcon = nullptr;
    GameObject* videoButton = nullptr;  // the in-game video button ("VideoIcon")

    void ShowForStartMenu();
    void ShowAll();
};

}  // namespace wordfill
