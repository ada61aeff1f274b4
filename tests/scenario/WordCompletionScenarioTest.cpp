/*
 * Plays levels through the running game and checks what a completed word and a completed level do
 * to the board, the store, the sounds, the menu and the coins. A test prepares the store, starts a
 * level, drops tiles on empty squares and steps time until the state it waits for appears. Closing
 * the app is played by Restart, after which only the store carries the progress over. The resume
 * tests therefore compare the rebuilt board with records saved earlier, or write such records
 * themselves before restarting.
 */
#include "ScenarioFixture.h"
#include "progress/CounterScript.h"

#include "engine/ParticleSystem.h"


namespace wordfill {
namespace {

using WordCompletionScenario = testing::ScenarioFixture;

// Two words lack the same letter, so either tile must fit either square. Correctness has to be
// judged by letter, not by which tile was made for which square.
TEST_F(WordCompletionScenario, InterchangeableLettersCompleteAWord) {
    PrepareStore("9999999999", 120);
    // Level 7: ЗВУК СЛОН АКУЛА ПТИЦА hides the У of ЗВУК and the У of АКУЛА.
    StartAtLevel(7);
    // Rows and columns count from 0: in ЗВУК the У is column 2 of row 0, and in АКУЛА it is column
    // 2 of row 2.
    GameObject* zvukU = EmptySquare(0, 2);
    GameObject* akulaU = EmptySquare(2, 2);
    ASSERT_NE(zvukU, nullptr);
    ASSERT_NE(akulaU, nullptr);
    std::vector<GameObject*> uTiles;
    for (GameObject* tile : game().puzzleTiles) {
        if (StateOf(tile)->Letter == "У") uTiles.push_back(tile);
    }
    ASSERT_EQ(uTiles.size(), 2u);
    // Whichever У lies later in the prepare order goes to ЗВУК.
    Place(uTiles[1], zvukU);
    // Only row 0 is listed, because АКУЛА still lacks its У.
    EXPECT_EQ(game().indexesOfCorrectWords, (std::vector<int32_t>{0}));
    EXPECT_TRUE(StateOf(uTiles[1])->IsCorrect);
    EXPECT_TRUE(game().didPlaceNewWord);
    EXPECT_EQ(session->audio().PlaysOf("wordCompleted").size(), 1u);
    // The stored text must be the record of this one tile at row 0, column 2, with its correct
    // flag set.
    EXPECT_EQ(store.readText("level_placedtiles"), Record(uTiles[1], 0, 2, true));

    // A tile of a completed word cannot be picked up again.
    const size_t refusals = session->audio().PlaysOf("cantDo").size();
    // Press and release each get a frame of their own, so the game handles them as separate input.
    session->PointerDown(session->ScreenPointOfWorld(uTiles[1]->WorldPosition()));
    session->Step();
    session->PointerUp(session->ScreenPointOfWorld(uTiles[1]->WorldPosition()));
    session->Step();
    EXPECT_EQ(game().draggingPlayableTile, nullptr);
    EXPECT_EQ(session->audio().PlaysOf("cantDo").size(), refusals + 1);
}

TEST_F(WordCompletionScenario, TheLevelIsStoredCompletedBeforeTheMenuShows) {
    PrepareStore("9999999999", 120);
    StartAtLevel(2);
    bool storedBeforeMenu = false;
    // Every square but the last, then the last drop: watch the frame it lands in.
    const std::vector<GameObject*> squares = game().emptyTilesOnBoard;
    // Writing i + 1 < size leaves out the last square, and unlike size - 1 it does not wrap around
    // when the list is empty.
    for (size_t i = 0; i + 1 < squares.size(); ++i) Place(TileFor(squares[i]), squares[i]);
    ASSERT_FALSE(game().gameIsPlayingLevelCompletedAnimations);
    GameObject* square = squares.back();
    GameObject* tile = TileFor(square);
    session->DragTileTo(*tile, square->WorldPosition());
    ASSERT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
    // Read straight after the drag, with no further step, so a store written only later in the
    // completion motion would fail.
    storedBeforeMenu = store.readInt("level_completed") == 1 && store.readInt("completedlevel") == 2;
    EXPECT_TRUE(storedBeforeMenu);
    EXPECT_TRUE(game().GameOverMenu->IsActiveSelf());
    // The clip may be any of five, so their plays are added up. Level 2 lacks Р in БУРЯ, А in
    // ЗАТЕМ, and Ч and Е in ЧЕТЫРЕ. Three of the four drops finish a word, which leaves one place
    // sound.
    EXPECT_EQ(session->audio().PlaysOf("PlaceTile1").size() + session->audio().PlaysOf("PlaceTile2").size() +
                  session->audio().PlaysOf("PlaceTile3").size() + session->audio().PlaysOf("PlaceTile4").size() +
                  session->audio().PlaysOf("PlaceTile5").size(),
              1u)
        << "only the drop that completed nothing played the place sound";
    EXPECT_NE(game().GameOverText->GetComponent<UILabel>()->text.find("nr 2  seconden:"), std::string::npos);

    // Closing the app now: the next start draws level 3.
    Restart();
    StartPlaying();
    EXPECT_EQ(game().currentLevel->Number, 3);
}

// Two clocks are checked: the balance is stored with the completion, while the figure on screen
// catches up only when the medal motion gets there.
TEST_F(WordCompletionScenario, MedalLevelPaysWithTheCompletionCountsAfterTheMotionAndEnablesNextLater) {
    PrepareStore("9999999999", 120);
    StartAtLevel(5);
    const int32_t coins = Coins();
    CompleteLevel();
    ASSERT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
    const double completed = levelCompletedTime;
    // The medal and its coins are stored with the completion, so that a kill cannot lose them.
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(store.readText("latestrewardearned"), "bronze1");
    // The menu content starts 1.0 s later (T); the figure counts the medal's coins in at T + 4.3 s.
    auto* counter = game().CoinsText->GetComponent<CounterScript>();
    ASSERT_NE(counter, nullptr);
    // The 8 s are only a limit for the wait. The exact moment is checked on the next line.
    ASSERT_TRUE(session->StepUntil([&] { return counter->isCounting; }, 8.0));
    EXPECT_NEAR(session->time() - completed, 1.0 + 4.3, 0.02);
    // The figure counts from the old balance to the new one, although the stored balance already
    // holds the 10 coins.
    EXPECT_EQ(counter->startCounter, coins);
    EXPECT_EQ(counter->endCounter, coins + 10);
    EXPECT_EQ(session->audio().PlaysOf("CoinsCollected").size(), 1u);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(game().CoinsRewardsAmountText->GetComponent<UILabel>()->text, "+10");
    EXPECT_FALSE(NextEnabled());
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 3.0));
    // 1.0 + 5.52 = 6.52 s after the completion, which is 1.22 s after the figure began to count at
    // 5.30 s.
    EXPECT_NEAR(session->time() - completed, 1.0 + 5.52, 0.02);
    EXPECT_EQ(session->audio().PlaysOf("MedalEarnedClip").size(), 1u);
    PressNextAndWait();
    EXPECT_EQ(game().currentLevel->Number, 6);
    EXPECT_FALSE(game().GameOverMenu->IsActiveSelf());
}

TEST_F(WordCompletionScenario, NextIsEnabledAfterOnePointSevenSecondsWithoutAMedal) {
    PrepareStore("9999999999", 120);
    StartAtLevel(6);
    CompleteLevel();
    const double completed = levelCompletedTime;
    // First wait for the button to be disabled. Otherwise a button still enabled from before would
    // end the next wait at once.
    ASSERT_TRUE(session->StepUntil([&] { return !NextEnabled(); }, 2.0));
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 5.0));
    // Without a medal the button comes 1.0 + 1.7 = 2.7 s after the completion.
    EXPECT_NEAR(session->time() - completed, 1.0 + 1.7, 0.02);
    EXPECT_TRUE(game().LevelCompletedParticle->IsPlaying()) << "the level particles run until next is pressed";
}

TEST_F(WordCompletionScenario, ResumeRebuildsTheLevelTileForTileAndNeverPaysAgain) {
    StartAtLevel(8);  // УТКА ВОЛНА БЕЛЫЙ ВОЗДУХ
    // const auto makes copies of the words and the letter order, which stay usable after Restart
    // has replaced the session they came from.
    const auto words = game().currentLevel->puzzleWords;
    const auto prepare = game().currentLevel->randomSequenceOfLettersInPrepare;
    CompleteRow(0);
    GameObject* square = EmptySquare(1, 1);
    // A wrong tile in row 1 makes the resume restore both kinds: tiles of a finished word and one
    // that merely lies on the board.
    GameObject* wrong = WrongTileFor(square);
    Place(wrong, square);
    const std::string records = store.readText("level_placedtiles");
    const int32_t gamesBefore = store.readInt("gamenumber");
    const int32_t coins = Coins();

    Restart();
    StartPlaying();
    EXPECT_EQ(game().currentLevel->puzzleWords, words);
    EXPECT_EQ(game().currentLevel->randomSequenceOfLettersInPrepare, prepare);
    EXPECT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::None);
    EXPECT_TRUE(game().multipliers.empty());
    EXPECT_EQ(store.readInt("gamenumber"), gamesBefore + 1) << "a resumed start still counts";
    EXPECT_EQ(store.readText("level_placedtiles"), records);
    // Two tiles completed row 0 and one wrong tile lies in row 1, which makes three. The prepare
    // area must be short by the same three.
    EXPECT_EQ(game().placedPlayableTiles.size(), 3u);
    EXPECT_EQ(game().AllPlayableTilesToBePLacedInPrepare.size(), prepare.size() - 3);
    // Row 0 stands in this list twice although one word was completed, so its length is not the
    // number of words.
    EXPECT_EQ(game().rowsThatHaveCompletedWords, (std::vector<int32_t>{0, 0}));
    for (GameObject* tile : game().placedPlayableTiles) {
        TileState* state = StateOf(tile);
        EXPECT_EQ(tile->localPosition.z, 0.0f);
        EXPECT_EQ(state->IsCorrect, state->placedRow == 0);
        if (state->placedRow == 0) {
            EXPECT_EQ(state->CurrentLook(), state->CorrectTileSprite);
        }
    }
    for (GameObject* letterSquare : game().boardTiles[0]) {
        TileState* state = StateOf(letterSquare);
        // Row 0 also has squares that were empty and are covered by tiles. Only the printed
        // letters change their own look.
        if (state->Function == TileFunction::LetterTileOnBoard) {
            EXPECT_EQ(state->CurrentLook(), state->CorrectTileSprite);
        }
    }
    EXPECT_FALSE(game().isPlayingFingerAnimation);

    // Finishing the level never counts row 0 again.
    for (GameObject* tile : std::vector<GameObject*>(game().placedPlayableTiles)) {
        // Takes the wrong tile off the board, so that its square is free for CompleteLevel. The
        // loop runs over a copy because a drop may change the list.
        if (StateOf(tile)->placedRow == 1) DropAt(tile, {0.0f, -4.5f, 0.0f});
    }
    CompleteLevel();
    EXPECT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
    EXPECT_EQ(std::count(game().indexesOfCorrectWords.begin(), game().indexesOfCorrectWords.end(), 0), 0);
    EXPECT_EQ(Coins(), coins);
}

// Detects tiles that are not given back: the pool must hold as many objects of each type after two
// levels as it did before the first.
TEST_F(WordCompletionScenario, PoolCountsReturnAfterTwoLevels) {
    ObjectPool* pool = ObjectPool::Instance;
    ASSERT_NE(pool, nullptr);
    // The first count is taken while the game waits for the play button, before the level's tiles
    // come in.
    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
    std::vector<size_t> before;
    for (int type = 1; type <= 9; ++type) before.push_back(pool->CountOf(static_cast<PoolType>(type)));
    session->TapUI(*PlayButton());
    WaitForTilesIn();
    CompleteLevel();
    PressNextAndWait();
    CompleteLevel();
    PressNextAndWait();
    // The last press on next has already laid out a third level. Its tiles must go back before
    // counting, or the pool would seem short.
    game().RemoveTiles();
    std::vector<size_t> after;
    for (int type = 1; type <= 9; ++type) after.push_back(pool->CountOf(static_cast<PoolType>(type)));
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace wordfill

namespace wordfill {
namespace {

// Closed between the last drop and the level's end (the drop was saved, the level's end was not):
// the resumed board is full, so the level ends by itself instead of waiting for a drop that
// cannot come.
TEST_F(WordCompletionScenario, AResumedFullBoardEndsItsLevel) {
    PrepareStore("9999999999", 120);
    StartAtLevel(2);
    std::string records;
    for (GameObject* square : game().emptyTilesOnBoard) {
        GameObject* tile = TileFor(square);
        if (!records.empty()) records += "&";
        // The records carry false as their correct flag, so the resume has to find out by itself
        // that the words are complete.
        records += Record(tile, StateOf(square)->PuzzleRow, StateOf(square)->PuzzleColumn, false);
        // The tiles are set down directly instead of being dropped, so the handling of a drop,
        // which would end the level, does not run.
        StateOf(tile)->PlaceOnBoard(true, StateOf(square)->PuzzleRow, StateOf(square)->PuzzleColumn, true);
        game().placedPlayableTiles.push_back(tile);
    }
    store.writeText("level_placedtiles", records);
    store.writeInt("level_completed", 0);

    Restart();
    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
    session->TapUI(*PlayButton());
    // No drop follows the press on play. The level has to end from the resumed board alone.
    ASSERT_TRUE(session->StepUntil([&] { return game().gameIsPlayingLevelCompletedAnimations; }, 3.0));
    EXPECT_EQ(store.readInt("level_completed"), 1);
    EXPECT_EQ(store.readInt("completedlevel"), 2);
    EXPECT_TRUE(game().GameOverMenu->IsActiveSelf());
    PressNextAndWait();
    EXPECT_EQ(game().currentLevel->Number, 3);
}

TEST_F(WordCompletionScenario, AResumedFullBoardWithAWrongTileWaitsForThePlayer) {
    PrepareStore("9999999999", 120);
    StartAtLevel(2);
    // БУРЯ ЗАТЕМ ЧЕТЫРЕ: Р, А, Ч and Е all on the board, but А and Р swapped.
    std::string records;
    const std::vector<GameObject*> squares = game().emptyTilesOnBoard;
    std::vector<GameObject*> tiles;
    for (GameObject* square : squares) tiles.push_back(TileFor(square));
    // After the swap the rows read БУАЯ and ЗРТЕМ: the board is as full as in the test before, but
    // two words are wrong.
    std::swap(tiles[0], tiles[1]);
    for (size_t i = 0; i < squares.size(); ++i) {
        if (!records.empty()) records += "&";
        records += Record(tiles[i], StateOf(squares[i])->PuzzleRow, StateOf(squares[i])->PuzzleColumn, false);
    }
    store.writeText("level_placedtiles", records);

    Restart();
    StartPlaying();
    session->StepSeconds(1.0);
    EXPECT_FALSE(game().gameIsPlayingLevelCompletedAnimations);
    EXPECT_EQ(game().placedPlayableTiles.size(), 4u);
    // The last completed level is still 1, so level 2 was not ended by a full board alone.
    EXPECT_EQ(store.readInt("completedlevel"), 1);
}

}  // namespace
}  // namespace wordfill
