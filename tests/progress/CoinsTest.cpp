/*
 * Checks three parts of the game's progress: the coin balance, the label that counts up to a new
 * number, and the background picture that changes with the levels. The coin and background tests
 * change state through the game objects or directly in the store, then compare both sides, because
 * the store is where balance and picture counter live. The counter tests use no stored values;
 * they put a label and its script on one object and step the scene frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/UILabel.h"
#include "progress/AssetProvider.h"
#include "progress/CounterScript.h"
#include "progress/ScoreManager.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

using CoinsTest = testing::PlatformFixture;

TEST_F(CoinsTest, BalanceMovements) {
    auto& coins = ScoreManager::Instance();
    EXPECT_EQ(coins.GetCurrentCurrency(), 0);
    coins.Setup(false);
    EXPECT_FALSE(store.contains("key_curent_currency"));
    // Only Setup(true) grants the starting 120 coins; the call with false must not even create the
    // key. From there two stars add 6, giving 126, and a video adds 15, giving 141.
    coins.Setup(true);
    EXPECT_EQ(store.readInt("key_curent_currency"), 120);
    EXPECT_EQ(coins.AddCurrencyForStars(2), 126);
    EXPECT_EQ(coins.AddCurrencyForRewardedVideo(), 141);
    coins.SetCurrentCurrency(60);
    EXPECT_TRUE(coins.HasCurrencyForHint());
    // A hint costs 60, so a balance of exactly 60 is enough and ends at 0, while 59 is refused.
    EXPECT_EQ(coins.AddCurrentCurrency(-coins.CostForOneHint()), 0);
    coins.SetCurrentCurrency(59);
    EXPECT_FALSE(coins.HasCurrencyForHint());
}

// Every coin sum stops at the ceiling instead of wrapping, and a stored balance outside 0 ... ceiling
// (a damaged or hand-edited store) is taken as the nearest bound, with a log line.
TEST_F(CoinsTest, SumsSaturateAtTheCeilingAndStoredBalancesAreBounded) {
    auto& coins = ScoreManager::Instance();
    constexpr int32_t ceiling = ScoreManager::kCOINS_CEILING;
    EXPECT_EQ(ceiling, 999'999'999);
    struct Case {
        const char* what;
        int32_t stored;
        // A plain function pointer, so the lambdas below cannot capture and get the manager as an
        // argument. The result is the balance after the move.
        int32_t (*move)(ScoreManager&);
        int32_t expected;
        bool logsOutOfRange;
    };
    // The stored balance is bounded before the move, not just the sum after it. The hint case
    // shows this: 2147483647 is first taken as 999999999, then 60 is spent, leaving 999999939.
    // Likewise the lowest int32 counts as 0 and a video makes it 15. That number is written as a
    // subtraction because 2147483648 does not fit in an int32.
    const Case cases[] = {
        {"medal on a balance near int32 max", 2147483640,
         [](ScoreManager& c) { return c.AddCurrentCurrencyWithoutFlush(150); }, ceiling, true},
        {"video on a balance near int32 max", 2147483640,
         [](ScoreManager& c) { return c.AddCurrencyForRewardedVideo(); }, ceiling, true},
        {"stars one below the ceiling", ceiling - 1, [](ScoreManager& c) { return c.AddCurrencyForStars(4); },
         ceiling, false},
        {"video at the ceiling", ceiling, [](ScoreManager& c) { return c.AddCurrencyForRewardedVideo(); },
         ceiling, false},
        {"hint on a balance over the ceiling", 2147483647,
         [](ScoreManager& c) { return c.AddCurrentCurrency(-c.CostForOneHint()); }, ceiling - 60, true},
        {"negative balance gets a video", -2147483647 - 1,
         [](ScoreManager& c) { return c.AddCurrencyForRewardedVideo(); }, 15, true},
        {"spending below zero stops at zero", 10, [](ScoreManager& c) { return c.AddCurrentCurrency(-60); },
         0, false},
        {"huge negative addition", 5, [](ScoreManager& c) { return c.AddCurrentCurrency(-2147483647 - 1); },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a line logged by an earlier one cannot count for this
        // one.
        logLines.clear();
        store.writeInt(ScoreManager::KEY_CURRENTCURRENCY, c.stored);
        EXPECT_EQ(c.move(coins), c.expected);
        EXPECT_EQ(store.readInt(ScoreManager::KEY_CURRENTCURRENCY), c.expected);
        EXPECT_EQ(coins.GetCurrentCurrency(), c.expected);
        EXPECT_EQ(Logged("coins: the stored balance"), c.logsOutOfRange);
    }

    // A bad stored balance reads as its bound, and is said once, not on every read.
    store.writeInt(ScoreManager::KEY_CURRENTCURRENCY, -40);
    logLines.clear();
    EXPECT_EQ(coins.GetCurrentCurrency(), 0);
    EXPECT_EQ(coins.GetCurrentCurrency(), 0);
    EXPECT_FALSE(coins.HasCurrencyForHint());
    // Three reads give one line. The cases above log anew for each bad balance, so having spoken
    // once does not silence the next one.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("-40"), std::string::npos) << logLines[0];
    // The setter is bounded as well: two thousand million fits in an int32 but must be stored as
    // the ceiling.
    coins.SetCurrentCurrency(2000000000);
    EXPECT_EQ(store.readInt(ScoreManager::KEY_CURRENTCURRENCY), ceiling);
}

class CounterTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        GameObject& object = scene.CreateObject("CoinsText");
        label = &object.AddComponent<UILabel>("0");
        counter = &object.AddComponent<CounterScript>();
        scene.Awake();
        // One frame runs before a test starts its animation, so each begins on a scene that has
        // already been stepped.
        scene.Step(1.0f / 60.0f);
    }
    Scene scene;
    UILabel* label = nullptr;
    CounterScript* counter = nullptr;
};

TEST_F(CounterTest, ValueListsFollowDurationAndRate) {
    struct Case {
        int32_t from, to;
        float duration;
        size_t count;
    };
    // The list length is duration times rate with the fraction dropped: 1.2 x 22 = 26.4 gives 26,
    // 0.8 x 22 = 17.6 gives 17, 0.05 x 22 = 1.1 gives 1 and 0.04 x 22 = 0.88 gives none. The label
    // shows the start value at once even when the list is empty.
    for (const Case& c : {Case{100, 115, 1.2f, 26}, Case{10, 16, 0.8f, 17}, Case{5, 9, 0.04f, 0}, Case{0, 10, 0.05f, 1}}) {
        counter->StartCounterAnimation(c.from, c.to, c.duration, 22);
        EXPECT_EQ(counter->animationValues.size(), c.count) << c.duration;
        EXPECT_EQ(label->text, std::to_string(c.from));
        if (c.count > 0) {
            EXPECT_EQ(counter->animationValues.front(), c.from);
        }
        // A list of one holds just the start value, so the end value can be expected only from two
        // entries on.
        if (c.count > 1) {
            EXPECT_EQ(counter->animationValues.back(), c.to);
        }
    }
    counter->StartCounterAnimation(100, 115, 1.2f, 22);
    // Spread evenly over indices 0 to 25, entry 13 lies at 100 + 15 x 13 / 25 = 107.8; the
    // fraction is dropped, not rounded.
    EXPECT_EQ(counter->animationValues[13], 107);
}

TEST_F(CounterTest, StepsAtMostOncePerFrameAndEndsOnTheEndValue) {
    counter->StartCounterAnimation(100, 115, 1.2f, 22);
    std::vector<std::string> shown;
    // 200 frames are about 3.3 seconds, well over the 1.2 needed. The bound makes a counter that
    // does not stop fail the test instead of hanging it.
    for (int frame = 0; frame < 200 && counter->isCounting; ++frame) {
        scene.Step(1.0f / 60.0f);
        if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    }
    EXPECT_FALSE(counter->isCounting);
    EXPECT_EQ(label->text, "115");
    // From 100 to 115 there are 16 whole values. Asking for ten allows some to be skipped but not
    // a jump to the end.
    EXPECT_GE(shown.size(), 10u);

    // A duration below one step writes the end value at the first step.
    counter->StartCounterAnimation(5, 9, 0.01f, 22);
    // 0.01 x 22 gives an empty list, so the 9 cannot come from a listed value.
    scene.Step(0.03f);
    EXPECT_EQ(label->text, "9");
}

class BackgroundsTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        provider = &scene.CreateObject("controller").AddComponent<AssetProvider>();
        for (const char* key : {"calm0", "calm1", "calm2"}) {
            auto picture = std::make_shared<Picture>();
            picture->key = key;
            provider->Backgrounds.push_back(picture);
        }
    }
    Scene scene;
    AssetProvider* provider = nullptr;
};

TEST_F(BackgroundsTest, RotatesEveryFiveLevelsAndWraps) {
    provider->Setup();
    EXPECT_TRUE(store.contains("backgroundcounter"));
    // An index of -1 asks for the picture the stored counter points at.
    EXPECT_EQ(provider->BackgroundImage(-1)->key, "calm0");
    std::vector<std::string> shown;
    for (int32_t next = 2; next <= 20; ++next) {
        provider->ALevelWasCompleted(next);
        shown.push_back(provider->BackgroundImage(-1)->key);
    }
    // Levels 2-4 picture 0, 5-9 picture 1, 10-14 picture 2, 15-19 picture 0, 20 picture 1.
    EXPECT_EQ(shown[2], "calm0");
    // Entry i belongs to level i + 2, so entry 3 is level 5, the first switch.
    EXPECT_EQ(shown[3], "calm1");
    EXPECT_EQ(shown[8], "calm2");
    EXPECT_EQ(shown[13], "calm0");
    EXPECT_EQ(shown[18], "calm1");
    // Four switches, at 5, 10, 15 and 20, take the counter through 1, 2, 0 and 1.
    EXPECT_EQ(store.readInt("backgroundcounter"), 1);
}

// The background a level's end announces is the one the next level switches to, and telling it
// writes nothing.
TEST_F(BackgroundsTest, TellsTheNextLevelsBackgroundWithoutSwitching) {
    provider->Setup();
    for (int32_t next = 2; next <= 20; ++next) {
        SCOPED_TRACE(next);
        const std::string before = provider->BackgroundImage(-1)->key;
        const int32_t counter = store.readInt("backgroundcounter");
        // Has to be asked before the level is completed, because completing it moves the counter.
        const PicturePtr announced = provider->BackgroundAfterLevel(next);
        EXPECT_EQ(store.readInt("backgroundcounter"), counter);
        EXPECT_EQ(provider->BackgroundImage(-1)->key, before);
        provider->ALevelWasCompleted(next);
        const std::string after = provider->BackgroundImage(-1)->key;
        if (next % 5 == 0) {
            // Fatal, since the next line dereferences the picture.
            ASSERT_TRUE(announced);
            EXPECT_EQ(announced->key, after);
        } else {
            EXPECT_FALSE(announced) << announced->key;
            EXPECT_EQ(after, before);
        }
    }
    // Without the counter stored nothing switches, so nothing is announced.
    store.remove("backgroundcounter");
    EXPECT_FALSE(provider->BackgroundAfterLevel(10));
}

TEST_F(BackgroundsTest, SurvivesARestartAndFallsBackToTheFirstPicture) {
    store.writeInt("backgroundcounter", 2);
    provider->Setup();
    EXPECT_EQ(provider->BackgroundImage(-1)->key, "calm2");
    provider->ALevelWasCompleted(5);
    // The counter goes from 2 past the last of three pictures and wraps to 0.
    EXPECT_EQ(store.readInt("backgroundcounter"), 0);
    EXPECT_EQ(provider->BackgroundImage(7)->key, "calm0");
    provider->Backgrounds[1] = nullptr;
    // An empty slot gives the first picture, as does the index 7 above, which lies past the end.
    EXPECT_EQ(provider->BackgroundImage(1)->key, "calm0");

    store.remove("backgroundcounter");
    provider->IncrementBackgroundCounter();
    EXPECT_FALSE(store.contains("backgroundcounter")) << "no increment before the key exists";
}

TEST_F(BackgroundsTest, RussianEditionPictures) {
    // Three different pictures, so a getter that returns the wrong field is noticed.
    provider->Logo_RUSSIAN = provider->Backgrounds[0];
    provider->Logo_Middle_RUSSIAN = provider->Backgrounds[1];
    provider->CompletedBanner_RUSSIAN = provider->Backgrounds[2];
    EXPECT_EQ(provider->GetNameLogoSprite(), provider->Logo_RUSSIAN);
    EXPECT_EQ(provider->GetNameLogoMiddleSprite(), provider->Logo_Middle_RUSSIAN);
    EXPECT_EQ(provider->BannerCompletedSprite(), provider->CompletedBanner_RUSSIAN);
}

}  // namespace
}  // namespace wordfill
