#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wordfill {

// How a showing of a video ended.
enum class ShowResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

// The outside ad service for rewarded videos.
class AdService {
  public:
    using ShowResultHandler = std::function<void(ShowResult)>;
    virtual ~AdService() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // Shows the placement; `onResult` is called once, on the main thread, when the showing ends.
    virtual void Show(const std::string& placementId, ShowResultHandler onResult) = 0;
};

// No ad provider: never ready, and a showing fails at once.
class NullAdService : public AdService {
  public:
    void Initialize(const std::string&) override {}
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&, ShowResultHandler onResult) override {
        if (onResult) onResult(ShowResult::Failed);
    }
    static NullAdService& Instance() {
        static NullAdService none;
        return none;
    }
};

}  // namespace wordfill
