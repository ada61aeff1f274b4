// The settings menu's own switches: sound on and off, and the pictures that show both settings.
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "gameplay/gamecontroller.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

void ShowToggle(GameObject* toggle, const PicturePtr& picture) {
    if (auto* image = toggle ? toggle->GetComponent<UIImage>() : nullptr) image->picture = picture;
}

}  // namespace

void gamecontroller::SwitchedSound() {
    if (menuState != MenuState::Settings) return;
    if (IsShown(TutorialMenu) || IsShown(ShopMenu) || IsShown(RewardsMenu)) return;
    auto& settings = SettingsHelper::Instance();
    if (settings.SoundIsOn()) {
        settings.SetSoundOn(false);
        ShowToggle(SwitchSound2Button, ToggleOff);
    } else {
        settings.SetSoundOn(true);
        ShowToggle(SwitchSound2Button, ToggleOn);
        // Audible now that sound is on again.
        PlayButtonPressed();
    }
}

void gamecontroller::SetupMenuValues() {
    const auto& settings = SettingsHelper::Instance();
    ShowToggle(SwitchSound2Button, settings.SoundIsOn() ? ToggleOn : ToggleOff);
    ShowToggle(SwitchMusic2Button, settings.MusicIsOn() ? ToggleOn : ToggleOff);
}

}  // namespace wordfill
