/*
 * Presses the hint button against a chosen coin balance and checks what is charged, which letters
 * appear and what the player sees and hears. Most tests seed the store before starting a level,
 * because the outcome depends on the balance and on the squares still empty. Coins() is read
 * straight after a press, while labels and animations are read only after stepping the session,
 * since they follow over later frames. The lamp tests press nothing: they let play time pass and
 * tell a shown reminder from a withheld one by the log and the animator.
 */
#include "ScenarioFixture.h"

namespace wordfill {
namespace {

using HintsScenario = testing::ScenarioFixture;

// The price equals the balance, 60 - 60 = 0, so a check that demanded more than the price would
// fail here.
TEST_F(HintsScenario, AHintWithExactlyTheLastSixtyCoins) {
    PrepareStore("9999999999", 60);  // no star bonus anywhere
    StartAtLevel(10);
    PressHintButton();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(ShownHints().size(), 1u);
    EXPECT_TRUE(ShownHints()[0]->HintPlaced());
    EXPECT_EQ(session->audio().PlaysOf("UseHintClip").size(), 1u);
    session->StepSeconds(1.0);
    EXPECT_EQ(game().CoinsText->GetComponent<UILabel>()->text, "0") << "the counter ran down to the balance";
}

TEST_F(HintsScenario, TooFewCoinsAsksForTheShopAndChargesNothing) {
    // One coin short of the price of 60.
    PrepareStore("9999999999", 59);
    StartAtLevel(10);
    PressHintButton();
    EXPECT_EQ(Coins(), 59);
    EXPECT_TRUE(ShownHints().empty());
    EXPECT_EQ(game().menuState, MenuState::ShopMenu) << "the shop opens instead";
    EXPECT_TRUE(game().ShopMenu->IsActiveInHierarchy());
    EXPECT_TRUE(Logged("SEND ANALYTICS open_shop_hints_unsufficient 1"));
    EXPECT_TRUE(session->audio().PlaysOf("UseHintClip").empty());
}

TEST_F(HintsScenario, NothingLeftToHintIsRefusedWithoutCharge) {
    PrepareStore("9999999999", 600);
    StartAtLevel(1);  // three empty squares
    for (int i = 0; i < 3; ++i) PressHintButton();
    EXPECT_EQ(ShownHints().size(), 3u);
    EXPECT_EQ(Coins(), 600 - 3 * 60);
    // Counted before the fourth press so that only its own refusal is measured. The balance is
    // then 600 - 180 = 420, enough for another hint, so coins cannot be the reason for refusing.
    const size_t refusals = session->audio().PlaysOf("cantDo").size();
    PressHintButton();
    EXPECT_EQ(Coins(), 600 - 3 * 60);
    EXPECT_EQ(session->audio().PlaysOf("cantDo").size(), refusals + 1);
}

TEST_F(HintsScenario, RevealedHintsFlickerTogetherAndVanishWithTheirWord) {
    PrepareStore("9999999999", 600);
    StartAtLevel(1);
    PressHintButton();
    // The gap puts the first flicker ahead of the second, so equal state times below can only come
    // from a common restart.
    session->StepSeconds(0.4);
    PressHintButton();
    auto shown = ShownHints();
    ASSERT_EQ(shown.size(), 2u);
    // Both flickers restarted on the same frame: their animators are in the same state at the same time.
    auto* first = shown[0]->gameObject().GetComponentInChildren<Animator>(true);
    auto* second = shown[1]->gameObject().GetComponentInChildren<Animator>(true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    session->Step(3);
    EXPECT_EQ(first->CurrentStateName(), second->CurrentStateName());
    EXPECT_FLOAT_EQ(first->StateTimeSeconds(), second->StateTimeSeconds());

    // Completing the word of a revealed hint hides it for good.
    HintInfo* hint = shown[0];
    CompleteRow(hint->Row);
    EXPECT_FALSE(hint->gameObject().IsActiveSelf());
    EXPECT_TRUE(hint->IsInCorrectWord);
    EXPECT_EQ(ShownHints().size(), 1u);
}

TEST_F(HintsScenario, TheLampFiresOnceAfterFortySecondsOfPlay) {
    PrepareStore("9999999999", 120);
    StartAtLevel(3);
    // The 40 s are measured from the level's own start time, not from when this test begins to
    // wait.
    const double start = levelStartTime;
    ASSERT_NE(game().LampAnimator, nullptr);
    ASSERT_TRUE(session->StepUntil([&] { return game().didFlickerLamp; }, 45.0));
    EXPECT_NEAR(session->time() - start, 40.0, 0.05);
    EXPECT_TRUE(Logged("SHOW---"));
    session->Step(2);
    EXPECT_EQ(game().LampAnimator->CurrentStateName(), "LampGlow");
    // Drops the first reminder's line, so a match after another 45 s, longer than the 40 s wait,
    // would mean a second one.
    logLines.clear();
    session->StepSeconds(45.0);
    EXPECT_FALSE(Logged("SHOW---")) << "once per level";
}

TEST_F(HintsScenario, TheLampStaysOffWhileTheLevelCompletedMenuIsUp) {
    PrepareStore("9999999999", 120);
    StartAtLevel(1);
    CompleteLevel();
    ASSERT_TRUE(game().GameOverMenu->IsActiveSelf());
    // The menu is up, but the routine still runs the reminder.
    game().lampFlickerCounter = 0.01f;
    session->StepSeconds(0.5);
    // The flag is set even when the lamp is held back, so it alone does not prove a glow.
    EXPECT_TRUE(game().didFlickerLamp);
    EXPECT_TRUE(Logged("DONT SHOW---"));
    // Compares whole lines, because "DONT SHOW---" also contains "SHOW---".
    const auto shows = std::count(logLines.begin(), logLines.end(),
                                  "SHOW-------------------------------------------------->>>>");
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(game().LampAnimator->IsTriggerSet("StartLampAnimation"));
    EXPECT_EQ(game().LampAnimator->CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace wordfill

namespace wordfill {
namespace {

// The hint button looks pressed while the finger is on it, the revealed letter pops in, and the
// coin counter swells as the price is counted off.
TEST_F(HintsScenario, TheButtonShowsThePressTheLetterPopsAndTheCounterSwells) {
    StartPlaying();
    GameObject* button = HintButton();
    ASSERT_NE(button, nullptr);
    GameObject* face = button->Find("HintButtonFace");
    GameObject* counter = button->Parent()->Find("TopBar/CoinsUnderlay");
    ASSERT_NE(counter, nullptr);
    const Vec2 at = session->ScreenPointOfUI(*button);
    session->PointerDown(at);
    session->Step();
    session->Step();
    EXPECT_FLOAT_EQ(face->localScale.x, 0.9f);
    session->PointerUp(at);
    session->Step();
    session->Step();
    EXPECT_FLOAT_EQ(face->localScale.x, 1.0f);

    std::vector<HintInfo*> hints = ShownHints();
    ASSERT_EQ(hints.size(), 1u);
    GameObject* letter = hints[0]->gameObject().Find("LetterText");
    // Both start beyond the expected extremes, so the first frame replaces them. Sampling each
    // frame catches a swell that is over by the last one, when both scales must be back at 1.
    float smallestLetter = 2.0f, largestCounter = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        session->Step();
        smallestLetter = std::min(smallestLetter, letter->localScale.x);
        largestCounter = std::max(largestCounter, counter->localScale.x);
    }
    EXPECT_LT(smallestLetter, 1.0f) << "the letter grows in";
    EXPECT_FLOAT_EQ(letter->localScale.x, 1.0f);
    EXPECT_GT(largestCounter, 1.05f);
    EXPECT_FLOAT_EQ(counter->localScale.x, 1.0f);
}

}  // namespace
}  // namespace wordfill
