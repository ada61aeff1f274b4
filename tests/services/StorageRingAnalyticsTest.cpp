// The browser's analytics ring: the desktop's lines, shown and kept, capped to the newest, and a
// storage that refuses writes answered honestly.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "services/StorageRingAnalytics.h"

namespace wordfill::testing {
namespace {

// localStorage as the browser keeps it, with a switch for private browsing and a byte quota.
class FakeStorage : public TextStorage {
  public:
    bool Available() const override { return available; }
    std::optional<std::string> Get(const std::string& key) const override {
        auto it = items.find(key);
        if (it == items.end()) return std::nullopt;
        return it->second;
    }
    bool Set(const std::string& key, const std::string& bytes) override {
        if (bytes.size() > quota) return false;
        items[key] = bytes;
        return true;
    }
    void Remove(const std::string& key) override { items.erase(key); }

    bool available = true;
    size_t quota = 1u << 20;
    std::map<std::string, std::string> items;
};

std::vector<nlohmann::json> Ring(const FakeStorage& storage) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(storage.Get(StorageRingAnalytics::kRingKey).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(StorageRingAnalytics, ShowsAndKeepsTheDesktopLine) {
    FakeStorage storage;
    std::vector<std::string> shown;
    StorageRingAnalytics analytics(storage, [] { return 12.3456; }, [&](const std::string& l) { shown.push_back(l); });
    EXPECT_EQ(analytics.ReportEvent("LevelCompleted", "level", int32_t(7)), 0);
    EXPECT_EQ(analytics.ReportEvent("Shop", "item", std::string("coins \"x\"")), 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], R"({"seq":1,"time":12.346,"event":"LevelCompleted","parameters":{"level":7}})");
    const auto ring = Ring(storage);
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_EQ(ring[1]["seq"], 2);
    EXPECT_EQ(ring[1]["parameters"]["item"], "coins \"x\"");
}

TEST(StorageRingAnalytics, KeepsOnlyTheNewestLinesAndWhatWasThereBefore) {
    FakeStorage storage;
    // Lines of an earlier run (or another tab) stay until the cap pushes them out; a blank line is dropped.
    storage.items[StorageRingAnalytics::kRingKey] = "{\"seq\":1,\"old\":true}\n\n{\"seq\":2,\"old\":true}\n";
    StorageRingAnalytics analytics(storage, {}, {}, 5);
    analytics.ReportEvent("A", "n", int32_t(1));
    auto ring = Ring(storage);
    ASSERT_EQ(ring.size(), 3u);
    EXPECT_TRUE(ring[0]["old"]);
    for (int i = 2; i <= 10; ++i) analytics.ReportEvent("A", "n", int32_t(i));
    ring = Ring(storage);
    ASSERT_EQ(ring.size(), 5u);
    for (size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(ring[i]["parameters"]["n"], int(6 + i));
}

TEST(StorageRingAnalytics, RefusedOrMissingStorageAnswersOneButStillShowsTheLine) {
    struct Case {
        const char* what;
        bool available;
        size_t quota;
    };
    for (const Case& c : {Case{"private browsing", false, 1u << 20}, Case{"full quota", true, 10}}) {
        SCOPED_TRACE(c.what);
        FakeStorage storage;
        storage.available = c.available;
        storage.quota = c.quota;
        int shown = 0;
        StorageRingAnalytics analytics(storage, {}, [&](const std::string&) { ++shown; });
        EXPECT_EQ(analytics.ReportEvent("A", "flag", true), 1);
        EXPECT_EQ(analytics.ReportEvent("A", "flag", false), 1);
        EXPECT_EQ(shown, 2);
        EXPECT_FALSE(storage.Get(StorageRingAnalytics::kRingKey).has_value());
        // Room again: the ring is written from the next event on.
        storage.available = true;
        storage.quota = 1u << 20;
        EXPECT_EQ(analytics.ReportEvent("A", "flag", true), 0);
        EXPECT_EQ(Ring(storage).size(), 1u);
    }
}

}  // namespace
}  // namespace wordfill::testing
