/*
 * Checks the star bonus of a level: where the stars lie, how the countdown moves from Active
 * through Ending and EndingVerySoon to Over, and when the star row pays. Most tests force the
 * bonus through the stored star pattern, then let game time run or call the countdown step
 * directly, and compare the mode, the coins and the star objects. Two tests go beyond a running
 * bonus: one resumes a level on a bonus slot, the other follows the background across levels and a
 * restart.
 */
#include "ScenarioFixture.h"

#include "engine/SpriteRenderer.h"

namespace wordfill {
namespace {

class StarsScenario : public testing::ScenarioFixture {
protected:
    // Level 2 with the star bonus: the first level start of the store gets it.
    void StartStarLevel() {
        // Each digit names the bonus slot in its group of level starts. A leading 0 with a game
        // number of 0 makes the very next start the bonus one.
        PrepareStore("0000000000", 120);
        StartAtLevel(2);
        ASSERT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Active);
        ASSERT_FALSE(game().multipliers.empty());
    }

    // The comparison adds 1 for each empty square in the star row and 0 for the others.
    int StarRowHiddenCount() {
        int count = 0;
        for (GameObject* square : game().emptyTilesOnBoard) count += StateOf(square)->PuzzleRow == game().currentLevel->LineMultiplier;
        return count;
    }
};

TEST_F(StarsScenario, StarsLieOnTheEmptySquaresOfTheStarRow) {
    StartStarLevel();
    EXPECT_EQ(static_cast<int>(game().multipliers.size()), StarRowHiddenCount());
    for (GameObject* star : game().multipliers) {
        // Level 2 has three words, hence the 3.
        EXPECT_EQ(star->localPosition.y, LevelHelper::RowY(3, game().currentLevel->LineMultiplier));
        EXPECT_NE(star->Find("EndParticles"), nullptr);
    }
}

TEST_F(StarsScenario, CountdownRunsThroughItsStates) {
    StartStarLevel();
    // The level's own start is used, not the current time, because StartPlaying has already let
    // time pass while the tiles came in.
    const double start = levelStartTime;
    ASSERT_TRUE(session->StepUntil([&] { return game().currentLevel->MultiplierMode == MultiplierMode::Ending; }, 25.0));
    EXPECT_NEAR(session->time() - start, 20.0, 0.05);
    ASSERT_TRUE(
        session->StepUntil([&] { return game().currentLevel->MultiplierMode == MultiplierMode::EndingVerySoon; }, 25.0));
    // The phases last 20, 20 and 10 seconds, but each check measures from the level start, so
    // small overshoots do not add up.
    EXPECT_NEAR(session->time() - start, 40.0, 0.05);
    ASSERT_TRUE(session->StepUntil([&] { return game().currentLevel->MultiplierMode == MultiplierMode::Over; }, 15.0));
    EXPECT_NEAR(session->time() - start, 50.0, 0.05);
    for (GameObject* star : game().multipliers) {
        EXPECT_EQ(star->GetComponent<SpriteRenderer>()->color.a, 0.0f);
    }
    EXPECT_EQ(session->audio().PlaysOf("starsEndedAudio").size(), 1u);
}

TEST_F(StarsScenario, OneLongFrameEndsTheBonusWithoutFastFlicker) {
    StartStarLevel();
    game().currentLevel->MultiplierMode = MultiplierMode::Ending;
    game().flickerCountDown = 12.0f;
    // 12 - 13 = -1, so a single step passes both the last phase and the end. It must go straight
    // to Over, without setting the fast flicker on the way.
    game().StarCountdownStep(13.0f);
    EXPECT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Over);
    // Exactly one line for each star, so no star is ended twice or left out.
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(), [](const std::string& l) { return l == "END STAR"; }),
              static_cast<long>(game().multipliers.size()));
    for (GameObject* star : game().multipliers) {
        EXPECT_FALSE(star->GetComponent<Animator>()->IsTriggerSet("FlickerFastTrigger"));
    }
}

TEST_F(StarsScenario, TheStarRowPaysWhileTheBonusRuns) {
    StartStarLevel();
    // Waits until at most 5 seconds are left, to show that the row still pays in full in the last
    // phase.
    ASSERT_TRUE(session->StepUntil(
        [&] { return game().currentLevel->MultiplierMode == MultiplierMode::EndingVerySoon && game().flickerCountDown <= 5.0f; },
        60.0));
    const int32_t coins = Coins();
    const int stars = StarRowHiddenCount();
    CompleteRow(game().currentLevel->LineMultiplier);
    // Three coins for each star: a row with two stars would pay 6.
    EXPECT_EQ(Coins(), coins + 3 * stars);
    EXPECT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Over);
    EXPECT_TRUE(game().multipliers.empty()) << "the stars went back to the pool";
}

TEST_F(StarsScenario, TheStarRowPaysNothingAfterTheBurst) {
    StartStarLevel();
    ASSERT_TRUE(session->StepUntil([&] { return game().currentLevel->MultiplierMode == MultiplierMode::Over; }, 60.0));
    // Lets a few frames run after the switch to Over before the balance is read.
    session->StepSeconds(0.1);
    const int32_t coins = Coins();
    CompleteRow(game().currentLevel->LineMultiplier);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(StarsScenario, AResumedLevelOnABonusSlotCountsButShowsNoStars) {
    PrepareStore("9000000000", 120);  // the first group's bonus is its last start... not slot 0
    StartAtLevel(2);
    EXPECT_EQ(store.readInt("gamenumber"), 1);
    Restart();
    // Written after the restart but before play is pressed, so the resumed start, number 1, falls
    // on a bonus slot.
    store.writeText("starpattern", "1000000000");  // start 1 is a bonus slot
    StartPlaying();
    EXPECT_EQ(store.readInt("gamenumber"), 2);
    EXPECT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::None);
    EXPECT_TRUE(game().multipliers.empty());
}

TEST_F(StarsScenario, BackgroundsRotateEveryFiveLevelsAcrossARestart) {
    // The nines put the bonus on the last slot of each group, away from the starts made here.
    PrepareStore("9999999999", 120);
    StartAtLevel(4);
    EXPECT_EQ(store.readInt("backgroundcounter"), 0);
    auto* background = game().Background->GetComponent<SpriteRenderer>();
    const std::string first = background->picture->key;
    CompleteLevel();
    PressNextAndWait();  // level 5
    EXPECT_EQ(store.readInt("backgroundcounter"), 1);
    const std::string second = background->picture->key;
    EXPECT_NE(second, first);
    Restart();
    StartPlaying();
    // The component is looked up again because Restart destroyed the session that the earlier
    // pointer belonged to. The keys were copied as strings, so they can still be compared.
    EXPECT_EQ(game().Background->GetComponent<SpriteRenderer>()->picture->key, second);
}

}  // namespace
}  // namespace wordfill
