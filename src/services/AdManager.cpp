/*
 * Polls the ad service, shows its rewarded video and passes readiness and results on to two
 * subscriber lists. Start must run first, as it initializes the service and begins the poll. The
 * rating schedule is separate and keeps its one mark in the platform's store.
 */
#include "services/AdManager.h"

#include "engine/GameObject.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"

namespace wordfill {

// Chosen anew on each call, with the null service as the last resort, so callers need no null
// check.
AdService& AdManager::Service() const {
    if (AdService* installed = Platform::Services().ads) return *installed;
    return service ? *service : NullAdService::Instance();
}

void AdManager::Start() {
    const bool android = Platform::Device().platform == PlatformKind::Android;
    Service().Initialize(android ? Configuration::AdGameIdAndroid : Configuration::AdGameIdIOS);
    StartCheckIsReady();
}

void AdManager::StartCheckIsReady() {
    InvokeRepeating(kPollSeconds, kPollSeconds, [this] { CheckIsReadyRewardedAd(); });
}

void AdManager::CheckIsReadyRewardedAd() {
    if (OnAddReadyChanged.HasSubscribers()) OnAddReadyChanged.Raise(RewardedAdIsAvailable());
}

bool AdManager::RewardedAdIsAvailable() const { return Service().IsReady(kPlacement); }

void AdManager::ShowRewardedVideo() {
    // The handler is bound to this component: a result that comes after the scene is gone is dropped.
    ComponentRef<AdManager> self(this);
    Service().Show(kPlacement, [self](ShowResult result) {
        if (AdManager* manager = self.Get()) manager->HandleShowResult(result);
    });
}

void AdManager::HandleShowResult(ShowResult result) {
    if (!OnRewardedVideoCompleted.HasSubscribers()) return;
    OnRewardedVideoCompleted.Raise(result == ShowResult::Finished);
}

RateInfo AdManager::GetRateInfo(int32_t levelNumber) const {
    auto& store = Platform::Store();
    const std::string& mode = gamecontroller::RateMode;
    if (store.contains(kDidShowRateKey) || mode.size() != 2 || levelNumber > 30) return {};
    const bool android = Platform::Device().platform == PlatformKind::Android;
    const char platforms = mode[0];
    const char when = mode[1];
    // '1' means every platform, '2' all but Android, '3' Android only. The second character adds
    // level 20 to level 30 when it is '1' or '2': on Android "31" is due at 20, "30" only at 30.
    const bool platformDue = platforms == '1' || (platforms == '3' && android) || (platforms == '2' && !android);
    const bool levelDue = levelNumber == 30 || (levelNumber == 20 && (when == '1' || when == '2'));
    if (!platformDue || !levelDue) return {};
    // Marked before the answer is returned, so a prompt granted at level 20 rules out the one at
    // 30.
    store.writeInt(kDidShowRateKey, 1);
    store.flush();
    return {true};
}

}  // namespace wordfill
