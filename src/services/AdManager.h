#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "platform/AdService.h"

namespace wordfill {

// A subscriber list whose handlers are known by the subscriber and a name, so that removing and
// then adding one never registers it twice.
template <typename... Args>
class SubscriberList {
  public:
    struct Handler {
        const void* owner = nullptr;
        std::string name;
        std::function<void(Args...)> call;
    };
    void Remove(const void* owner, const std::string& name) {
        std::erase_if(handlers_, [&](const Handler& h) { return h.owner == owner && h.name == name; });
    }
    void Add(const void* owner, std::string name, std::function<void(Args...)> call) {
        handlers_.push_back({owner, std::move(name), std::move(call)});
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }
    void Raise(Args... args) const {
        // A handler may change the list; the ones subscribed when the event came are called.
        const auto handlers = handlers_;
        for (const Handler& h : handlers) h.call(args...);
    }

  private:
    std::vector<Handler> handlers_;
};

// The rating schedule's answer: the prompt is due now.
struct RateInfo {
    bool ShowRate = false;
};

// The companion of the controller around the ad service: it polls every 2 s whether a rewarded
// video is ready and reports how a showing ended.
class AdManager : public Cloneable<AdManager, Behaviour> {
  public:
    static constexpr const char* kPlacement = "rewardedVideo";
    static constexpr float kPollSeconds = 2.0f;

    // Raised every poll with the current readiness.
    SubscriberList<bool> OnAddReadyChanged;
    // Raised when a showing ends; true when the video was watched to its end.
    SubscriberList<bool> OnRewardedVideoCompleted;

    // The desktop stand-in set with the scene; a provider installed in Platform comes first.
    AdService* service = nullptr;

    void Start() override;
    void StartCheckIsReady();
    void CheckIsReadyRewardedAd();
    bool RewardedAdIsAvailable() const;
    void ShowRewardedVideo();
    void HandleShowResult(ShowResult result);

    // The rating schedule after the level `levelNumber` was completed; when the prompt is due it
    // writes "DidShowRate" at once, so that it comes at most once per installation.
    RateInfo GetRateInfo(int32_t levelNumber) const;
    static constexpr const char* kDidShowRateKey = "DidShowRate";

  private:
    AdService& Service() const;
};

}  // namespace wordfill
