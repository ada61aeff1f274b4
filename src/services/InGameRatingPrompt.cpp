/*
 * Drives a dialog made of scene objects: the texts go in first, then the dialog is made active,
 * and either button makes it inactive again. Whether it shows is read from the dialog object
 * itself, so no separate flag has to be kept in step, and a press while it is hidden does nothing.
 */
#include "services/InGameRatingPrompt.h"

#include "engine/GameObject.h"
#include "engine/UILabel.h"
#include "platform/Log.h"
#include "services/ExternalAddress.h"

namespace wordfill {
namespace {
void SetLabel(GameObject* object, const std::string& text) {
    // A part the scene did not set, or one without a UILabel, is skipped, and the other texts are
    // still filled in.
    if (auto* label = object ? object->GetComponent<UILabel>() : nullptr) label->text = text;
}
}  // namespace

void InGameRatingPrompt::Initialize(const std::string& storeAddress, bool /*preferInAppReviewOnIOS*/) {
    // A desktop has no in-app review; the rate button always leads to the store page.
    storeAddress_ = storeAddress;
}

void InGameRatingPrompt::ShowNow(const RatingPromptTexts& texts) {
    SetLabel(titleText, texts.title);
    SetLabel(messageText, texts.message);
    SetLabel(rateButtonText, texts.rateButton);
    SetLabel(laterButtonText, texts.laterButton);
    if (dialog) dialog->SetActive(true);
    Log("rating prompt shown");
}

void InGameRatingPrompt::PressedRate() {
    if (!IsShowing()) return;
    if (storeAddress_.empty()) {
        Log("rating prompt: this build has no store page to open");
    } else {
        ExternalAddress::Open(storeAddress_);
    }
    if (dialog) dialog->SetActive(false);
}

void InGameRatingPrompt::PressedLater() {
    if (!IsShowing()) return;
    Log("rating prompt: later");
    if (dialog) dialog->SetActive(false);
}

bool InGameRatingPrompt::IsShowing() const { return dialog && dialog->IsActiveInHierarchy(); }

}  // namespace wordfill
