/*
 * Runs the preference store against an in-memory key/value storage and checks what one store
 * object leaves for the next. A typical test writes through one store, flushes, spoils or starves
 * the storage, then opens a second store on the same storage to stand for the next run. The
 * storage outlives the stores, so its map is the only thing that passes between them. The last
 * test stands apart and compares the checksum with zlib's.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <random>

#include "platform/Crc32.h"
#include "platform/PrefixedTextStorage.h"
#include "platform/StoreFileFormat.h"
#include "platform/TextStoragePreferenceStore.h"

namespace wordfill {
namespace {

// localStorage as the browser keeps it: synchronous, atomic writes, a quota over all keys.
class FakeStorage : public TextStorage {
  public:
    bool Available() const override { return available; }
    std::optional<std::string> Get(const std::string& key) const override {
        auto it = items.find(key);
        if (it == items.end()) return std::nullopt;
        return it->second;
    }
    // The quota is tested against the total as it would stand after the write: the new bytes plus
    // the values of every other key. The key's old value is left out because it is being replaced,
    // and key names are not counted. A refused write returns before the map is touched, so the old
    // value stays whole.
    bool Set(const std::string& key, const std::string& bytes) override {
        size_t used = bytes.size();
        for (const auto& [k, v] : items) {
            if (k != key) used += v.size();
        }
        if (used > quota) return false;
        items[key] = bytes;
        // Counts accepted writes only. Refused writes and removals leave it alone, so an equal
        // count before and after a flush means that nothing was stored.
        ++writes;
        return true;
    }
    void Remove(const std::string& key) override { items.erase(key); }

    // Get and Set do not look at this flag. A store has to ask Available() itself, and a write
    // made without asking would show up in the map.
    bool available = true;
    size_t quota = 1u << 20;
    int writes = 0;
    std::map<std::string, std::string> items;
};

using Store = TextStoragePreferenceStore;

TEST(TextStoragePreferenceStore, FlushedValuesComeBackInTheNextRun) {
    FakeStorage storage;
    {
        // The block ends this store's life before the next one opens, as a restart would.
        Store store(storage);
        EXPECT_EQ(store.openedFrom(), "empty");
        store.writeInt("level", 7);
        store.writeText("saved", "КОТ");
        store.flush();
    }
    Store again(storage);
    EXPECT_EQ(again.openedFrom(), "store");
    EXPECT_EQ(again.readInt("level"), 7);
    EXPECT_EQ(again.readText("saved"), "КОТ");
    // One flush leaves identical bytes under both keys, so either can stand in for the other.
    EXPECT_EQ(storage.items.at(Store::kStoreKey), storage.items.at(Store::kBackupKey));
}

// The editions served from one web address share the origin's storage through their own key
// prefixes (the Russian one has none): each keeps its own progress, damage to one leaves the
// others alone, and no edition's key is one of another's.
TEST(TextStoragePreferenceStore, EditionsOnOneStorageNeverMeet) {
    FakeStorage storage;
    // The levels differ, so reading through the wrong prefix shows up as a wrong number. The
    // edition without a prefix goes first, so its keys already exist when the other two must still
    // open as "empty".
    const std::vector<std::pair<std::string, int32_t>> editions = {{"", 12}, {"en:", 3}, {"nl:", 40}};
    for (const auto& [prefix, level] : editions) {
        PrefixedTextStorage own(storage, prefix);
        Store store(own);
        EXPECT_EQ(store.openedFrom(), "empty") << "edition '" << prefix << "' found another's store";
        store.writeInt("completedlevel", level);
        store.writeText("level_letters", prefix + "letters");
        store.flush();
    }
    EXPECT_EQ(storage.items.size(), 6u) << "a store and its copy per edition";
    for (const auto& [key, bytes] : storage.items) {
        // rfind with position 0 can match only at the start of the string, which makes it a
        // starts-with test.
        const bool english = key.rfind("en:", 0) == 0, dutch = key.rfind("nl:", 0) == 0;
        EXPECT_TRUE(english || dutch || key.rfind("wordfill.", 0) == 0) << key;
    }
    // The Dutch store is damaged: only the Dutch edition falls back to its copy.
    storage.items["nl:" + std::string(Store::kStoreKey)] = "WFPS torn";
    for (const auto& [prefix, level] : editions) {
        PrefixedTextStorage own(storage, prefix);
        Store store(own);
        EXPECT_EQ(store.openedFrom(), prefix == "nl:" ? "backup" : "store") << prefix;
        EXPECT_EQ(store.readInt("completedlevel"), level) << prefix;
        EXPECT_EQ(store.readText("level_letters"), prefix + "letters") << prefix;
    }
    EXPECT_EQ(storage.items.count(Store::kDamagedKey), 0u) << "the Russian edition's keys are untouched";
    EXPECT_EQ(storage.items.count("en:" + std::string(Store::kDamagedKey)), 0u);
}

TEST(TextStoragePreferenceStore, FlushWritesOnlyAfterAChange) {
    FakeStorage storage;
    Store store(storage);
    store.writeInt("coins", 10);
    store.writeText("name", "Аня");
    store.flush();
    // The first flush has written by now. Removing an absent key or writing a value already held
    // must not count as a change, so the count has to stay here until "coins" is really removed.
    const int writes = storage.writes;
    store.flush();
    store.remove("missing");
    store.writeInt("coins", 10);
    store.writeText("name", "Аня");
    store.flush();
    EXPECT_EQ(storage.writes, writes);
    store.remove("coins");
    store.flush();
    EXPECT_GT(storage.writes, writes);
    EXPECT_FALSE(Store(storage).contains("coins"));
}

// Each kind of damage to the store key: the game starts from the last good copy and the damaged
// bytes are kept under their own key.
TEST(TextStoragePreferenceStore, DamagedStoreIsSetAsideAndTheCopyIsUsed) {
    // Each function turns good bytes into damaged ones. The flipped byte keeps the length, so only
    // a check of the content can notice it. The last case keeps the good bytes whole and appends
    // two more, so trailing data must be rejected too.
    const std::vector<std::pair<std::string, std::function<std::string(std::string)>>> damages = {
        {"garbage", [](std::string) { return std::string("not a store at all"); }},
        {"empty", [](std::string) { return std::string(); }},
        {"truncated", [](std::string s) { return s.substr(0, s.size() / 2); }},
        {"flipped byte", [](std::string s) { s[s.size() / 2] ^= 0x20; return s; }},
        {"wide characters", [](std::string s) { return s + "\xD0\x96"; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        FakeStorage storage;
        {
            Store store(storage);
            store.writeInt("level", 12);
            store.writeInt("coins", 340);
            store.flush();
        }
        const std::string damaged = damage(storage.items.at(Store::kStoreKey));
        storage.items[Store::kStoreKey] = damaged;
        Store store(storage);
        EXPECT_EQ(store.openedFrom(), "backup");
        EXPECT_EQ(store.readInt("level"), 12);
        EXPECT_EQ(store.readInt("coins"), 340);
        EXPECT_EQ(storage.items.at(Store::kDamagedKey), damaged);
        // The next flush puts a good store back under the store key, without a change of its own.
        store.flush();
        // Decoding the raw bytes checks what was written; the fresh store below then checks that
        // it is preferred to the copy again.
        EXPECT_TRUE(DecodeStoreFile(storage.items.at(Store::kStoreKey)).ok);
        EXPECT_EQ(Store(storage).openedFrom(), "store");
    }
}

// An entry the encoding cannot hold is refused rather than making the whole store unreadable.
TEST(TextStoragePreferenceStore, OversizedEntriesAreRefusedAndTheStoreStaysReadable) {
    FakeStorage storage;
    // Raised from 1 MiB to 64 MiB to leave room for large values, since this test is about the
    // limit per entry and not the quota.
    storage.quota = 64u << 20;
    {
        Store store(storage);
        store.writeInt("level", 5);
        store.writeText("huge", std::string(kStoreMaxTextBytes + 1, 'x'));
        store.writeInt(std::string(kStoreMaxKeyBytes + 1, 'k'), 1);
        // Asked before the flush: the entry is refused at the write and is not held in memory
        // either.
        EXPECT_FALSE(store.contains("huge"));
        store.flush();
    }
    Store again(storage);
    EXPECT_EQ(again.openedFrom(), "store");
    EXPECT_EQ(again.readInt("level"), 5);
    EXPECT_EQ(again.snapshot().size(), 1u);
}

TEST(TextStoragePreferenceStore, BothCopiesDamagedStartsEmptyAndKeepsTheStore) {
    FakeStorage storage;
    storage.items[Store::kStoreKey] = "WFPS broken";
    storage.items[Store::kBackupKey] = "also broken";
    Store store(storage);
    EXPECT_EQ(store.openedFrom(), "empty");
    EXPECT_TRUE(store.snapshot().empty());
    EXPECT_EQ(storage.items.at(Store::kDamagedKey), "WFPS broken");
    // Losing both copies does not stop saving; the store starts over and stays writable.
    EXPECT_TRUE(store.canSave());
}

TEST(TextStoragePreferenceStore, NoStoragePlaysFromMemoryAndTellsOnce) {
    FakeStorage storage;
    storage.available = false;
    std::vector<std::string> told;
    Store store(storage, [&](const std::string& problem) { told.push_back(problem); });
    EXPECT_EQ(store.openedFrom(), "none");
    store.writeInt("level", 3);
    store.flush();
    store.writeInt("level", 4);
    store.flush();
    EXPECT_EQ(store.readInt("level"), 4);
    EXPECT_FALSE(store.canSave());
    // Two flushes without storage give one message, while the value 4 is still served from memory.
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(storage.items.empty());
}

TEST(TextStoragePreferenceStore, FullQuotaKeepsTheLastSavedStoreTellsOnceAndRecovers) {
    FakeStorage storage;
    std::vector<std::string> told;
    Store store(storage, [&](const std::string& problem) { told.push_back(problem); });
    store.writeInt("level", 2);
    store.flush();
    const std::string saved = storage.items.at(Store::kStoreKey);
    // With no quota every non-empty value is refused, so both flushes below fail.
    storage.quota = 0;
    store.writeInt("level", 3);
    store.flush();
    store.writeInt("level", 4);
    store.flush();
    EXPECT_FALSE(store.canSave());
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(store.readInt("level"), 4);
    EXPECT_EQ(storage.items.at(Store::kStoreKey), saved);
    // Room again: the pending change is written by the next flush, nothing more is told.
    storage.quota = 1u << 20;
    store.flush();
    EXPECT_TRUE(store.canSave());
    // The value is 4, not 3: the pending write carries the latest state, not the one that first
    // failed.
    EXPECT_EQ(Store(storage).readInt("level"), 4);
    EXPECT_EQ(told.size(), 1u);
}

TEST(Crc32, MatchesZlibOnAnyBytes) {
    // The fixed seed gives the same bytes on every run, so a mismatch can be repeated.
    std::mt19937 random(17);
    for (size_t length : {0u, 1u, 3u, 64u, 1000u, 65537u}) {
        std::string bytes(length, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        const uLong expected = crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        EXPECT_EQ(Crc32(bytes), static_cast<uint32_t>(expected)) << length;
    }
    // The published check value of CRC-32, which holds without relying on zlib.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

}  // namespace
}  // namespace wordfill
