#pragma once

#include <string>

#include "platform/Log.h"

namespace wordfill {

// The words of a rating prompt (there is no reject button).
struct RatingPromptTexts {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string laterButton;
};

// The outside rating-prompt component: a dialog whose rate button leads to the store page.
class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    // `storeAddress` is where rate leads; on iOS the platform's in-app review may be preferred.
    virtual void Initialize(const std::string& storeAddress, bool preferInAppReviewOnIOS) = 0;
    // Shows the prompt now, whatever the component's own display conditions say.
    virtual void ShowNow(const RatingPromptTexts& texts) = 0;
};

// No dialog: the request becomes a log line.
class NullRatingPrompt : public RatingPrompt {
  public:
    void Initialize(const std::string&, bool) override {}
    void ShowNow(const RatingPromptTexts& texts) override { Log("rating prompt: " + texts.title); }
    static NullRatingPrompt& Instance() {
        static NullRatingPrompt none;
        return none;
    }
};

}  // namespace wordfill
