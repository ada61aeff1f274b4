// The analytics reports: event names, duration classes, milestones and the per-range counters.
#include <gtest/gtest.h>

#include "services/AnalyticsManager.h"
#include "support/FakeServices.h"
#include "support/PlatformFixture.h"

namespace wordfill::testing {
namespace {

// Connects an AnalyticsManager to a recording service, so each report ends up as a text of the
// form event=parameter:value in sink.events. The hint and video counters live in the store of the
// base fixture, which the tests fill beforehand or read back. sink is declared before manager, so
// the service outlives the manager that points to it.
class Analytics : public PlatformFixture {
  protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        manager.service = &sink;
    }
    RecordingAnalyticsService sink;
    AnalyticsManager manager;
};

TEST_F(Analytics, EveryMemberSendsItsNameAndTheRestAreUnknown) {
    // The listed numbers cover named members, the gaps between them and both outer sides (-1 and
    // 43). The uneven capitals, as in "Startedmusic" beside "StoppedMusic", are part of the names
    // that are sent, so tidying them would change the reports.
    const std::pair<int32_t, const char*> table[] = {
        {0, "LevelCompleted"}, {1, "unknown"},        {5, "unknown"},        {6, "unknown"},
        {10, "unknown"},       {11, "unknown"},       {15, "unknown"},       {16, "NrHintsUsed"},
        {17, "RewOrvexAd"},    {18, "NrRewOrvexAds"}, {19, "RewGoogleAd"},   {20, "NrRewGoogleAds"},
        {21, "unknown"},       {25, "HintUsed"},      {26, "StoppedMusic"},  {27, "Startedmusic"},
        {28, "Stoppedsound"},  {29, "Startedsound"},  {30, "Changedskin"},   {31, "Played5"},
        {32, "Played10"},      {33, "Played25"},      {34, "Played50"},      {35, "Played100"},
        {36, "Played250"},     {37, "Played500"},     {38, "Played750"},     {39, "Played1000"},
        {40, "Played2000"},    {41, "Played5000"},    {42, "Played10000"},   {43, "unknown"},
        {-1, "unknown"},
    };
    for (const auto& [value, name] : table) {
        EXPECT_EQ(AnalyticsManager::EventName(static_cast<AnalyticsEventType>(value)), name) << value;
    }
    // The number the service answers with has no effect on what is sent; it only shows up in the
    // log line checked below.
    sink.answer = 3;
    manager.ReportEvent(AnalyticsEventType::LevelCompleted, 7);
    EXPECT_EQ(sink.events, std::vector<std::string>{"LevelCompleted=LevelCompleted:7"});
    EXPECT_TRUE(Logged("SEND ANALYTICS LevelCompleted7"));
    EXPECT_TRUE(Logged("analytics result 3"));
    manager.ReportEventWithEventName("", 1);
    EXPECT_EQ(sink.events.size(), 1u) << "an empty name sends nothing";
}

TEST_F(Analytics, TheLevelReportCarriesTheDurationClassAndTheMilestones) {
    struct Row {
        int32_t level;
        int64_t seconds;
        std::vector<std::string> events;
    };
    // Only three counters are filled. The others read as 0, which is why the row for level 30
    // expects video_13_30 with 0 but hints_13_30 with 1.
    store.writeInt("stat_hints_12", 4);
    store.writeInt("stat_video_12", 2);
    store.writeInt("stat_hints_30", 1);
    // The level picks the event name and the seconds pick the class from 1 to 9. Level 11 still
    // reports dur0-12, but level 12 already reports dur13-20 and level 20 dur20-40. 29 s gives
    // class 1, 30 s class 2, 89 s class 3 and 600 s class 9. Exactly -1 seconds leaves the
    // duration event out, while -5 counts as class 1. Levels 12, 30, 60, 90 and 120 add their
    // milestones, with the coins first at 12 and last at the others.
    const std::vector<Row> rows = {
        {7, 45, {"dur0-12=dur0-12:2"}},
        {11, 29, {"dur0-12=dur0-12:1"}},
        {12, -1, {"total_coins_12=total_coins_12:250", "hints_1_12=hints_1_12:4", "video_1_12=video_1_12:2"}},
        {12, 30, {"dur13-20=dur13-20:2", "total_coins_12=total_coins_12:250", "hints_1_12=hints_1_12:4",
                  "video_1_12=video_1_12:2"}},
        {19, 89, {"dur13-20=dur13-20:3"}},
        {20, 119, {"dur20-40=dur20-40:4"}},
        {30, 149, {"dur20-40=dur20-40:5", "hints_13_30=hints_13_30:1", "video_13_30=video_13_30:0",
                   "total_coins_30=total_coins_30:250"}},
        {40, 179, {"dur40-60=dur40-60:6"}},
        {59, 239, {"dur40-60=dur40-60:7"}},
        {60, 299, {"dur60plus=dur60plus:8", "hints_31_60=hints_31_60:0", "video_31_60=video_31_60:0",
                   "total_coins_60=total_coins_60:250"}},
        {65, 600, {"dur60plus=dur60plus:9"}},
        {90, -1, {"hints_60_90=hints_60_90:0", "video_60_90=video_60_90:0", "total_coins_90=total_coins_90:250"}},
        {120, -1, {"hints_90_120=hints_90_120:0", "video_90_120=video_90_120:0",
                   "total_coins_120=total_coins_120:250"}},
        {121, -5, {"dur60plus=dur60plus:1"}},
        {3, INT64_MAX, {"dur0-12=dur0-12:9"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        // The sink keeps adding events, so it is emptied for each row; the comparison below then
        // covers the exact events and their order.
        sink.events.clear();
        manager.CompletedALevel(row.level, 250, row.seconds);
        EXPECT_EQ(sink.events, row.events);
    }
}

TEST_F(Analytics, HintsAndVideosCountIntoTheRangeOfTheirLevel) {
    manager.UsedAHint(3);
    EXPECT_EQ(sink.events, std::vector<std::string>{"first_hint=first_hint:3"});
    // This stored mark is what lasts beyond the call: the second hint is still counted, but
    // first_hint is not sent again.
    EXPECT_EQ(store.readText("pl_did_use_hint"), "yes");
    manager.UsedAHint(3);
    EXPECT_EQ(sink.events.size(), 1u) << "only the first hint of the installation is reported";
    EXPECT_EQ(store.readInt("stat_hints_12"), 2);
    // The number in a suffix is an upper bound, but not handled alike everywhere: level 12 still
    // counts into _12, whereas 30 already counts into _60, 60 into _90 and 90 into _120.
    const std::pair<int32_t, const char*> ranges[] = {
        {12, "_12"}, {13, "_30"}, {29, "_30"}, {30, "_60"}, {59, "_60"}, {60, "_90"}, {89, "_90"}, {90, "_120"},
        {119, "_120"},
    };
    for (const auto& [level, suffix] : ranges) {
        const std::string hints = std::string("stat_hints") + suffix;
        const std::string videos = std::string("stat_video") + suffix;
        // Several levels share one counter, and the two hints at level 3 are already in _12, so
        // each step is checked as a rise of one and not as a fixed total.
        const int32_t h = store.readInt(hints), v = store.readInt(videos);
        manager.UsedAHint(level);
        manager.WatchedRewardedVideo(level);
        EXPECT_EQ(store.readInt(hints), h + 1) << level;
        EXPECT_EQ(store.readInt(videos), v + 1) << level;
    }
    // Comparing the whole store also catches a newly created key. The first-hint mark was set
    // earlier in this test, so it cannot cause a difference here.
    const auto before = store.snapshot();
    manager.UsedAHint(120);
    manager.WatchedRewardedVideo(130);
    EXPECT_EQ(store.snapshot(), before) << "from level 120 on nothing is counted";
    // A counter at its top stays there.
    store.writeInt("stat_video_30", INT32_MAX);
    // Level 20 belongs to the _30 counter filled just above; one more video must not wrap it round
    // to a negative number.
    manager.WatchedRewardedVideo(20);
    EXPECT_EQ(store.readInt("stat_video_30"), INT32_MAX);
}

}  // namespace
}  // namespace wordfill::testing
