// While the level-completed card shows, the controls that do nothing there look disabled and take
// no press; with the next level they are back.
#include "ScenarioFixture.h"
#include "engine/CanvasGroup.h"
#include "scene/InactiveControlsLook.h"

namespace wordfill {
namespace {

// Looks and press readiness are read from the CanvasGroup on each control itself, so the same loop
// over Controls() can run before, during and after the card.
class LevelCompletedControls : public testing::ScenarioFixture {
protected:
    std::vector<GameObject*> Controls() {
        // Looked up by name on every call, so each loop checks the objects the scene holds at that
        // moment.
        return {Named("SettingsIcon"), Named("SettingsButton"), Named("Button_Hint"), Named("HintsValue"),
                Named("VideoButton")};
    }
    // A control without a CanvasGroup counts as fully opaque. Only the control's own group is
    // read, so dimming set on a parent would not show here.
    static float AlphaOf(GameObject* control) {
        const auto* group = control->GetComponent<CanvasGroup>();
        return group ? group->alpha : 1.0f;
    }
    static bool Interactable(GameObject* control) {
        const auto* group = control->GetComponent<CanvasGroup>();
        return !group || group->interactable;
    }
};

TEST_F(LevelCompletedControls, TakeNoPressAndLookDisabledUntilTheNextLevel) {
    PrepareStore("9999999999", 500);
    StartAtLevel(6);
    for (GameObject* control : Controls()) {
        // The undimmed start is checked first, so the dimming found later comes from the completed
        // level. A missing control ends the test here, before AlphaOf would dereference null.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(AlphaOf(control), 1.0f) << control->name;
        EXPECT_TRUE(Interactable(control)) << control->name;
    }
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    for (GameObject* control : Controls()) {
        EXPECT_EQ(AlphaOf(control), InactiveControlsLook::kDimmedAlpha) << control->name;
        EXPECT_FALSE(Interactable(control)) << control->name;
    }
    // Taken only once the next button is enabled, so what the level's end itself stores and plays
    // is not mistaken for an effect of the presses below.
    const StoreValues before = store.snapshot();
    const size_t clicks = session->audio().PlaysOf("buttonCloseAudio").size();
    const size_t refusals = session->audio().PlaysOf("cantDo").size();
    session->TapUI(*Named("SettingsButton"));
    session->TapUI(*Named("VideoButton"));
    PressHintButton();
    // Half a second gives a menu or hint that a press did start time to show before the checks.
    session->StepSeconds(0.5);
    EXPECT_EQ(game().menuState, MenuState::None);
    EXPECT_FALSE(game().SettingsMenu2->IsActiveInHierarchy());
    EXPECT_TRUE(game().GameOverMenu->IsActiveInHierarchy());
    EXPECT_TRUE(ShownHints().empty());
    EXPECT_EQ(store.snapshot(), before);
    EXPECT_EQ(session->audio().PlaysOf("buttonCloseAudio").size(), clicks);
    EXPECT_EQ(session->audio().PlaysOf("cantDo").size(), refusals);
    // The hint button's face does not look pressed either.
    GameObject* face = Named("HintButtonFace");
    ASSERT_NE(face, nullptr);
    // Down and up are sent apart, so the face can be checked while the pointer is still held; a
    // scale of 1 means unpressed.
    session->PointerDown(session->ScreenPointOfUI(*Named("Button_Hint")));
    session->Step();
    EXPECT_EQ(face->localScale.x, 1.0f);
    session->PointerUp(session->ScreenPointOfUI(*Named("Button_Hint")));
    session->Step();
    // The shop stays open to use, as it is on the card.
    EXPECT_EQ(AlphaOf(Named("OverlayShopButton")), 1.0f);

    PressNextAndWait();
    for (GameObject* control : Controls()) {
        EXPECT_EQ(AlphaOf(control), 1.0f) << control->name;
        EXPECT_TRUE(Interactable(control)) << control->name;
    }
    // A real press shows that the button works again, beyond its interactable flag.
    session->TapUI(*Named("SettingsButton"));
    EXPECT_EQ(game().menuState, MenuState::Settings);
}

}  // namespace
}  // namespace wordfill
