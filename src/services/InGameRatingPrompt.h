#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/RatingPrompt.h"

namespace wordfill {

class GameObject;

// The desktop edition's rating prompt: a dialog drawn by the game with a title, a message, a rate
// button that opens the store page through the app shell, and a later button that closes it.
class InGameRatingPrompt : public Cloneable<InGameRatingPrompt>, public RatingPrompt {
  public:
    // The dialog's parts, set with the scene.
    GameObject* dialog = nullptr;
    GameObject* titleText = nullptr;
    GameObject* messageText = nullptr;
    GameObject* rateButtonText = nullptr;
    GameObject* laterButtonText = nullptr;

    void Initialize(const std::string& storeAddress, bool preferInAppReviewOnIOS) override;
    void ShowNow(const RatingPromptTexts& texts) override;

    void PressedRate();
    void PressedLater();
    bool IsShowing() const;
    const std::string& StoreAddress() const { return storeAddress_; }

  private:
    std::string storeAddress_;
};

}  // namespace wordfill
