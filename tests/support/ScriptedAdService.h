#pragma once

#include <string>
#include <vector>

#include "platform/AdService.h"

namespace wordfill::testing {

// An ad service whose readiness a test sets and whose showings end when the test says so.
class ScriptedAdService : public AdService {
  public:
    void Initialize(const std::string& gameId) override { initialisedWith.push_back(gameId); }
    bool IsReady(const std::string& placementId) const override {
        askedPlacements.push_back(placementId);
        return ready;
    }
    void Show(const std::string& placementId, ShowResultHandler onResult) override {
        shownPlacements.push_back(placementId);
        pending = std::move(onResult);
    }
    // Ends the showing in progress with that result; false when none is in progress.
    bool End(ShowResult result) {
        if (!pending) return false;
        ShowResultHandler report = std::move(pending);
        pending = nullptr;
        report(result);
        return true;
    }

    bool ready = false;
    ShowResultHandler pending;
    std::vector<std::string> initialisedWith;
    mutable std::vector<std::string> askedPlacements;
    std::vector<std::string> shownPlacements;
};

}  // namespace wordfill::testing
