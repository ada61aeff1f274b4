// The menus: settings and the screens opened from it, the coin shop from the start screen, the
// game and the level-completed menu, the closing waits and the back key.
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"
#include "services/AnalyticsManager.h"

namespace wordfill {
namespace {

// Opens and closes the menus, with menuState recording which one is on top and so what the back
// key closes. An opening checks that state, shows the menu, stops motions that would work against
// it and plays its own. A close usually plays an out-motion, locks the menus through
// isAnimatingAMenu and starts a coroutine that hides the menu when the motion is over. The shop
// over the level-completed menu is the exception: it is swapped in and out at once, without a
// motion.
constexpr const char* kShopMenuOutTrigger = "ShopMenuOutTrigger";
constexpr const char* kGameMenuFadeInTrigger = "GameMenuFadeInTrigger";

// Lengths of the out-motions; each close hides its menu when its motion has ended.
constexpr float kSettingsOrShopCloseSeconds = 1.0f;
// Closing the shop on the start screen uses this one length for hiding the menu, freeing the start
// button and freeing the back key, so the three stay in step.
constexpr float kShopFromStartCloseSeconds = 0.6f;
constexpr float kShopFromSettingsCloseSeconds = 0.35f;
constexpr float kSettingsScreenCloseSeconds = 0.3f;

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetGroupAlpha(GameObject* object, float alpha) {
    if (auto* group = object ? object->GetComponent<CanvasGroup>() : nullptr) group->alpha = alpha;
}

void Tint(GameObject* object, Color color) {
    if (!object) return;
    // A UI image is tinted if there is one; the sprite renderer is tried only without it, so an
    // object with both has just its image changed.
    if (auto* image = object->GetComponent<UIImage>()) {
        image->color = color;
    } else if (auto* sprite = object->GetComponent<SpriteRenderer>()) {
        sprite->color = color;
    }
}

void SetTrigger(GameObject* object, const char* trigger) {
    if (auto* animator = object ? object->GetComponent<Animator>() : nullptr) animator->SetTrigger(trigger);
}

void EnableButton(GameObject* object) {
    if (auto* button = object ? object->GetComponent<UIButton>() : nullptr) {
        // Both flags are set, because a button may have been switched off by either.
        button->enabled = true;
        button->interactable = true;
    }
}

}  // namespace

void gamecontroller::PlayButtonPressed() { PlayClip(buttonCloseAudio, 0.2f); }

void gamecontroller::ReportMenuEvent(const std::string& eventName) {
    if (analyticsManager) analyticsManager->ReportEventWithEventName(eventName, 1);
}

void gamecontroller::MenuCloseEnded() {
    // A second close started during the first keeps the menus locked until it has ended too, so
    // that nothing opens under a menu that is about to be hidden.
    if (menuClosesRunning > 0) --menuClosesRunning;
    // After two overlapping closes the first one leaves the count at 1 and the lock on; the second
    // brings it to 0 and opens the menus again.
    if (menuClosesRunning == 0) isAnimatingAMenu = false;
}

void gamecontroller::OpenSettings() {
    // Refused while another menu is still closing, since that close would hide or reset what is
    // opened now.
    if (isAnimatingAMenu || !Configuration::IsOneLanguageApp()) return;
    if (IsShown(SettingsMenu2) || IsShown(ShopMenu) || IsShown(GameOverMenu)) return;
    // The pointing hand is put away for the menu, and the flag notes that the hint is still owed
    // to the player.
    if (isPlayingFingerAnimation) {
        StopFingerAnimation();
        fingerHintWaitsForMenu = true;
    }
    menuState = MenuState::Settings;
    Show(SubMenus, true);
    Show(SettingsMenu2, true);
    // Motions left from earlier openings and closings are stopped first, so that they don't pull
    // at the menu while it comes in.
    Stop(ShopMenuFromStartInDirector);
    Stop(ShopMenuFromGameOverOutDirector);
    Stop(ShopMenuOutDirector);
    Stop(SettingsMenuOutDirector);
    Play(SettingsMenuInDirector);
    PlayButtonPressed();
}

void gamecontroller::CloseSettings() {
    if (!Configuration::IsOneLanguageApp() || !IsShown(SettingsMenu2)) return;
    PlayButtonPressed();
    // A back press during the out-motion would start a second close, so the key is off until the
    // wait has ended.
    AndroidBackButtonIsDisabled = true;
    Stop(ShopMenuFromGameOverOutDirector);
    Stop(ShopMenuOutDirector);
    Stop(ShopMenuInDirector);
    Stop(SettingsMenuInDirector);
    Play(SettingsMenuOutDirector);
    isAnimatingAMenu = true;
    // menuState stays Settings during the motion and becomes None in this coroutine, one second
    // later.
    StartCoroutine(DisableSettingsOrShopMenu(kSettingsOrShopCloseSeconds));
    StartCoroutine(EnableBackButtonAfterDelay(kSettingsOrShopCloseSeconds));
}

void gamecontroller::OpenShop() {
    // shouldNotOpenShop is set while a level is starting from the start screen and during the
    // level-completed sequence.
    if (shouldNotOpenShop || isAnimatingAMenu) return;
    // The start screen has its own pair of directors and none of the game's state to respect, so
    // it is handled first and leaves early.
    if (IsShown(StartScreenParent)) {
        if (IsShown(ShopMenu)) return;
        PlayButtonPressed();
        menuState = MenuState::ShopMenu;
        Stop(ShopMenuFromStartOutDirector);
        Show(SubMenus, true);
        Show(ShopMenu, true);
        // Active but fully transparent, so the shop isn't seen before its director has begun.
        SetGroupAlpha(ShopMenu, 0.0f);
        EnableButton(StartButton);
        Play(ShopMenuFromStartInDirector);
        return;
    }
    if (isPlayingFingerAnimation) {
        StopFingerAnimation();
        fingerHintWaitsForMenu = true;
    }
    // In the game the shop opens only with no other menu on top. From settings the way in is
    // OpenShopFromSettings, which records a different state.
    if (IsShown(ShopMenu) || IsShown(SettingsMenu2) || menuState != MenuState::None) return;
    menuState = MenuState::ShopMenu;
    Show(SubMenus, true);
    Show(ShopMenu, true);
    SetGroupAlpha(ShopMenu, 0.0f);
    Stop(ShopMenuFromSettingsOutDirector);
    Stop(ShopMenuFromGameOverOutDirector);
    Stop(ShopMenuFromStartOutDirector);
    Stop(ShopMenuOutDirector);
    Stop(SettingsMenuOutDirector);
    if (IsShown(GameOverMenu)) {
        // Over the level-completed menu the shop replaces the whole screen at once.
        isShowingShopOverGameOverMenu = true;
        // Kept so that CloseShop can tell whether the same level is still current when the shop
        // goes away.
        levelUnderShopOverGameOverMenu = currentLevel;
        Stop(ShopMenuFromGameOverInDirector);
        Stop(ShopMenuFromStartInDirector);
        Stop(GameOverInDirector);
        Stop(GameOverOutDirector);
        Show(ShopMenu, true);
        // No director plays in this case, so the transparency set above is undone by hand.
        SetGroupAlpha(ShopMenu, 1.0f);
        Show(TilesHolder, false);
        // The background is made opaque to cover the hidden game; CloseShop turns its alpha back
        // to 0.
        Tint(MenuBackground, {1.0f, 1.0f, 1.0f, 1.0f});
        Show(GameUIRectTransfom, false);
        Show(GameOverMenu, false);
    } else {
        Play(ShopMenuInDirector);
    }
    PlayButtonPressed();
}

// Finds out from the screen and menuState where the shop was opened, as each origin has its own
// motion and its own place to return to: the start screen, the settings, the level-completed menu
// or the running game.
void gamecontroller::CloseShop() {
    if (isAnimatingAMenu) return;
    if (IsShown(StartScreenParent)) {
        PlayButtonPressed();
        isAnimatingAMenu = true;
        Stop(ShopMenuFromStartInDirector);
        Play(ShopMenuFromStartOutDirector);
        AndroidBackButtonIsDisabled = true;
        StartCoroutine(DisableShopMenu(kShopFromStartCloseSeconds));
        StartCoroutine(EnableStartButtonAfterDelay(kShopFromStartCloseSeconds));
        StartCoroutine(EnableBackButtonAfterDelay(kShopFromStartCloseSeconds));
        return;
    }
    // Back to settings: menuState changes at once, ahead of the 0.35 s motion, because
    // DisableShopMenu doesn't touch it. isAnimatingAMenu keeps other menus shut meanwhile.
    if (menuState == MenuState::SettingsAndShop && IsShown(ShopMenu)) {
        PlayButtonPressed();
        AndroidBackButtonIsDisabled = true;
        Stop(ShopMenuFromGameOverInDirector);
        Stop(ShopMenuFromSettingsInDirector);
        Play(ShopMenuFromSettingsOutDirector);
        menuState = MenuState::Settings;
        isAnimatingAMenu = true;
        StartCoroutine(DisableShopMenu(kShopFromSettingsCloseSeconds));
        StartCoroutine(EnableBackButtonAfterDelay(kShopFromSettingsCloseSeconds));
        return;
    }
    if (menuState != MenuState::ShopMenu || !IsShown(ShopMenu)) return;
    PlayButtonPressed();
    AndroidBackButtonIsDisabled = true;
    Stop(ShopMenuInDirector);
    Stop(ShopMenuFromGameOverOutDirector);
    Stop(ShopMenuFromStartInDirector);
    Stop(ShopMenuOutDirector);
    isAnimatingAMenu = true;
    // This way back has no motion and no coroutine to wait for, so the lock, the back key and
    // menuState are all restored here before returning.
    if (isShowingShopOverGameOverMenu) {
        isShowingShopOverGameOverMenu = false;
        Show(TilesHolder, true);
        Tint(MenuBackground, {1.0f, 1.0f, 1.0f, 0.0f});
        Show(GameUIRectTransfom, true);
        // When the next level came in under the shop, its level-completed menu has gone for good.
        if (currentLevel == levelUnderShopOverGameOverMenu) Show(GameOverMenu, true);
        // Lets go of the remembered level, so the controller doesn't keep it alive after the shop
        // has closed.
        levelUnderShopOverGameOverMenu.reset();
        isAnimatingAMenu = false;
        Show(ShopMenu, false);
        AndroidBackButtonIsDisabled = false;
        menuState = MenuState::None;
        return;
    }
    // Over a running game the shop leaves with its motion, and the coroutine below hides it and
    // resets menuState a second later.
    Play(ShopMenuOutDirector);
    StartCoroutine(DisableSettingsOrShopMenu(kSettingsOrShopCloseSeconds));
    StartCoroutine(EnableBackButtonAfterDelay(kSettingsOrShopCloseSeconds));
}

void gamecontroller::OpenShopFromSettings() {
    if (isAnimatingAMenu || IsShown(ShopMenu) || IsShown(TutorialMenu) || menuState != MenuState::Settings) return;
    // Settings stays shown underneath; this state makes CloseShop and the back key return to it
    // instead of to the game.
    menuState = MenuState::SettingsAndShop;
    Show(ShopMenu, true);
    SetGroupAlpha(ShopMenu, 0.0f);
    Stop(ShopMenuFromSettingsOutDirector);
    Play(ShopMenuFromSettingsInDirector);
    PlayButtonPressed();
}

void gamecontroller::ClosePurchaseMenuFromSettings() {
    // Only the shop opened from settings goes back to settings this way: from any other shop it
    // would leave the settings state with no settings menu to close, and play would stand still.
    if (!IsShown(ShopMenu) || menuState != MenuState::SettingsAndShop) return;
    PlayButtonPressed();
    // Works through animator triggers instead of the directors CloseShop uses; the hiding after
    // 0.35 s is shared.
    SetTrigger(UICanvas, kGameMenuFadeInTrigger);
    SetTrigger(ShopMenu, kShopMenuOutTrigger);
    AndroidBackButtonIsDisabled = true;
    StartCoroutine(DisableShopMenu(kShopFromSettingsCloseSeconds));
    menuState = MenuState::Settings;
}

void gamecontroller::OpenRewardsFromSettings() {
    // Only from settings itself, not from one of its other screens. The checks come before the
    // report, so an opening that is refused isn't counted.
    if (isAnimatingAMenu || menuState != MenuState::Settings) return;
    if (IsShown(ShopMenu) || IsShown(TutorialMenu) || IsShown(RewardsMenu)) return;
    ReportMenuEvent("open_rewards");
    Show(SubMenus, true);
    Show(RewardsMenu, true);
    Stop(RewardsFromSettingsOutDirector);
    Stop(HowToPlayFromSettingsOutDirector);
    Stop(ShopMenuFromStartOutDirector);
    Play(RewardsFromSettingsInDirector);
    menuState = MenuState::SettingsAndAchievements;
    PlayButtonPressed();
}

void gamecontroller::CloseRewardsFromSetting() {
    if (isAnimatingAMenu) return;
    PlayButtonPressed();
    AndroidBackButtonIsDisabled = true;
    Stop(RewardsFromSettingsInDirector);
    Play(RewardsFromSettingsOutDirector);
    // Set at once and again by DisableRewardsMenu after 0.3 s; the settings menu was never hidden
    // and is on top again.
    menuState = MenuState::Settings;
    isAnimatingAMenu = true;
    StartCoroutine(DisableRewardsMenu(kSettingsScreenCloseSeconds));
    StartCoroutine(EnableBackButtonAfterDelay(kSettingsScreenCloseSeconds));
}

void gamecontroller::OpenTutorialFromSettingsMenu() {
    if (isAnimatingAMenu || menuState != MenuState::Settings) return;
    if (IsShown(ShopMenu) || IsShown(TutorialMenu) || IsShown(RewardsMenu)) return;
    // Reported after the checks, so the event stands for a tutorial that really opens.
    ReportMenuEvent("open_howtoplay");
    Show(SubMenus, true);
    Show(TutorialMenu, true);
    Stop(HowToPlayFromSettingsOutDirector);
    Play(HowToPlayFromSettingsInDirector);
    menuState = MenuState::SettingsAndTutorial;
    PlayButtonPressed();
}

void gamecontroller::CloseHowToPlay() {
    if (isAnimatingAMenu) return;
    PlayButtonPressed();
    AndroidBackButtonIsDisabled = true;
    Stop(HowToPlayFromSettingsInDirector);
    Play(HowToPlayFromSettingsOutDirector);
    // The state goes back to settings right away, while isAnimatingAMenu keeps a new screen from
    // opening until the tutorial has left.
    menuState = MenuState::Settings;
    isAnimatingAMenu = true;
    StartCoroutine(DisableHowToPlayMenu(kSettingsScreenCloseSeconds));
    StartCoroutine(EnableBackButtonAfterDelay(kSettingsScreenCloseSeconds));
}

void gamecontroller::OpenGameLanguageFromSettings() {
    // This edition has one word language; there is no language screen to open.
}

void gamecontroller::HandleAndroidBackbuttonIfNeeded() {
    // Answers the key on Android only, and not while a close has switched it off.
    if (Platform::Device().platform != PlatformKind::Android || AndroidBackButtonIsDisabled) return;
    if (!scene().Input().backPressed) return;
    // The star card has no menuState of its own, so it is asked for first; otherwise the key would
    // act on what lies behind it.
    if (isShowingStarExplanation) {
        CloseStarExplanation();
        return;
    }
    switch (menuState) {
        case MenuState::Settings:
            CloseSettings();
            break;
        case MenuState::SettingsAndAchievements:
            CloseRewardsFromSetting();
            break;
        // Both shop states share one call, as CloseShop works out the way back by itself.
        case MenuState::SettingsAndShop:
        case MenuState::ShopMenu:
            CloseShop();
            break;
        case MenuState::SettingsAndTutorial:
            CloseHowToPlay();
            break;
        case MenuState::SettingsAndAccessibility:
            CloseAccessibility();
            break;
        default:
            // Without a menu open the back key sends the app to the background; it keeps running.
            if (AppShell* shell = Platform::Services().shell) shell->SendToBackground();
            break;
    }
}

Coroutine gamecontroller::DisableSettingsOrShopMenu(float delaySeconds) {
    // Counted before the wait, so that a close starting meanwhile raises the count to 2 and the
    // one ending first can't unlock the menus.
    ++menuClosesRunning;
    co_await WaitForSeconds(delaySeconds);
    MenuCloseEnded();
    // Settings and the shop share this close, so both are hidden whichever was open, and the game
    // is left with no menu on top.
    Show(SettingsMenu2, false);
    Show(ShopMenu, false);
    AndroidBackButtonIsDisabled = false;
    menuState = MenuState::None;
    isShowingShopOverGameOverMenu = false;
}

// Hides the shop but leaves menuState alone: after a close back to settings the caller has already
// set it, and None would strand the open settings menu.
Coroutine gamecontroller::DisableShopMenu(float delaySeconds) {
    ++menuClosesRunning;
    co_await WaitForSeconds(delaySeconds);
    isShowingShopOverGameOverMenu = false;
    MenuCloseEnded();
    AndroidBackButtonIsDisabled = false;
    Show(ShopMenu, false);
}

Coroutine gamecontroller::DisableRewardsMenu(float delaySeconds) {
    ++menuClosesRunning;
    co_await WaitForSeconds(delaySeconds);
    MenuCloseEnded();
    Show(RewardsMenu, false);
    AndroidBackButtonIsDisabled = false;
    // Hides only its own screen and ends in the settings state, unlike DisableSettingsOrShopMenu,
    // which ends with no menu.
    menuState = MenuState::Settings;
}

Coroutine gamecontroller::DisableHowToPlayMenu(float delaySeconds) {
    ++menuClosesRunning;
    co_await WaitForSeconds(delaySeconds);
    MenuCloseEnded();
    Show(TutorialMenu, false);
    AndroidBackButtonIsDisabled = false;
    menuState = MenuState::Settings;
}

// Frees the key by time alone. It is started with the same length as the close it goes with, whose
// own coroutine clears the flag too.
Coroutine gamecontroller::EnableBackButtonAfterDelay(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    AndroidBackButtonIsDisabled = false;
}

Coroutine gamecontroller::EnableStartButtonAfterDelay(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    EnableButton(StartButton);
}

}  // namespace wordfill
