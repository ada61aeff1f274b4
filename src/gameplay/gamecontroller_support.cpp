// Small helpers of the controller: sound cues, labels, sequences and the background picture.
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "progress/AccessibilityOptions.h"
#include "progress/AssetProvider.h"
#include "progress/SettingsHelper.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {

// Gives the rest of the controller short calls that put up with missing scene objects: a null
// object, or one without the wanted component, makes a setter do nothing and IsShown answer false.
// Callers can therefore pass scene fields unchecked. Sound cues pass through one gate, which needs
// sound switched on, a source and a clip. The two background methods share the sprite on
// Background, one setting its present picture and the other the one to come.
void gamecontroller::PlayClip(const AudioClipPtr& clip, float volume) {
    if (!SettingsHelper::Instance().SoundIsOn() || !audioSource || !clip) return;
    // At the default level of 100 % every cue keeps its volume exactly.
    const int32_t percent = AccessibilityOptions::SoundVolumePercent();
    // The volume setting scales the cue's own level: a cue of 0.8 at 50 % plays at 0.4.
    audioSource->PlayOneShot(clip, percent == 100 ? volume : volume * float(percent) / 100.0f);
}

void gamecontroller::SetImage(GameObject* object, const PicturePtr& picture) {
    if (auto* image = object ? object->GetComponent<UIImage>() : nullptr) image->picture = picture;
}

void gamecontroller::SetInteractable(GameObject* object, bool interactable) {
    if (auto* button = object ? object->GetComponent<UIButton>() : nullptr) button->interactable = interactable;
}

// A UILabel takes precedence; the TextComponent is written only when the object has no label.
void gamecontroller::SetText(GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->GetComponent<UILabel>()) {
        label->text = text;
    } else if (auto* worldText = object->GetComponent<TextComponent>()) {
        worldText->text = text;
    }
}

void gamecontroller::SetUpcomingText(GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<UILabel>() : nullptr) label->upcomingText = text;
}

void gamecontroller::SetScaleXY(GameObject* object, float x, float y) {
    if (object) object->localScale = {x, y, object->localScale.z};
}

void gamecontroller::Play(AnimationSequence* sequence) {
    if (sequence) sequence->Play();
}

void gamecontroller::Stop(AnimationSequence* sequence) {
    if (sequence) sequence->Stop();
}

bool gamecontroller::IsShown(const GameObject* object) const { return object && object->IsActiveInHierarchy(); }

std::string gamecontroller::Translate(const std::string& key) const {
    return LocalizationHelper::Instance().Translate(key);
}

std::string gamecontroller::TranslateUpper(const std::string& key) const {
    return LocalizationHelper::Instance().TranslateUpper(key.c_str());
}

void gamecontroller::LoadSkin() {
    Log("load skin");
    if (!assetProvider) return;
    Log("SKIN NUMBER IN LOAD SKIN" + std::to_string(assetProvider->selectedSkin));
    if (auto* sprite = Background ? Background->GetComponent<SpriteRenderer>() : nullptr) {
        sprite->picture = assetProvider->BackgroundImage(-1);
        // Drops a picture announced earlier by AnnounceNextBackground, so that it does not outlive
        // the change of skin.
        sprite->upcomingPicture = nullptr;
    }
}

void gamecontroller::AnnounceNextBackground() {
    if (!assetProvider || !currentLevel) return;
    if (auto* sprite = Background ? Background->GetComponent<SpriteRenderer>() : nullptr) {
        // Asks with the number after the current level's, so while level 7 is current the provider
        // is given 8. LevelEndSteps calls this before it starts the end animation.
        sprite->upcomingPicture = assetProvider->BackgroundAfterLevel(currentLevel->Number + 1);
    }
}

}  // namespace wordfill
