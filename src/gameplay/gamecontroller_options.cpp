// The settings menu's own switches: sound and music on and off and the pictures that show both
// settings, the interface-language buttons and the links to the maker's social pages.
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "gameplay/gamecontroller.h"
#include "progress/AccessibilityOptions.h"
#include "progress/SettingsHelper.h"
#include "services/ExternalAddress.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {

bool gamecontroller::SettingsSwitchesAccepted() const {
    if (menuState != MenuState::Settings) return false;
    return !(IsShown(TutorialMenu) || IsShown(ShopMenu) || IsShown(RewardsMenu) ||
             IsShown(AccessibilityMenu));
}

void gamecontroller::SwitchedSound() {
    if (!SettingsSwitchesAccepted()) return;
    auto& settings = SettingsHelper::Instance();
    if (settings.SoundIsOn()) {
        settings.SetSoundOn(false);
        SetImage(SwitchSound2Button, ToggleOff);
    } else {
        settings.SetSoundOn(true);
        SetImage(SwitchSound2Button, ToggleOn);
        // Audible now that sound is on again.
        PlayButtonPressed();
    }
}

void gamecontroller::SetupMenuValues() {
    const auto& settings = SettingsHelper::Instance();
    SetImage(SwitchSound2Button, settings.SoundIsOn() ? ToggleOn : ToggleOff);
    SetImage(SwitchMusic2Button, settings.MusicIsOn() ? ToggleOn : ToggleOff);
    SetupAccessibilityValues();
}

// Music is an addition of this edition: a quiet loop on its own source, which the music switch
// stops and starts with the same guards as the sound switch.
void gamecontroller::SwitchedMusic() {
    if (!SettingsSwitchesAccepted()) return;
    auto& settings = SettingsHelper::Instance();
    if (settings.MusicIsOn()) {
        settings.SetMusicOn(false);
        SetImage(SwitchMusic2Button, ToggleOff);
        if (musicSource) musicSource->Stop();
    } else {
        settings.SetMusicOn(true);
        SetImage(SwitchMusic2Button, ToggleOn);
        PlayButtonPressed();
        PlayMusicIfOn();
    }
}

void gamecontroller::PlayMusicIfOn() {
    if (!SettingsHelper::Instance().MusicIsOn() || !musicSource || !Music1) return;
    musicSource->clip = Music1;
    musicSource->loop = true;
    musicSource->volume = MusicVolume();
    musicSource->Stop();
    musicSource->Play();
}

void gamecontroller::ChangeLanguage(int32_t number) {
    PlayButtonPressed();
    using Language = SettingsHelper::Language;
    auto& localization = LocalizationHelper::Instance();
    switch (number) {
        case 1: localization.SetSystemLanguage(Language::English); break;
        case 2: localization.SetSystemLanguage(Language::Dutch); break;
        case 3: localization.SetSystemLanguage(Language::German); break;
        case 4: localization.SetSystemLanguage(Language::Greek); break;
        default: break;
    }
    SetLocalization();
}

void gamecontroller::SelectedLanguage1() { ChangeLanguage(1); }
void gamecontroller::SelectedLanguage2() { ChangeLanguage(2); }
void gamecontroller::SelectedLanguage3() { ChangeLanguage(3); }
void gamecontroller::SelectedLanguage4() { ChangeLanguage(4); }
// Twelve language buttons, four in use.
void gamecontroller::SelectedLanguage5() {}
void gamecontroller::SelectedLanguage6() {}
void gamecontroller::SelectedLanguage7() {}
void gamecontroller::SelectedLanguage8() {}
void gamecontroller::SelectedLanguage9() {}
void gamecontroller::SelectedLanguage10() {}
void gamecontroller::SelectedLanguage11() {}
void gamecontroller::SelectedLanguage12() {}

// An unset or malformed address of the build opens nothing (and the scene shows no button for it).
void gamecontroller::OpenFaceBook() {
    if (const auto page = ExternalAddress::FacebookPage()) ExternalAddress::Open(*page);
}

void gamecontroller::OpenTwitter() {
    if (const auto page = ExternalAddress::TwitterPage()) ExternalAddress::Open(*page);
}

}  // namespace wordfill
