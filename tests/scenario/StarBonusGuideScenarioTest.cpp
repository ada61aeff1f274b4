// The star bonus told: the bar under the star row follows the countdown, and the first star level
// a player meets explains the bonus once, without costing any of its time.
#include "ScenarioFixture.h"
#include "engine/SpriteRenderer.h"
#include "scene/StarBonusGuide.h"

namespace wordfill {
namespace {

class StarBonusGuideScenario : public testing::ScenarioFixture {
protected:
    StarCountdownBar* Bar() { return game().StarCountdown->GetComponent<StarCountdownBar>(); }
    bool ExplanationShown() {
        return game().isShowingStarExplanation && game().StarExplanation->IsActiveInHierarchy();
    }
    // A first start with the star bonus on level 2 (the store's first level start).
    void StartFirstStarLevel() {
        starBonusMetBefore = false;
        PrepareStore("0000000000", 120);
        store.remove("starexplanationshown");
        StartAtLevel(2);
        ASSERT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Active);
    }
};

TEST_F(StarBonusGuideScenario, TheBarFollowsTheCountdownAndTheFlicker) {
    PrepareStore("0000000000", 120);
    store.writeInt("completedlevel", 1);
    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
    session->TapUI(*PlayButton());
    // The level's first frame: the bonus starts with the level.
    ASSERT_TRUE(session->StepUntil([&] { return game().currentLevel && game().currentLevel->Number == 2; }, 5.0));
    const double start = session->time();
    ASSERT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Active);
    StarCountdownBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    const struct {
        double seconds;
        float fraction;
        MultiplierMode mode;
    } moments[] = {{0.0, 1.0f, MultiplierMode::Active},
                   {20.0, 0.6f, MultiplierMode::Ending},
                   {40.0, 0.2f, MultiplierMode::EndingVerySoon},
                   {49.0, 0.02f, MultiplierMode::EndingVerySoon}};
    Color previous{};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.seconds);
        // Just past each moment, so that the flicker's state change has happened.
        session->StepSeconds(std::max(1.0 / 60.0, start + m.seconds + 0.05 - session->time()));
        ASSERT_FALSE(ExplanationShown()) << "a player who has met the bonus before";
        EXPECT_EQ(game().currentLevel->MultiplierMode, m.mode);
        ASSERT_TRUE(bar->IsShown());
        EXPECT_FLOAT_EQ(bar->ShownFraction(), game().flickerCountDown / game().kSTARS_TIME);
        EXPECT_NEAR(bar->ShownFraction(), m.fraction, 0.005f);
        GameObject* fill = game().StarCountdown->Find("StarCountdownFill");
        ASSERT_NE(fill, nullptr);
        EXPECT_TRUE(fill->IsActiveInHierarchy());
        EXPECT_NEAR(fill->localScale.x / game().StarCountdown->Find("StarCountdownTrack")->localScale.x,
                    bar->ShownFraction(), 1e-4f);
        const Color colour = fill->GetComponent<SpriteRenderer>()->color;
        if (m.seconds > 0.0 && m.seconds < 49.0) {
            EXPECT_NE(colour, previous) << "the colour changes with the flicker";
        }
        previous = colour;
        // It lies under the star row, between it and the next.
        const float rowY = LevelHelper::RowY(game().currentLevel->NumberOfWords(), game().currentLevel->LineMultiplier);
        EXPECT_LT(game().StarCountdown->localPosition.y, rowY - 0.33f);
        EXPECT_GT(game().StarCountdown->localPosition.y, rowY - 0.91f + 0.33f);
    }
    session->StepSeconds(1.5);
    EXPECT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Over);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(game().StarCountdown->Find("StarCountdownFill")->IsActiveInHierarchy());
}

TEST_F(StarBonusGuideScenario, NoBarWithoutTheBonus) {
    PrepareStore("9999999999", 120);
    StartAtLevel(2);
    ASSERT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::None);
    session->Step();
    EXPECT_FALSE(Bar()->IsShown());
    EXPECT_FALSE(ExplanationShown());
}

TEST_F(StarBonusGuideScenario, TheFirstStarLevelExplainsTheBonusOnceWithoutCostingTime) {
    StartFirstStarLevel();
    ASSERT_TRUE(ExplanationShown());
    EXPECT_EQ(game().StarExplanationTitle->GetComponent<UILabel>()->text, "ЗВЁЗДНЫЙ БОНУС");
    EXPECT_NE(game().StarExplanationText->GetComponent<UILabel>()->text.find("50"), std::string::npos);
    EXPECT_EQ(game().StarExplanationCloseButtonText->GetComponent<UILabel>()->text, "ПОНЯТНО");
    // The countdown waits while it is read, and the board takes no press through it.
    const float left = game().flickerCountDown;
    session->StepSeconds(25.0);
    EXPECT_EQ(game().flickerCountDown, left);
    EXPECT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Active);
    GameObject* square = game().emptyTilesOnBoard.front();
    GameObject* tile = TileFor(square);
    ASSERT_NE(tile, nullptr);
    session->DragTileTo(*tile, square->WorldPosition());
    session->StepSeconds(0.5);
    EXPECT_TRUE(game().placedPlayableTiles.empty());
    EXPECT_EQ(store.readInt("starexplanationshown"), 0) << "remembered once it has been read";

    session->TapUI(*Named("StarExplanationCloseButton"));
    EXPECT_FALSE(ExplanationShown());
    EXPECT_EQ(store.Flushed().count("starexplanationshown"), 1u);
    EXPECT_EQ(store.readInt("starexplanationshown"), 1);
    // Now the bonus runs its full 50 s from where it waited.
    session->StepSeconds(1.0);
    EXPECT_NEAR(game().flickerCountDown, left - 1.0f, 0.05f);

    // After a restart, the next star level explains nothing.
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    store.writeInt("gamenumber", 8);  // the next level start is a bonus slot again
    store.flush();
    KillAndRestart();
    StartPlaying();
    ASSERT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Active);
    session->StepSeconds(1.0);
    EXPECT_FALSE(ExplanationShown());
    EXPECT_LT(game().flickerCountDown, game().kSTARS_TIME);
}

TEST_F(StarBonusGuideScenario, AKillWhileItShowsExplainsItAgain) {
    StartFirstStarLevel();
    ASSERT_TRUE(ExplanationShown());
    KillAndRestart();
    // The level comes back resumed, without its bonus; the next bonus level explains it.
    StartPlaying();
    EXPECT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::None);
    EXPECT_FALSE(ExplanationShown());
    CompleteLevel();
    store.writeInt("gamenumber", 8);
    PressNextAndWait();
    ASSERT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Active);
    EXPECT_TRUE(ExplanationShown());
}

}  // namespace
}  // namespace wordfill
