// The accessibility page opened from settings, its switches, and tap to place: a tap lifts a
// loose tile, and the next tap drops it on a square through the same drop as a drag.
#include <cmath>
#include <string>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/Scene.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "progress/AccessibilityOptions.h"
#include "ui/TextSizing.h"

namespace wordfill {
namespace {

// The page slides in and out like the other screens opened from settings.
constexpr float kAccessibilityCloseSeconds = 0.3f;
// A release this close to where the finger went down (world units) ends a tap, not a drag.
constexpr float kTapSlopWorld = 0.25f;

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void gamecontroller::OpenAccessibilityFromSettings() {
    if (isAnimatingAMenu || menuState != MenuState::Settings) return;
    if (IsShown(ShopMenu) || IsShown(TutorialMenu) || IsShown(RewardsMenu) || IsShown(AccessibilityMenu))
        return;
    Show(SubMenus, true);
    Show(AccessibilityMenu, true);
    // The browser's wish for less motion may have changed since the switches were set.
    SetImage(CalmMotionSwitch, AccessibilityOptions::CalmMotion() ? ToggleOn : ToggleOff);
    Stop(AccessibilityFromSettingsOutDirector);
    Play(AccessibilityFromSettingsInDirector);
    menuState = MenuState::SettingsAndAccessibility;
    PlayButtonPressed();
}

void gamecontroller::CloseAccessibility() {
    if (isAnimatingAMenu || menuState != MenuState::SettingsAndAccessibility) return;
    PlayButtonPressed();
    AndroidBackButtonIsDisabled = true;
    Stop(AccessibilityFromSettingsInDirector);
    Play(AccessibilityFromSettingsOutDirector);
    menuState = MenuState::Settings;
    isAnimatingAMenu = true;
    StartCoroutine(DisableAccessibilityMenu(kAccessibilityCloseSeconds));
    StartCoroutine(EnableBackButtonAfterDelay(kAccessibilityCloseSeconds));
}

Coroutine gamecontroller::DisableAccessibilityMenu(float delaySeconds) {
    ++menuClosesRunning;
    co_await WaitForSeconds(delaySeconds);
    MenuCloseEnded();
    Show(AccessibilityMenu, false);
    AndroidBackButtonIsDisabled = false;
    menuState = MenuState::Settings;
}

void gamecontroller::SwitchedTapToPlace() {
    if (menuState != MenuState::SettingsAndAccessibility || !IsShown(AccessibilityMenu)) return;
    const bool on = !AccessibilityOptions::TapToPlace();
    AccessibilityOptions::SetTapToPlace(on);
    SetImage(TapToPlaceSwitch, on ? ToggleOn : ToggleOff);
    PlayButtonPressed();
}

namespace {

std::string PercentText(int32_t percent) {
    return std::to_string(percent) + " %";
}

GameObject* LabelOf(GameObject* button) {
    return button ? button->Find(button->name + "Label") : nullptr;
}

}  // namespace

void gamecontroller::SetupAccessibilityValues() {
    SetImage(TapToPlaceSwitch, AccessibilityOptions::TapToPlace() ? ToggleOn : ToggleOff);
    SetText(LabelOf(SoundVolumeButton), PercentText(AccessibilityOptions::SoundVolumePercent()));
    SetText(LabelOf(MusicVolumeButton), PercentText(AccessibilityOptions::MusicVolumePercent()));
    if (HapticsRow) HapticsRow->SetActive(Platform::HapticsMotor().IsAvailable());
    SetImage(HapticsSwitch, AccessibilityOptions::HapticsOn() ? ToggleOn : ToggleOff);
    SetImage(ShapeCuesSwitch, AccessibilityOptions::ShapeCues() ? ToggleOn : ToggleOff);
    SetImage(CalmMotionSwitch, AccessibilityOptions::CalmMotion() ? ToggleOn : ToggleOff);
    ApplyCalmMotion();
    SetText(LabelOf(LargerTextButton), PercentText(AccessibilityOptions::TextSizePercent()));
    ApplyTextSize();
}

void gamecontroller::SwitchedShapeCues() {
    if (menuState != MenuState::SettingsAndAccessibility || !IsShown(AccessibilityMenu)) return;
    const bool on = !AccessibilityOptions::ShapeCues();
    AccessibilityOptions::SetShapeCues(on);
    SetImage(ShapeCuesSwitch, on ? ToggleOn : ToggleOff);
    PlayButtonPressed();
}

void gamecontroller::SwitchedCalmMotion() {
    if (menuState != MenuState::SettingsAndAccessibility || !IsShown(AccessibilityMenu)) return;
    const bool on = !AccessibilityOptions::CalmMotion();
    AccessibilityOptions::SetCalmMotion(on);
    SetImage(CalmMotionSwitch, on ? ToggleOn : ToggleOff);
    ApplyCalmMotion();
    PlayButtonPressed();
}

void gamecontroller::ApplyCalmMotion() {
    scene().SetCalmMotion(AccessibilityOptions::CalmMotion());
}

void gamecontroller::PressedLargerText() {
    if (menuState != MenuState::SettingsAndAccessibility || !IsShown(AccessibilityMenu)) return;
    const int32_t percent =
        AccessibilityOptions::NextTextSizePercent(AccessibilityOptions::TextSizePercent());
    AccessibilityOptions::SetTextSizePercent(percent);
    SetText(LabelOf(LargerTextButton), PercentText(percent));
    ApplyTextSize();
    PlayButtonPressed();
}

void gamecontroller::ApplyTextSize() {
    ApplyTextScale(scene(), float(AccessibilityOptions::TextSizePercent()) / 100.0f);
}

void gamecontroller::SwitchedHaptics() {
    if (menuState != MenuState::SettingsAndAccessibility || !IsShown(AccessibilityMenu)) return;
    const bool on = !AccessibilityOptions::HapticsOn();
    AccessibilityOptions::SetHapticsOn(on);
    SetImage(HapticsSwitch, on ? ToggleOn : ToggleOff);
    PlayButtonPressed();
    // Felt at once, so the player knows what was switched on.
    if (on) HapticCue(HapticEvent::Drop);
}

void gamecontroller::HapticCue(HapticEvent event) {
    Haptics& motor = Platform::HapticsMotor();
    if (!motor.IsAvailable() || !AccessibilityOptions::HapticsOn()) return;
    motor.Vibrate(event);
}

void gamecontroller::PressedSoundVolume() {
    if (menuState != MenuState::SettingsAndAccessibility || !IsShown(AccessibilityMenu)) return;
    const int32_t percent =
        AccessibilityOptions::NextVolumePercent(AccessibilityOptions::SoundVolumePercent());
    AccessibilityOptions::SetSoundVolumePercent(percent);
    SetText(LabelOf(SoundVolumeButton), PercentText(percent));
    // Heard at the new level, so the player can judge it.
    PlayButtonPressed();
}

void gamecontroller::PressedMusicVolume() {
    if (menuState != MenuState::SettingsAndAccessibility || !IsShown(AccessibilityMenu)) return;
    const int32_t percent =
        AccessibilityOptions::NextVolumePercent(AccessibilityOptions::MusicVolumePercent());
    AccessibilityOptions::SetMusicVolumePercent(percent);
    SetText(LabelOf(MusicVolumeButton), PercentText(percent));
    // The loop starts again at the new level, so that it is heard at once.
    PlayMusicIfOn();
    PlayButtonPressed();
}

float gamecontroller::MusicVolume() const {
    const int32_t percent = AccessibilityOptions::MusicVolumePercent();
    return percent == 100 ? kMusicVolume : kMusicVolume * float(percent) / 100.0f;
}

void gamecontroller::SetAccessibilityLocalization() {
    SetText(SettingsMenu2AccessibilityText, TranslateUpper("accessibility"));
    SetText(AccessibilityMenuTitle, TranslateUpper("accessibility"));
    SetText(TapToPlaceText, TranslateUpper("taptoplace"));
    SetText(SoundVolumeText, TranslateUpper("soundvolume"));
    SetText(MusicVolumeText, TranslateUpper("musicvolume"));
    SetText(HapticsText, TranslateUpper("haptics"));
    SetText(ShapeCuesText, TranslateUpper("shapes"));
    SetText(CalmMotionText, TranslateUpper("calmmotion"));
    SetText(LargerTextText, TranslateUpper("largertext"));
}

bool gamecontroller::KeepTileSelectedOnRelease() {
    if (!draggingPlayableTile || !AccessibilityOptions::TapToPlace()) return false;
    const OrthographicCamera* camera = scene().MainCamera();
    if (!camera) return false;
    const Vec3 at = camera->ScreenToWorldPoint(scene().Input().pointer.position);
    if (std::hypot(at.x - pickUpPointerWorld.x, at.y - pickUpPointerWorld.y) > kTapSlopWorld) return false;
    // A tap: the tile stays lifted over the place it was picked from until the next tap.
    draggingPlayableTile->localPosition = pickUpTilePosition;
    ResetPreviousPlacable();
    isTapSelectedTile = true;
    return true;
}

void gamecontroller::TapSelectedTileStep() {
    if (!scene().Input().pointer.wentDown) return;
    const OrthographicCamera* camera = scene().MainCamera();
    if (!camera) return;
    const Vec3 at = camera->ScreenToWorldPoint(scene().Input().pointer.position);
    isTapSelectedTile = false;
    // A tap on the lifted tile itself, or anywhere but an empty square, puts it back home; a tap
    // on a square drops it there as a release would, full squares sending it home too.
    if (PointerHitTest() == draggingPlayableTile) {
        SendTileBack(draggingPlayableTile);
        return;
    }
    DropDraggedTile(EmptySquareAt(at));
}

bool gamecontroller::TakesBoardInput() const {
    if (scene().IsPaused() || !currentLevel) return false;
    if (isAnimatingBackToPrepare || isAnimatingWordCompleted) return false;
    return !isWaiting && menuState == MenuState::None;
}

void gamecontroller::KeyboardActivateTile(GameObject* tile) {
    if (!TakesBoardInput() || !IsPuzzleTile(tile)) return;
    if (draggingPlayableTile == tile) {
        isTapSelectedTile = false;
        SendTileBack(tile);
        return;
    }
    if (draggingPlayableTile) {
        // Another tile is lifted: it goes home at once, so that the new one can be lifted now.
        GameObject* lifted = draggingPlayableTile;
        isTapSelectedTile = false;
        ResetPreviousPlacable();
        if (TileState* state = TileOf(lifted)) lifted->localPosition = state->originalPosition;
        isAnimatingBackToPrepare = true;
        AnimatingBackToPrepareEnded();
    }
    if (PickUpTile(tile)) isTapSelectedTile = true;
}

void gamecontroller::KeyboardActivateSquare(GameObject* square) {
    if (!TakesBoardInput()) return;
    if (!draggingPlayableTile) {
        PlayCantDo();
        return;
    }
    isTapSelectedTile = false;
    DropDraggedTile(square);
}

void gamecontroller::KeyboardPressHint() {
    if (!TakesBoardInput() || draggingPlayableTile) return;
    PressedHintsButton();
}

}  // namespace wordfill
