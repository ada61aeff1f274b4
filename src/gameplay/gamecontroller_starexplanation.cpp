// The one-time explanation of the star bonus: what filling the starred row in time pays. It shows
// the first time a player meets a star level, costs no bonus time and is remembered in the store.
#include "engine/GameObject.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace wordfill {

void gamecontroller::ShowStarExplanationIfFirstTime() {
    if (!StarExplanation || isShowingStarExplanation || !currentLevel) return;
    if (currentLevel->MultiplierMode != MultiplierMode::Active) return;
    if (Platform::Store().readInt(KEY_STAREXPLANATIONSHOWN) != 0) return;
    Log("star bonus explained");
    SetText(StarExplanationTitle, TranslateUpper("starbonustitle"));
    SetText(StarExplanationText, Translate("starbonusexplanation"));
    SetText(StarExplanationCloseButtonText, TranslateUpper("gotit"));
    StarExplanation->SetActive(true);
    isShowingStarExplanation = true;
}

void gamecontroller::CloseStarExplanation() {
    if (!isShowingStarExplanation) return;
    isShowingStarExplanation = false;
    if (StarExplanation) StarExplanation->SetActive(false);
    // Written when the player has read it: a run killed while it shows explains it again.
    Platform::Store().writeInt(KEY_STAREXPLANATIONSHOWN, 1);
    Platform::Store().flush();
    PlayButtonPressed();
}

}  // namespace wordfill
