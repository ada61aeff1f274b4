// The rating prompt, the remote settings and the hidden diagnostic label through the real game.
#include <gtest/gtest.h>

#include "engine/UILabel.h"
#include "scenario/MenuScenarioFixture.h"
#include "services/InGameRatingPrompt.h"
#include "support/FakeServices.h"

namespace wordfill::testing {
namespace {

// Runs the real game with a remote settings service held in memory. Its values reach the game when
// a test calls Deliver(), so each test decides what a start sees before and after an update. The
// service belongs to the fixture and outlives every restart, so its values stay until a test
// changes them.
class RatingTest : public MenuScenarioFixture {
  protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which starts the first session and would otherwise
        // do so without this service.
        customizeSession = [this](GameSessionOptions& options) { options.remoteSettingsService = &remote; };
        MenuScenarioFixture::SetUp();
    }
    void TearDown() override {
        // The session holds a pointer to the service, so it ends first. RateMode is static and
        // would carry a mode into the next test if it weren't put back to "00".
        session.reset();
        gamecontroller::RateMode = "00";
        MenuScenarioFixture::TearDown();
    }
    void TapTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) Tap(name);
    }

    MemoryRemoteSettings remote;
};

TEST_F(RatingTest, NextAfterLevelTwentyShowsThePromptOnAndroidOnly) {
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::IOS}) {
        SCOPED_TRACE(platform == PlatformKind::Android ? "android" : "ios");
        session.reset();
        store.ResetTo({});
        // Set before Restart, so that the new session is built for this platform.
        device.platform = platform;
        remote.texts = {{"RateMode", "11"}};
        Restart();
        remote.Deliver();
        EXPECT_EQ(store.readText("RateMode"), "11");
        StartAtLevel(20);
        CompleteLevel();
        ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
        const std::string clip = game().StartNextButtonClip->name;
        // The start sound may have been heard on the way here, so the test compares with this
        // count and not with zero.
        const size_t startSounds = session->audio().PlaysOf(clip).size();
        session->TapUI(*game().GameOverNextButton);
        EXPECT_EQ(store.readInt("DidShowRate"), 1);
        // The mark must already be flushed, so that killing the app while the prompt is open can't
        // bring it back.
        EXPECT_FALSE(store.HasUnflushedWrites());
        const bool android = platform == PlatformKind::Android;
        GameObject* dialog = Named("RatePrompt");
        EXPECT_EQ(dialog != nullptr, android);
        // The prompt takes the start sound's place, also where it shows nothing.
        EXPECT_EQ(session->audio().PlaysOf(clip).size(), startSounds);
        if (android) {
            EXPECT_EQ(Named("RatePromptTitle")->GetComponent<UILabel>()->text, "Вам нравится игра?");
            Tap("RatePromptLaterButton");
            EXPECT_EQ(Named("RatePrompt"), nullptr);
        }
        WaitForTilesIn();
        EXPECT_EQ(game().currentLevel->Number, 21);
        // Level 30, in a later run, asks nothing more: the prompt comes once per installation.
        store.writeInt("level_completed", 1);
        Restart();
        // The same mode "11" is delivered again and level 30 is completed in the same way, so the
        // stored DidShowRate is what keeps the prompt away.
        remote.Deliver();
        StartAtLevel(30);
        CompleteLevel();
        ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
        session->TapUI(*game().GameOverNextButton);
        EXPECT_EQ(Named("RatePrompt"), nullptr);
        // The count was taken in the earlier run, but this run reached the button by the same
        // steps. One more therefore means that Next played the start sound itself.
        EXPECT_EQ(session->audio().PlaysOf(clip).size(), startSounds + 1);
    }
}

TEST_F(RatingTest, RemoteModesAreStoredAndAnEmptyOneChangesNothing) {
    EXPECT_EQ(store.readText("RateMode"), "00") << "written at the first start";
    EXPECT_EQ(gamecontroller::RateMode, "00");
    // One session has started so far, so one handler is registered.
    EXPECT_EQ(remote.handlersSet, 1);
    remote.texts = {{"RateMode", "31"}};
    remote.Deliver();
    EXPECT_EQ(gamecontroller::RateMode, "31");
    EXPECT_EQ(store.readText("RateMode"), "31");
    EXPECT_FALSE(store.HasUnflushedWrites());
    remote.texts = {{"RateMode", ""}};
    remote.Deliver();
    EXPECT_EQ(gamecontroller::RateMode, "31");
    // The stored mode carries over to the next start, before any update comes.
    remote.texts.clear();
    // No Deliver() follows, so the mode can't come from the service.
    Restart();
    EXPECT_EQ(gamecontroller::RateMode, "31");
    // An empty stored mode reads as "00" and stays empty in the store until the next write.
    store.writeText("RateMode", "");
    Restart();
    // The static still held "31" before this restart, so "00" shows that an empty stored text
    // replaces the old mode and doesn't just leave it.
    EXPECT_EQ(gamecontroller::RateMode, "00");
    EXPECT_EQ(store.readText("RateMode"), "");
}

// An absent value and zero are different things here: a build without a code must stay locked even
// when the remote value is 0, which the last case checks.
struct CheatCase {
    const char* name;
    std::optional<int32_t> code;  // the build's code
    std::optional<int32_t> cheatOn;  // the remote value, none: not sent
    bool unlocks;
};

TEST_F(RatingTest, TheHiddenLabelShowsOnTheHundredAndFirstTapOnlyWithTheRightCode) {
    const CheatCase cases[] = {
        {"RightCode", 417, 417, true},
        {"WrongCode", 417, 418, false},
        {"CheatOnMissing", 417, std::nullopt, false},
        {"NoCodeInTheBuild", std::nullopt, 417, false},
        {"NoCodeAndZero", std::nullopt, 0, false},
    };
    for (const CheatCase& c : cases) {
        SCOPED_TRACE(c.name);
        session.reset();
        store.ResetTo({});
        // The service is shared by all the rounds, so a value from the round before would spoil
        // the case where none is sent.
        remote.integers.clear();
        if (c.cheatOn) remote.integers["CheatOn"] = *c.cheatOn;
        Restart();
        // The code belongs to the game object, which Restart has just replaced, and it must be in
        // place before Deliver() brings the value it is compared with.
        game().cheatUnlockCode = c.code;
        remote.Deliver();
        InGame();
        EXPECT_EQ(game().cheatOnInRemSettings, c.unlocks);
        logLines.clear();
        // The label appears at tap 101, so 100 taps must leave it hidden. The taps are counted in
        // every case, also when the code is wrong, and the counter ends at 101.
        TapTimes("CheatTapArea", 100);
        EXPECT_FALSE(game().CheatLabel->IsActiveInHierarchy());
        Tap("CheatTapArea");
        EXPECT_EQ(game().CheatLabel->IsActiveInHierarchy(), c.unlocks);
        EXPECT_EQ(game().cheatLabelCounter, 101);
        EXPECT_EQ(Logged("yes cheatlabel activated"), c.unlocks);
        EXPECT_FALSE(Logged("417")) << "the code is never logged";
        if (c.unlocks) {
            const std::string text = game().CheatLabel->GetComponent<UILabel>()->text;
            EXPECT_EQ(text, game().currentLevel->ToString() + " " + game().cheatLabelDeviceTypeIndicator);
        }
    }
}

}  // namespace
}  // namespace wordfill::testing
