/*
 * Plays a pretend rewarded video as a timed overlay and reports its outcome through the handler
 * given to Show. Show pauses the scene and Update counts the time, so Update must keep coming
 * while the scene is paused. The showing ends through End, either from Update at full length or
 * from PressedSkip.
 */
#include "services/SimulatedAdService.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UILabel.h"
#include "platform/Log.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {

void SimulatedAdService::Initialize(const std::string& gameId) {
    Log(gameId.empty() ? "ad service: desktop stand-in, no game id set"
                       : "ad service: desktop stand-in for game id " + gameId);
    if (overlay) overlay->SetActive(false);
}

// Readiness depends on time alone, whatever the placement.
bool SimulatedAdService::IsReady(const std::string&) const { return !showing_ && clock_ >= readyAt_; }

void SimulatedAdService::Show(const std::string& placementId, ShowResultHandler onResult) {
    // The second handler is dropped without a call; the first stays in place.
    if (showing_) {
        Log("ad service: a video is showing already; the second request is ignored");
        return;
    }
    if (!IsReady(placementId)) {
        Log("ad service: no video ready");
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    Log("ad service: showing " + placementId);
    showing_ = true;
    shownSeconds_ = 0.0f;
    onResult_ = std::move(onResult);
    if (overlay) overlay->SetActive(true);
    ShowTexts();
    ShowCountdown();
    scene().SetPaused(true);
}

void SimulatedAdService::Update(float deltaSeconds) {
    clock_ += deltaSeconds;
    if (!showing_) return;
    shownSeconds_ += deltaSeconds;
    if (shownSeconds_ >= kVideoSeconds) {
        End(ShowResult::Finished);
        return;
    }
    ShowCountdown();
}

// End clears `showing_` before it resumes the scene, so its own resume is not undone here.
void SimulatedAdService::OnPause(bool paused) {
    // The app resumed by something else (a window restored) while the video still shows goes
    // back to its pause at once, before any behaviour's next frame.
    if (paused || !showing_ || reasserting_) return;
    // Keeps a resume notice arriving during the nested SetPaused from starting another round.
    reasserting_ = true;
    scene().SetPaused(true);
    reasserting_ = false;
}

void SimulatedAdService::PressedSkip() {
    if (!showing_ || shownSeconds_ < kSkippableAfterSeconds) return;
    End(ShowResult::Skipped);
}

namespace {

// A missing object, or one without a label, is passed over.
void SetLabel(GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<UILabel>() : nullptr) label->text = text;
}

}  // namespace

void SimulatedAdService::ShowTexts() {
    const auto& texts = LocalizationHelper::Instance();
    SetLabel(badgeText, texts.TranslateUpper("adbadge"));
    SetLabel(standInText, texts.Translate("adstandin"));
    SetLabel(skipText, texts.TranslateUpper("adskip"));
}

void SimulatedAdService::ShowCountdown() {
    // Rounded up, so 3.2 s shown leaves 1.8 and reads 2; the figure never drops below 1.
    const int left = static_cast<int>(std::ceil(kVideoSeconds - shownSeconds_));
    std::string text = LocalizationHelper::Instance().Translate("adsecondsleft");
    const size_t slot = text.find("{n}");
    const std::string seconds = std::to_string(left < 1 ? 1 : left);
    if (slot == std::string::npos) {
        text += " " + seconds;  // a table without the slot still shows the figure
    } else {
        text.replace(slot, 3, seconds);
    }
    SetLabel(countdownText, text);
    // Called from Show at 0 s, this also hides the button left over from an earlier showing.
    if (skipButton) skipButton->SetActive(shownSeconds_ >= kSkippableAfterSeconds);
}

void SimulatedAdService::End(ShowResult result) {
    showing_ = false;
    // Set before the handler runs, so a Show made from inside it fails at once: ending at 17 s,
    // the next video is ready at 19 s.
    readyAt_ = clock_ + kReadyAfterSeconds;
    if (overlay) overlay->SetActive(false);
    Log(result == ShowResult::Finished ? "ad service: video finished" : "ad service: video skipped");
    scene().SetPaused(false);
    // The handler is taken out first: whatever it starts, this showing reports once.
    ShowResultHandler report = std::move(onResult_);
    // A moved-from function has no guaranteed state, so it is emptied explicitly.
    onResult_ = nullptr;
    if (report) report(result);
}

}  // namespace wordfill
