// The rating schedule and the prompt: every mode on both platforms around levels 20 and 30.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/gamecontroller.h"
#include "services/AdManager.h"
#include "support/FakeServices.h"
#include "support/PlatformFixture.h"

namespace wordfill::testing {
namespace {

// Adds a recording rating prompt to the store and device of the base fixture, so a test can
// compare what was scheduled (RateInfo and the store) with what was really asked (prompt.shown).
class RateSchedule : public PlatformFixture {
  protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The base SetUp installs just the store and the device, so this install must follow it;
        // in the other order the prompt would be dropped again.
        Install();
    }
    void TearDown() override {
        // RateMode is static and outlives the fixture. "00" schedules nothing, so a later test in
        // the same process does not inherit the last mode set here.
        gamecontroller::RateMode = "00";
        PlatformFixture::TearDown();
    }
    void Install() { Platform::Install({&store, &device, nullptr, nullptr, nullptr, nullptr, nullptr, &prompt}); }

    RecordingRatingPrompt prompt;
};

// The levels after which the prompt is due for a mode on each platform (empty: never).
struct ModeRow {
    const char* mode;
    std::vector<int32_t> android;
    std::vector<int32_t> other;
};

// In these rows a first digit of 1 counts on both platforms, 3 on Android alone and 2 away from
// it. A second digit of 1 or 2 gives levels 20 and 30, and 0 or 4 gives 30 alone. Modes of one,
// three or no characters schedule nothing.
TEST_F(RateSchedule, EveryModeOnBothPlatformsAtTheLevelsAroundTwentyAndThirty) {
    const std::vector<ModeRow> rows = {
        {"00", {}, {}},         {"11", {20, 30}, {20, 30}}, {"12", {20, 30}, {20, 30}}, {"10", {30}, {30}},
        {"14", {30}, {30}},     {"31", {20, 30}, {}},       {"32", {20, 30}, {}},       {"30", {30}, {}},
        {"34", {30}, {}},       {"21", {}, {20, 30}},       {"22", {}, {20, 30}},       {"1", {}, {}},
        {"111", {}, {}},        {"", {}, {}},
    };
    const int32_t levels[] = {19, 20, 21, 29, 30, 31};
    for (const ModeRow& row : rows) {
        for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::IOS}) {
            for (const int32_t level : levels) {
                SCOPED_TRACE(std::string("mode \"") + row.mode + "\" " +
                             (platform == PlatformKind::Android ? "android" : "ios") + " level " +
                             std::to_string(level));
                // A due level leaves "DidShowRate" in the store, which would silence every later
                // combination, so each one starts with an empty store.
                store = MemoryPreferenceStore();
                device.info.platform = platform;
                prompt.shown.clear();
                gamecontroller::RateMode = row.mode;
                AdManager manager;
                gamecontroller game;
                const auto& due = platform == PlatformKind::Android ? row.android : row.other;
                const bool expected = std::find(due.begin(), due.end(), level) != due.end();
                const RateInfo info = manager.GetRateInfo(level);
                EXPECT_EQ(info.ShowRate, expected);
                EXPECT_EQ(store.contains("DidShowRate"), expected);
                if (expected) {
                    EXPECT_EQ(store.readInt("DidShowRate"), 1);
                }
                // Scheduling and showing are separate: mode "21" at level 20 on iOS reports
                // ShowRate, yet ShowRateForced leaves prompt.shown empty there.
                if (info.ShowRate) game.ShowRateForced();
                EXPECT_EQ(prompt.shown.size(), expected && platform == PlatformKind::Android ? 1u : 0u);
                // Once scheduled, never again: not at the next milestone either.
                if (expected) {
                    EXPECT_FALSE(manager.GetRateInfo(20).ShowRate);
                    EXPECT_FALSE(manager.GetRateInfo(30).ShowRate);
                }
            }
        }
    }
}

TEST_F(RateSchedule, ThePromptAsksInTheGamesLanguage) {
    device.info.platform = PlatformKind::Android;
    LocalizationHelper::Instance().Setup();
    gamecontroller game;
    game.ShowRateForced();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].title, "Вам нравится игра?");
    EXPECT_FALSE(prompt.shown[0].message.empty());
    EXPECT_FALSE(prompt.shown[0].rateButton.empty());
    EXPECT_FALSE(prompt.shown[0].laterButton.empty());
    device.info.platform = PlatformKind::IOS;
    game.ShowRateForced();
    EXPECT_EQ(prompt.shown.size(), 1u) << "no prompt away from Android";
}

TEST_F(RateSchedule, TheBoxIsSetUpWithThisBuildsStorePageOrNone) {
    gamecontroller game;
    // A marker that differs from the expected empty address, so the check below proves that
    // SetupRateBox really passed one on.
    prompt.address = "unset";
    game.SetupRateBox();
    // This build has no store ids, so the box gets no address and rate opens nothing.
    EXPECT_EQ(prompt.address, "");
    EXPECT_TRUE(prompt.prefersInAppReview);
}

}  // namespace
}  // namespace wordfill::testing
