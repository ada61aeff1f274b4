// What survives when the app is killed or sent to the background: medals and their coins, completed
// words, tiles picked up again. The store keeps only what was flushed, as a killed process does.
#include "ScenarioFixture.h"
#include "progress/CounterScript.h"

namespace wordfill {
namespace {

using DurabilityScenario = testing::ScenarioFixture;

std::vector<std::string> SplitRecords(const std::string& text) {
    std::vector<std::string> records;
    size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        const size_t end = text.find('&', start);
        records.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return records;
}

// Level 5 pays the medal "bronze1" of 10 coins. Whenever the app dies from the last drop to well
// after next could be pressed, the next run has paid the medal exactly once and stored its name.
TEST_F(DurabilityScenario, AMedalIsPaidExactlyOnceWhereverTheAppIsKilledInItsSequence) {
    // Seconds after the last drop; negative: one tile before the last drop.
    const double killMoments[] = {-1.0, 0.0, 0.02, 0.5, 1.02, 1.1, 2.5, 4.29, 4.4, 5.0, 5.6, 8.0};
    for (const double killAfter : killMoments) {
        SCOPED_TRACE("killed " + std::to_string(killAfter) + " s after the last drop");
        session.reset();
        store.ResetTo({});
        PrepareStore("9999999999", 100);  // no star bonus anywhere
        Restart();
        StartAtLevel(5);
        if (killAfter < 0.0) {
            // All but the last tile placed: the level resumes and its end pays the medal.
            std::vector<GameObject*> free;
            for (GameObject* square : game().emptyTilesOnBoard) {
                if (!Occupied(square)) free.push_back(square);
            }
            for (size_t i = 0; i + 1 < free.size(); ++i) Place(TileFor(free[i]), free[i]);
            KillAndRestart();
            StartPlaying();
            ASSERT_EQ(game().currentLevel->Number, 5);
            EXPECT_EQ(Coins(), 100);
            CompleteLevel();
            ASSERT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
            session->StepSeconds(8.0);
            EXPECT_EQ(Coins(), 110);
            EXPECT_EQ(game().CoinsText->GetComponent<UILabel>()->text, "110");
            continue;
        }
        CompleteLevel();
        ASSERT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
        session->StepSeconds(killAfter);
        // The counter shows what is stored only when its time comes, 4.3 s after the medal shows.
        const std::string shown = game().CoinsText->GetComponent<UILabel>()->text;
        if (killAfter < 5.0) {
            EXPECT_EQ(shown, "100");
        }
        if (killAfter >= 6.0) {
            EXPECT_EQ(shown, "110");
            EXPECT_EQ(Coins(), 110) << "the counter's step adds nothing of its own";
        }
        KillAndRestart();
        EXPECT_EQ(store.readInt("completedlevel"), 5);
        EXPECT_EQ(store.readInt("key_curent_currency"), 110);
        EXPECT_EQ(store.readText("latestrewardearned"), "bronze1");
        StartPlaying();
        ASSERT_EQ(game().currentLevel->Number, 6);
        EXPECT_EQ(game().CoinsText->GetComponent<UILabel>()->text, "110");
        CompleteLevel();
        session->StepSeconds(8.0);
        EXPECT_EQ(Coins(), 110) << "level 6 pays nothing, and the medal is not paid again";
        EXPECT_EQ(store.readText("latestrewardearned"), "bronze1");
    }
}

// The app dies right after each flush from the last drop of a level to its next button, in turn;
// whatever that flush left, the next run has the level either still to play or completed with its
// medal paid, never completed without its medal or its number, and the medal is paid once.
TEST_F(DurabilityScenario, DyingAfterAnyFlushOfALevelsEndLeavesItWholeOrUndone) {
    for (const int32_t level : {5, 6}) {
        const bool medal = level == 5;
        for (int flushes = 0; flushes < 12; ++flushes) {
            SCOPED_TRACE("level " + std::to_string(level) + ", dead after " + std::to_string(flushes) + " flushes");
            session.reset();
            store.ResetTo({});
            PrepareStore("9999999999", 100);
            Restart();
            StartAtLevel(level);
            std::vector<GameObject*> free;
            for (GameObject* square : game().emptyTilesOnBoard) {
                if (!Occupied(square)) free.push_back(square);
            }
            for (size_t i = 0; i + 1 < free.size(); ++i) Place(TileFor(free[i]), free[i]);
            store.flushesBeforeDeath = flushes;
            Place(TileFor(free.back()), free.back());
            ASSERT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
            session->StepSeconds(8.0);
            const int left = store.flushesBeforeDeath.value_or(0);
            if (flushes == 11) {
                EXPECT_GT(left, 0) << "the last case must outlive every flush of the level's end";
            }
            KillAndRestart();
            const int32_t completed = store.readInt("completedlevel");
            ASSERT_TRUE(completed == level - 1 || completed == level) << completed;
            if (store.readInt("level_number") == level && store.readInt("level_completed") == 1) {
                EXPECT_EQ(completed, level) << "stored as completed without its number: it would be played again";
            }
            const int32_t paid = medal && completed == level ? 10 : 0;
            EXPECT_EQ(Coins(), 100 + paid);
            EXPECT_EQ(store.readText("latestrewardearned"), paid ? "bronze1" : "");
            StartPlaying();
            if (completed < level) {
                ASSERT_EQ(game().currentLevel->Number, level);
                CompleteLevel();
                PressNextAndWait();
            }
            ASSERT_EQ(game().currentLevel->Number, level + 1);
            EXPECT_EQ(Coins(), medal ? 110 : 100) << "paid exactly once";
        }
    }
}

// A medal paid at the completion still shows its amount and counts up at its time.
TEST_F(DurabilityScenario, TheMedalCounterCountsUpToTheStoredBalanceAtItsTime) {
    PrepareStore("9999999999", 100);
    Restart();
    StartAtLevel(10);
    CompleteLevel();
    const double completed = levelCompletedTime;
    EXPECT_EQ(Coins(), 110) << "the medal's coins are stored with the completion";
    EXPECT_EQ(store.readText("latestrewardearned"), "bronze2");
    EXPECT_FALSE(store.HasUnflushedWrites());
    auto* counter = game().CoinsText->GetComponent<CounterScript>();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(session->StepUntil([&] { return counter->isCounting; }, 6.0));
    EXPECT_NEAR(session->time() - completed, 1.0 + 4.3, 0.05);
    EXPECT_EQ(counter->startCounter, 100);
    EXPECT_EQ(counter->endCounter, 110);
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 3.0));
    EXPECT_EQ(game().CoinsText->GetComponent<UILabel>()->text, "110");
    EXPECT_EQ(Coins(), 110);
    EXPECT_EQ(game().CoinsRewardsAmountText->GetComponent<UILabel>()->text, "+10");
}

// A completed word that is not the level's last is flagged in the saved records and flushed, so
// the level resumes with the word complete.
TEST_F(DurabilityScenario, ACompletedWordSurvivesAKill) {
    PrepareStore("9999999999", 120);
    Restart();
    StartAtLevel(2);
    CompleteRow(0);
    ASSERT_FALSE(game().gameIsPlayingLevelCompletedAnimations);
    KillAndRestart();
    for (const std::string& record : SplitRecords(store.readText("level_placedtiles"))) {
        ASSERT_GE(record.size(), 4u);
        if (record[0] == '0') {
            EXPECT_EQ(record[2], '1') << "record " << record << " of the completed row";
        }
    }
    StartPlaying();
    ASSERT_EQ(game().currentLevel->Number, 2);
    EXPECT_EQ(game().rowsThatHaveCompletedWords, std::vector<int32_t>{0});
}

// A tile taken off the board and sent home is gone from the saved records even if the app dies
// right after.
TEST_F(DurabilityScenario, ATilePickedUpSurvivesAKill) {
    PrepareStore("9999999999", 120);
    Restart();
    StartAtLevel(2);
    GameObject* square = EmptySquare(1, 1);
    ASSERT_NE(square, nullptr);
    GameObject* wrong = WrongTileFor(square);
    ASSERT_NE(wrong, nullptr);
    Place(wrong, square);
    ASSERT_EQ(game().placedPlayableTiles.size(), 1u);
    DropAt(wrong, {0.0f, -4.5f, 0.0f});  // picked up and dropped far from every square: home
    ASSERT_TRUE(game().placedPlayableTiles.empty());
    KillAndRestart();
    EXPECT_EQ(store.readText("level_placedtiles"), "");
    StartPlaying();
    EXPECT_TRUE(game().placedPlayableTiles.empty());
}

// Going to the background writes out whatever is still unflushed: the system may kill a paused app
// at any time. The back key on Android sends the app to the background.
TEST_F(DurabilityScenario, GoingToTheBackgroundFlushesTheStore) {
    StartPlaying();
    store.writeInt("unflushed_probe", 1);
    ASSERT_TRUE(store.HasUnflushedWrites());
    session->Pause(true);
    EXPECT_FALSE(store.HasUnflushedWrites()) << "pausing flushes";
    EXPECT_TRUE(game().analyticsDidGoBackground);
    session->Pause(false);

    store.writeInt("unflushed_probe", 2);
    session->BackKey();
    session->Step();
    EXPECT_TRUE(Logged("app shell: send to background"));
    EXPECT_FALSE(store.HasUnflushedWrites()) << "the back key sends the app away and so flushes";
    // The headless app comes straight back and plays on.
    EXPECT_FALSE(session->scene().IsPaused());
    CompleteLevel();
    EXPECT_TRUE(game().gameIsPlayingLevelCompletedAnimations);
}

}  // namespace
}  // namespace wordfill
