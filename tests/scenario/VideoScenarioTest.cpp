// The rewarded video through the real game: the buttons, the reward and its flying amount, the
// statistics counted at the press, and the desktop stand-in of the ad service.
#include <gtest/gtest.h>

#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "scenario/MenuScenarioFixture.h"
#include "services/AdManager.h"
#include "services/SimulatedAdService.h"
#include "support/FakeServices.h"
#include "support/ScriptedAdService.h"

namespace wordfill::testing {
namespace {

// Runs the game with two doubles plugged in: an ad service whose readiness and outcome the test
// scripts, and an analytics service that records its events. The session is given pointers to both
// members, so it has to be gone before they are.
class VideoTest : public MenuScenarioFixture {
  protected:
    void SetUp() override {
        // Set before the base SetUp runs, so that a session built there or by a later Restart gets
        // the doubles. The hook passes the addresses of the members, not copies.
        customizeSession = [this](GameSessionOptions& options) {
            options.adService = &ads;
            options.analyticsService = &events;
        };
        MenuScenarioFixture::SetUp();
    }
    void TearDown() override {
        // The session belongs to the base class, while ads and events are destroyed earlier, as
        // members of the derived class. Dropping it here keeps it from holding addresses of
        // objects that are gone.
        session.reset();
        MenuScenarioFixture::TearDown();
    }

    // A poll of the ad manager has passed (it asks every 2 s).
    void LetPollRun() { session->StepSeconds(2.1); }
    // The object must carry a UILabel, because the component is used without a null check.
    std::string LabelText(GameObject* object) { return object->GetComponent<UILabel>()->text; }
    std::string CoinsShown() { return LabelText(game().CoinsText); }
    // Counts from the start of the recording, so a test compares it with an earlier reading.
    size_t CoinSounds() { return session->audio().PlaysOf("CoinsCollected").size(); }
    bool Interactable(GameObject* object) { return object->GetComponent<UIButton>()->interactable; }

    ScriptedAdService ads;
    RecordingAnalyticsService events;
};

// One row of the table: how to get to a screen, what to press there, and what must have changed
// afterwards.
struct VideoCase {
    const char* name;
    // A pointer to a member function, so that each row can name the fixture method that brings the
    // game to its screen.
    void (VideoTest::*reach)();
    const char* press;          // the button pressed
    bool ready;                 // a video is ready
    // Reported only in rows where a showing starts. In the other two rows the value is not used.
    ShowResult result;          // how the showing ends
    bool showing;               // a showing starts
    int32_t coins;              // coins added
    bool flyingAmount;          // the shop's "+15" shows
    size_t refusals;            // cannot-do sounds
    // An empty string also demands that the video statistic was not written to the store.
    const char* watchEvent;     // the analytics event of the press, or ""
};

// Every row goes the same way: fresh session, reach the screen, take baselines, press, end the
// showing, then compare coins, store, sounds, events and labels. Payment hangs on the outcome, but
// the event and the statistic hang on the press: the skipped row adds 0 coins and still counts one
// watch.
TEST_F(VideoTest, EachWayAVideoEnds) {
    const VideoCase cases[] = {
        {"FinishedWithTheShopOpen", &VideoTest::InShopInGame, "ShopVideoOverlayButtonAndroid", true,
         ShowResult::Finished, true, 15, true, 0, "RewardedVideoWatch=RewardedVideoWatch:shop"},
        {"FinishedWithNoMenu", &VideoTest::InGame, "VideoIcon", true, ShowResult::Finished, true, 15, false, 0,
         "RewardedVideoWatch=RewardedVideoWatch:game"},
        {"Skipped", &VideoTest::InShopInGame, "ShopVideoOverlayButtonAndroid", true, ShowResult::Skipped, true, 0,
         false, 0, "RewardedVideoWatch=RewardedVideoWatch:shop"},
        {"Failed", &VideoTest::InGame, "VideoIcon", true, ShowResult::Failed, true, 0, false, 0,
         "RewardedVideoWatch=RewardedVideoWatch:game"},
        {"NotReady", &VideoTest::InGame, "VideoIcon", false, ShowResult::Failed, false, 0, false, 1, ""},
        {"UnderTheLevelCompletedMenu", &VideoTest::AtLevelCompleted, "VideoIcon", true, ShowResult::Finished, false,
         0, false, 0, ""},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The old session goes first, because the store and the ad service it uses are reset in
        // the lines below.
        session.reset();
        store.ResetTo({});
        // Assigning into the member keeps its address, so the pointer handed over in SetUp stays
        // valid for the next session.
        ads = ScriptedAdService();
        events.events.clear();
        // Set before Restart, so that the new session meets this readiness from its first question
        // on.
        ads.ready = c.ready;
        Restart();
        (this->*c.reach)();
        // A failed ASSERT inside a helper leaves only that helper. Without this check the row
        // would go on from a screen it did not reach.
        if (HasFatalFailure()) return;
        // The baselines are read after the screen is reached, so that nothing earned or played on
        // the way there counts towards the press.
        const int32_t before = Coins();
        const size_t refusals = Refusals();
        const size_t coinSounds = CoinSounds();
        const std::string shownBefore = CoinsShown();
        // Cleared a second time to drop what the start and the way to the screen recorded. The
        // whole list can then be compared with the single event of the press.
        events.events.clear();
        Tap(c.press);
        EXPECT_EQ(ads.shownPlacements.size(), c.showing ? 1u : 0u);
        if (c.showing) {
            EXPECT_EQ(ads.shownPlacements.front(), "rewardedVideo");
            EXPECT_EQ(Coins(), before) << "nothing is paid before the showing ends";
            // The showing lasts until the test ends it here, which is why the unpaid balance could
            // be checked just before.
            ASSERT_TRUE(ads.End(c.result));
        }
        // A finished showing gives before + 15. Skipped, failed and refused rows must land exactly
        // on before.
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_EQ(store.readInt("key_curent_currency"), before + c.coins);
        EXPECT_FALSE(store.HasUnflushedWrites()) << "the reward is stored at once";
        EXPECT_EQ(Refusals(), refusals + c.refusals);
        // One sound for the whole reward, not one for each coin.
        EXPECT_EQ(CoinSounds(), coinSounds + (c.coins > 0 ? 1u : 0u));
        if (*c.watchEvent) {
            EXPECT_EQ(events.events, std::vector<std::string>{c.watchEvent});
            EXPECT_EQ(store.readInt("stat_video_12"), 1) << "counted at the press, whatever the outcome";
        } else {
            EXPECT_TRUE(events.events.empty());
            EXPECT_FALSE(store.contains("stat_video_12"));
        }
        GameObject* amount = game().CoinsForVideoTextAndroid;
        EXPECT_EQ(amount->IsActiveInHierarchy(), c.flyingAmount);
        EXPECT_FALSE(game().CoinsForVideoText->IsActiveInHierarchy()) << "the other platform's label stays hidden";
        if (c.flyingAmount) {
            EXPECT_EQ(LabelText(amount), "+15");
            const Color source = game().CoinsRewardsAmountText->GetComponent<UILabel>()->color;
            const Color shown = amount->GetComponent<UILabel>()->color;
            // Red, green and blue must match the reward text of the level menu. Alpha is left out
            // of the comparison.
            EXPECT_EQ(shown.r, source.r);
            EXPECT_EQ(shown.g, source.g);
            EXPECT_EQ(shown.b, source.b);
        }
        // The top bar's figure waits 0.2 s before counting, then reaches the new balance.
        session->StepSeconds(0.15);
        // 0.15 s after the reward is still inside the 0.2 s wait, so the old figure has to stand
        // although the balance has already changed.
        EXPECT_EQ(CoinsShown(), shownBefore);
        session->StepSeconds(0.75);
        // 0.15 + 0.75 = 0.90 s, just short of the 0.96 s the amount stays up.
        EXPECT_EQ(amount->IsActiveInHierarchy(), c.flyingAmount) << "shown for 0.96 s";
        session->StepSeconds(1.5);
        // By now 0.90 + 1.5 = 2.40 s have passed, so the counting is over and the amount is gone.
        EXPECT_EQ(CoinsShown(), std::to_string(before + c.coins));
        EXPECT_FALSE(amount->IsActiveInHierarchy());
    }
}

// Starts without a video, so that the flip to ready happens while the shop is open and has to come
// from a poll, not from the setup of the screen.
TEST_F(VideoTest, AReadinessFlipChangesTheIconAndTheButtonsOnce) {
    ads.ready = false;
    Restart();
    InShopInGame();
    GameObject* icon = game().VideoIcon;
    EXPECT_EQ(icon->GetComponent<UIImage>()->picture, game().HaveNoVideoSprite);
    for (GameObject* button : {game().ShopVideoButton, game().ShopVideoButtonAndroid, game().ShopVideoOverlayButton,
                               game().ShopVideoOverlayButtonAndroid}) {
        EXPECT_FALSE(Interactable(button)) << button->name;
    }
    ads.ready = true;
    // 2.1 s is a little longer than the 2 s between polls, so at least one poll sees the new
    // readiness.
    LetPollRun();
    EXPECT_EQ(icon->GetComponent<UIImage>()->picture, game().HaveVideoSprite);
    // Pictures are checked on the two plain buttons only, while interactability is checked on the
    // overlays as well.
    for (GameObject* button : {game().ShopVideoButton, game().ShopVideoButtonAndroid}) {
        EXPECT_EQ(button->GetComponent<UIImage>()->picture, game().VideoButtonEnabledSprite) << button->name;
    }
    for (GameObject* button : {game().ShopVideoButton, game().ShopVideoButtonAndroid, game().ShopVideoOverlayButton,
                               game().ShopVideoOverlayButtonAndroid}) {
        EXPECT_TRUE(Interactable(button)) << button->name;
    }
    // Later polls with the same readiness touch nothing.
    icon->GetComponent<UIImage>()->picture = nullptr;
    // Two wrong values are planted, the missing icon picture and this flag. A poll that refreshed
    // without a change of readiness would overwrite them and give itself away.
    game().ShopVideoOverlayButton->GetComponent<UIButton>()->interactable = false;
    LetPollRun();
    LetPollRun();
    EXPECT_EQ(icon->GetComponent<UIImage>()->picture, nullptr);
    EXPECT_FALSE(Interactable(game().ShopVideoOverlayButton));
    // And back.
    ads.ready = false;
    LetPollRun();
    EXPECT_EQ(icon->GetComponent<UIImage>()->picture, game().HaveNoVideoSprite);
    EXPECT_EQ(game().ShopVideoButtonAndroid->GetComponent<UIImage>()->picture, game().VideoButtonDisabledSprite);
    EXPECT_FALSE(Interactable(game().ShopVideoOverlayButtonAndroid));
}

TEST_F(VideoTest, TheHandlersAreSubscribedOnceAndTheServiceIsAskedForTheRewardedPlacement) {
    StartPlaying();
    EXPECT_EQ(game().AdManager->OnAddReadyChanged.Count(), 1u);
    EXPECT_EQ(game().AdManager->OnRewardedVideoCompleted.Count(), 1u);
    EXPECT_EQ(ads.initialisedWith.size(), 1u);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(ads.askedPlacements.empty());
    for (const auto& placement : ads.askedPlacements) EXPECT_EQ(placement, "rewardedVideo");
}

// The desktop stand-in itself: the scene's own ad service, no fake.
class DesktopVideoTest : public MenuScenarioFixture {
  protected:
    // The scene must contain the service, since the result of the search is dereferenced directly.
    SimulatedAdService& Stand() { return *session->scene().FindComponent<SimulatedAdService>(); }
};

TEST_F(DesktopVideoTest, ReadyAfterTwoSecondsShowsFiveSecondsPausesThePlayAndReportsOnce) {
    StartPlaying();
    SimulatedAdService& stand = Stand();
    ASSERT_TRUE(stand.IsReady("rewardedVideo"));
    std::vector<ShowResult> results;
    stand.Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    ASSERT_TRUE(stand.IsShowing());
    EXPECT_TRUE(session->scene().IsPaused());
    EXPECT_TRUE(Named("AdOverlay") != nullptr);
    EXPECT_EQ(Named("AdSkipButton"), nullptr) << "no skipping in the first 2 s";
    // A second request during the showing is ignored and does not report.
    stand.Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    // The lamp counter serves as a probe of play time: if it has not moved after 2.2 s of
    // stepping, the play was paused.
    const float lamp = game().lampFlickerCounter;
    session->StepSeconds(1.0);
    // The app sent away and back while the video shows stays paused until the video ends.
    session->Pause(true);
    session->Pause(false);
    session->StepSeconds(1.2);
    // 1.0 + 1.2 = 2.2 s into the showing: the return of the app has not lifted the pause, and the
    // 2 s before skipping are over.
    EXPECT_TRUE(session->scene().IsPaused());
    EXPECT_EQ(game().lampFlickerCounter, lamp) << "play stands still while the video shows";
    ASSERT_NE(Named("AdSkipButton"), nullptr);
    session->StepSeconds(3.0);
    // 2.2 + 3.0 = 5.2 s, past the five seconds of the showing.
    EXPECT_FALSE(stand.IsShowing());
    EXPECT_FALSE(session->scene().IsPaused());
    // A single entry proves both that the first request reported once and that the ignored second
    // one stayed silent.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(Named("AdOverlay"), nullptr);
    // Not ready again until 2 s after the showing; a show now fails at once.
    EXPECT_FALSE(stand.IsReady("rewardedVideo"));
    stand.Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    // No step lies between Show and this check, so the callback must run inside the call. The
    // outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Finished, ShowResult::Failed}));
    session->StepSeconds(2.1);
    EXPECT_TRUE(stand.IsReady("rewardedVideo"));
}

TEST_F(DesktopVideoTest, SkippingAfterTwoSecondsPaysNothing) {
    InShopInGame();
    const int32_t coins = Coins();
    Tap("ShopVideoOverlayButtonAndroid");
    ASSERT_TRUE(Stand().IsShowing());
    session->StepSeconds(2.1);
    Tap("AdSkipButton");
    session->StepSeconds(0.5);
    EXPECT_FALSE(Stand().IsShowing());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(game().menuState, MenuState::ShopMenu);
    // Watched to the end the next time.
    session->StepSeconds(2.0);
    Tap("ShopVideoOverlayButtonAndroid");
    session->StepSeconds(5.1);
    EXPECT_EQ(Coins(), coins + 15);
}

TEST_F(DesktopVideoTest, NoVideoIsReadyInTheFirstTwoSeconds) {
    session->StepSeconds(1.9);
    EXPECT_FALSE(Stand().IsReady("rewardedVideo"));
    std::vector<ShowResult> results;
    Stand().Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(session->scene().IsPaused());
    // 1.9 + 0.2 = 2.1 s, so the two readings lie on either side of the two-second limit.
    session->StepSeconds(0.2);
    EXPECT_TRUE(Stand().IsReady("rewardedVideo"));
}

}  // namespace
}  // namespace wordfill::testing
