/*
 * Drives the game from the start screen into its first level on a simulated clock and checks when
 * each event happens. The tests tap buttons or drop tiles through the session, step its clock, and
 * then read the controller's flags, the store and the recorded audio commands. Waits end on a
 * condition with a time limit and use ASSERT, because the checks after them read state, such as
 * the current level, that exists only once the wait has succeeded.
 */
#include "ScenarioFixture.h"

namespace wordfill {
namespace {

using LevelFlowScenario = testing::ScenarioFixture;

TEST_F(LevelFlowScenario, PlayIsAcceptedOnceAndOnlyAfterTheStartAnimation) {
    ASSERT_NE(PlayButton(), nullptr);
    session->Step();
    session->TapUI(*PlayButton());
    session->StepSeconds(1.0);
    EXPECT_FALSE(game().alreadyPressedStartMenuPlayButton) << "pressed while the start screen animates";
    EXPECT_EQ(game().currentLevel, nullptr);

    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 3.0));
    EXPECT_NEAR(session->time(), 2.5, 0.05) << "play is accepted 2.5 s after the start animation began";
    const double pressed = session->time();
    session->TapUI(*PlayButton());
    EXPECT_TRUE(game().alreadyPressedStartMenuPlayButton);
    // The handler is called directly, so the repeat reaches the game whether or not the button
    // still takes taps.
    game().PressedPlayButtonInStartMenu();  // a second press changes nothing
    ASSERT_TRUE(session->StepUntil([&] { return game().currentLevel != nullptr; }, 2.0));
    // The clock was read before the tap, so frames spent inside the tap count too; a level start
    // from 0.50 to 0.60 s passes.
    EXPECT_NEAR(session->time() - pressed, 0.55, 0.05) << "the first level starts 0.55 s after play";
    EXPECT_EQ(game().currentLevel->Number, 1);
    EXPECT_EQ(store.readText("isfirstrun"), "false");
    EXPECT_EQ(store.readText("starpattern").size(), 10u);
    EXPECT_EQ(Coins(), 120);
}

TEST_F(LevelFlowScenario, FirstLevelPrepareOrderAndFingerHint) {
    StartPlaying();
    const auto& tiles = game().AllPlayableTilesToBePLacedInPrepare;
    ASSERT_EQ(tiles.size(), 3u);
    std::string order;
    // Joining the letters in container order checks the letters and their order in one comparison.
    for (GameObject* tile : tiles) order += StateOf(tile)->Letter;
    EXPECT_EQ(order, "ЯРА");
    EXPECT_TRUE(game().isPlayingFingerAnimation);
    EXPECT_TRUE(game().FingerAndTile->IsActiveSelf());
    EXPECT_EQ(store.readInt("level_number"), 1);

    // The first successful drop ends the finger hint.
    Place(TileFor(EmptySquare(0, 1)), EmptySquare(0, 1));
    EXPECT_FALSE(game().isPlayingFingerAnimation);
    EXPECT_FALSE(game().FingerAndTile->IsActiveSelf());
}

TEST_F(LevelFlowScenario, TilesComeInOneAfterAnotherAndTheCaptionFollows) {
    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
    session->TapUI(*PlayButton());
    ASSERT_TRUE(session->StepUntil([&] { return game().currentLevel != nullptr; }, 2.0));
    const double start = session->time();
    const auto scaleOf = [&](int i) { return Tile(i)->localScale.x; };
    session->StepSeconds(0.25);
    EXPECT_EQ(scaleOf(0), 0.0f);
    session->StepSeconds(0.1);  // 0.35 s: the caption is set, the first tile has started growing
    EXPECT_NE(game().LevelsText->GetComponent<UILabel>()->text.find("УРОВЕНЬ 1"), std::string::npos);
    EXPECT_GT(scaleOf(0), 0.0f);
    EXPECT_EQ(scaleOf(2), 0.0f);
    // Now about 0.55 s in. If the first tile began between 0.25 and 0.35 s, the third is due 0.2 s
    // later, between 0.45 and 0.55 s.
    session->StepSeconds(0.2);
    EXPECT_GT(scaleOf(2), 0.0f) << "the third tile starts 0.2 s after the first";
    EXPECT_LT(session->time() - start, 0.6);
}

// Without a sound device nothing asks for samples: a whole level's cues are sent, none is made.
TEST_F(LevelFlowScenario, AHeadlessLevelSendsItsCuesWithoutSynthesisingAnySound) {
    StartPlaying();
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    for (const char* cue : {"StartMenuAudio", "LevelStartAudio", "wordCompleted", "completedWordAudio"})
        EXPECT_FALSE(session->audio().PlaysOf(cue).empty()) << cue;
    // Goes through the whole recording, not just the four cues above; commands that carry no clip
    // are passed over.
    for (const AudioCommand& command : session->audio().commands) {
        if (command.clip) {
            EXPECT_FALSE(command.clip->IsSynthesised()) << command.clip->name;
        }
    }
}

}  // namespace
}  // namespace wordfill
