// The rewarded video: the in-game and shop buttons, their look while a video is or is not ready,
// and the coins for a video watched to its end.
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"
#include "progress/ScoreManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

namespace wordfill {
namespace {

// Carries a rewarded video from the button press to the coins. AdManager reports readiness and
// completion through two events; the first changes the look of the buttons, the second pays. Both
// buttons meet in WatchVideo, which only starts the video, so nothing is credited until
// DidCompleteVideo hears that it was watched in full. SubscribeToVideoEvents has to run first, or
// neither event reaches the controller.
constexpr const char* kStartCoinsEarned = "StartCoinsEarned";

}  // namespace

void gamecontroller::SubscribeToVideoEvents() {
    if (!AdManager) return;
    // Each handler is removed before it is added under the same owner and name, so that
    // subscribing again does not pay twice for one video.
    AdManager->OnAddReadyChanged.Remove(this, "RewardedAdChanged");
    AdManager->OnAddReadyChanged.Add(this, "RewardedAdChanged", [this](bool available) { RewardedAdChanged(available); });
    AdManager->OnRewardedVideoCompleted.Remove(this, "DidCompleteVideo");
    AdManager->OnRewardedVideoCompleted.Add(this, "DidCompleteVideo", [this](bool full) { DidCompleteVideo(full); });
    // Takes the present state as the baseline RewardedAdChanged compares with. This sets the flag
    // alone; the pictures and buttons change in ShowVideoReadiness.
    rewardedAdIsAvailable = AdManager->RewardedAdIsAvailable();
}

void gamecontroller::RewardedAdChanged(bool isAvailable) {
    if (isAvailable == rewardedAdIsAvailable) return;
    rewardedAdIsAvailable = isAvailable;
    ShowVideoReadiness(isAvailable);
}

void gamecontroller::ShowVideoReadiness(bool isAvailable) {
    SetImage(VideoIcon, isAvailable ? HaveVideoSprite : HaveNoVideoSprite);
    const PicturePtr& buttonPicture = isAvailable ? VideoButtonEnabledSprite : VideoButtonDisabledSprite;
    SetImage(ShopVideoButton, buttonPicture);
    SetImage(ShopVideoButtonAndroid, buttonPicture);
    for (GameObject* button : {ShopVideoButton, ShopVideoButtonAndroid, ShopVideoOverlayButton,
                               ShopVideoOverlayButtonAndroid}) {
        SetInteractable(button, isAvailable);
    }
}

void gamecontroller::PressedVideoFromGame() {
    if (IsShown(SettingsMenu2) || IsShown(ShopMenu) || IsShown(GameOverMenu) || IsShown(RewardsMenu)) return;
    WatchVideo("stat watched videoA", "game");
}

void gamecontroller::PressedVideoFromShopMenu() { WatchVideo("stat watched videoB", "shop"); }

void gamecontroller::WatchVideo(const char* logLine, const char* placeName) {
    // Asks AdManager afresh instead of relying on rewardedAdIsAvailable, which holds just the last
    // state reported.
    if (!AdManager || !AdManager->RewardedAdIsAvailable()) {
        PlayCantDo();
        return;
    }
    // Without a current level only the log line and the analytics are left out; the video is still
    // shown.
    if (currentLevel) {
        Log(logLine);
        if (analyticsManager) {
            analyticsManager->ReportEventWithEventName("RewardedVideoWatch", std::string(placeName));
            analyticsManager->WatchedRewardedVideo(currentLevel->Number);
        }
    }
    AdManager->ShowRewardedVideo();
}

void gamecontroller::DidCompleteVideo(bool didWatchFull) {
    if (!didWatchFull) return;
    PlayCoinsCollected();
    // The balance is read before the coins are added because the counter needs both ends of its
    // run. The payment is complete here, whether or not the shop is open; what follows only
    // decorates the shop.
    const int32_t before = ScoreManager::Instance().GetCurrentCurrency();
    const int32_t after = ScoreManager::Instance().AddCurrencyForRewardedVideo();
    StartCoroutine(WaitAndStartCounter(0.2f, before, after, 3));
    if (!IsShown(ShopMenu)) return;
    GameObject* label =
        Platform::Device().platform == PlatformKind::Android ? CoinsForVideoTextAndroid : CoinsForVideoText;
    if (!label) return;
    label->SetActive(true);
    // Appended rather than "+" + text: GCC 12 sees a false overlap in the inserting operator+ (-Wrestrict).
    SetText(label, std::string("+").append(std::to_string(Configuration::CoinsForVideo)));
    if (auto* text = label->GetComponent<UILabel>()) {
        const auto* source = CoinsRewardsAmountText ? CoinsRewardsAmountText->GetComponent<UILabel>() : nullptr;
        // Borrows the reward label's colour but forces alpha to 1, so the text starts opaque even
        // if that label is faded.
        if (source) text->color = {source->color.r, source->color.g, source->color.b, 1.0f};
    }
    if (auto* animator = label->GetComponent<Animator>()) animator->SetTrigger(kStartCoinsEarned);
    StartCoroutine(DisableCoinsForVideoText(0.96f));
}

Coroutine gamecontroller::DisableCoinsForVideoText(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    // Hides both platforms' labels, so the coroutine need not know which one was shown.
    if (CoinsForVideoText) CoinsForVideoText->SetActive(false);
    if (CoinsForVideoTextAndroid) CoinsForVideoTextAndroid->SetActive(false);
}

}  // namespace wordfill
