/*
 * Checks the byte format of the store journal with no disk involved: a header naming the store
 * file the journal continues, then framed records of changes. Most tests build bytes with
 * JournalOf or SealedRecord, cut or alter them, decode them and compare records, wholeBytes and
 * problem. Two outcomes are kept apart throughout: a bad header makes ok false, while a bad record
 * leaves ok true, keeps the records before it and fills problem. Expected layouts are written out
 * by hand, so encoder and decoder cannot agree on a shared mistake there.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

#include "platform/StoreFileFormat.h"
#include "platform/StoreJournalFormat.h"

namespace wordfill {
namespace {

using namespace std::string_literals;

// Least significant byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
// The cast keeps just the low eight bits of each shifted value.
std::string U32(uint32_t value) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
    return out;
}

// A record with a correct frame around any body, to reach the checks behind the checksum.
std::string SealedRecord(const std::string& body) {
    // The length and the checksum both cover the body alone, not the eight bytes of the frame.
    return U32(static_cast<uint32_t>(body.size())) + U32(StoreFileChecksum(body)) + body;
}

// The size and checksum of a store file that need not exist: the decoder sees only journal bytes
// and hands this id back for its caller to compare.
const StoreFileId kBase{1079, 0xdeadbeef};

// Keys stand in ascending byte order within each record, since the decoder refuses any other
// order. The set covers an empty key, NUL bytes, a removal, both integer limits, a text too long
// for a 16-bit length and a record with no changes.
std::vector<StoreChanges> SomeRecords() {
    return {
        {{"key_curent_currency", StoreValue(345)}, {"level_placedtiles", StoreValue("0&1&2"s)}},
        {{"", StoreValue(INT32_MIN)}, {"gone", std::nullopt}, {"nul\0key"s, StoreValue("a\0b"s)}},
        {{"long", StoreValue(std::string(70000, 'x'))}, {"max", StoreValue(INT32_MAX)}, {"ключ", StoreValue("значение"s)}},
        {},
        {{"key_curent_currency", StoreValue(346)}},
    };
}

// Records are simply appended, so the journal of the first n records is a byte prefix of the
// longer one, and its size is the offset where record n + 1 starts.
std::string JournalOf(const std::vector<StoreChanges>& records) {
    std::string bytes = EncodeStoreJournalHeader(kBase);
    for (const StoreChanges& changes : records) AppendStoreJournalRecord(bytes, changes);
    return bytes;
}

TEST(StoreJournalFormat, EncodesTheDocumentedLayout) {
    std::string header = EncodeStoreJournalHeader({0x01020304, 0xa0b0c0d0});
    std::string expected = "WFPJ\x01\x00\x00\x00\x04\x03\x02\x01\xd0\xc0\xb0\xa0"s;
    EXPECT_EQ(header, expected + U32(StoreFileChecksum(expected)));
    std::string record;
    AppendStoreJournalRecord(record, {{"a", StoreValue(-2)}, {"b", StoreValue("x"s)}, {"c", std::nullopt}});
    // A count of changes, then for each a tag (1 integer, 2 text, 3 removal), the key length, the
    // key and the value. The literal is split before a, b and c because they are hex digits:
    // "\x00a" would be read as one escape. The s suffix keeps the NUL bytes.
    const std::string body =
        "\x03\x00\x00\x00"
        "\x01\x01\x00\x00\x00"
        "a\xfe\xff\xff\xff"
        "\x02\x01\x00\x00\x00"
        "b\x01\x00\x00\x00x"
        "\x03\x01\x00\x00\x00"
        "c"s;
    EXPECT_EQ(record, SealedRecord(body));
}

TEST(StoreJournalFormat, GivesBackEveryRecordAndTheStoreFileItContinues) {
    const std::string bytes = JournalOf(SomeRecords());
    StoreJournalDecodeResult read = DecodeStoreJournal(bytes);
    ASSERT_TRUE(read.ok) << read.problem;
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.base, kBase);
    EXPECT_EQ(read.records, SomeRecords());
    EXPECT_EQ(read.wholeBytes, bytes.size());

    // Replaying in order matters: 345 from the first record must give way to 346 from the last.
    // "gone" is erased by its nullopt, and "kept", which no record names, stays.
    StoreValues values{{"gone", 1}, {"kept", "as it was"}};
    for (const StoreChanges& changes : read.records) ApplyStoreChanges(values, changes);
    EXPECT_EQ(values, (StoreValues{{"", INT32_MIN},
                                   {"key_curent_currency", 346},
                                   {"kept", "as it was"},
                                   {"level_placedtiles", "0&1&2"},
                                   {"long", std::string(70000, 'x')},
                                   {"max", INT32_MAX},
                                   {"nul\0key"s, "a\0b"s},
                                   {"ключ", "значение"}}));
    EXPECT_EQ(StoreFileIdOf("abc"), (StoreFileId{3, StoreFileChecksum("abc")}));
}

// A flush builds its record from the keys it changed and the values in memory: the same bytes as
// from the changes themselves, whatever else the store holds.
TEST(StoreJournalFormat, BuildsTheSameRecordFromTheChangedKeysAndTheValues) {
    for (const StoreChanges& changes : SomeRecords()) {
        StoreValues values{{"a neighbour", 7}, {"zz", "after every key"s}};
        std::set<std::string> changed;
        for (const StoreChange& change : changes) {
            changed.insert(change.key);
            // A removed key goes into changed but not into values; its absence there is how the
            // second overload knows to write a removal.
            if (change.value) values.insert_or_assign(change.key, *change.value);
        }
        // Starting from a non-empty buffer shows that both overloads append, and that the frame
        // does not count bytes already there.
        std::string expected = "bytes before it";
        std::string record = expected;
        AppendStoreJournalRecord(expected, changes);
        AppendStoreJournalRecord(record, changed, values);
        EXPECT_EQ(record, expected) << changes.size() << " changes";
    }
}

// What the syncer reads back from the records handed to it: the same as the journal gives, and a
// torn tail ends them the same way.
TEST(StoreJournalFormat, ReadsRecordsAloneAsTheyFollowTheHeader) {
    const std::vector<StoreChanges> records = SomeRecords();
    const std::string whole = JournalOf(records).substr(kStoreJournalHeaderBytes);
    StoreJournalDecodeResult read = DecodeStoreJournalRecords(whole);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.records, records);
    EXPECT_EQ(read.wholeBytes, whole.size());

    // Offsets here count from the first record, so the header's length comes off.
    const std::size_t lastStart =
        JournalOf({records.begin(), records.end() - 1}).size() - kStoreJournalHeaderBytes;
    read = DecodeStoreJournalRecords(std::string_view(whole).substr(0, whole.size() - 1));
    EXPECT_EQ(read.records, (std::vector<StoreChanges>{records.begin(), records.end() - 1}));
    EXPECT_EQ(read.wholeBytes, lastStart);
    // Records are numbered from one, and the empty fourth one counts too.
    EXPECT_NE(read.problem.find("record 5"), std::string::npos) << read.problem;

    read = DecodeStoreJournalRecords("");
    EXPECT_TRUE(read.records.empty());
    EXPECT_EQ(read.problem, "");
}

// A record cut anywhere or changed anywhere ends the journal there: the records before it are
// given back exactly, and nothing from it or behind it.
TEST(StoreJournalFormat, DropsATornOrDamagedRecordAndEverythingBehindIt) {
    const std::vector<StoreChanges> records = SomeRecords();
    const std::string whole = JournalOf(records);
    const std::size_t lastStart = JournalOf({records.begin(), records.end() - 1}).size();
    const std::size_t thirdStart = JournalOf({records.begin(), records.begin() + 2}).size();
    const std::size_t fourthStart = JournalOf({records.begin(), records.begin() + 3}).size();
    // Starts one byte past lastStart, because a cut exactly there leaves four whole records and
    // nothing torn to report.
    for (std::size_t cut = lastStart + 1; cut < whole.size(); ++cut) {
        StoreJournalDecodeResult read = DecodeStoreJournal(std::string_view(whole).substr(0, cut));
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.records.size(), records.size() - 1) << "cut at " << cut;
        EXPECT_EQ(read.wholeBytes, lastStart);
        EXPECT_NE(read.problem.find("record 5"), std::string::npos) << read.problem;
    }
    // The third record is about 70000 bytes, so a stride of 97 samples it; the first flip hits its
    // length field. Records four and five are intact, yet must be dropped as well.
    for (std::size_t at = thirdStart; at < fourthStart; at += 97) {
        std::string damaged = whole;
        damaged[at] ^= 0x04;
        StoreJournalDecodeResult read = DecodeStoreJournal(damaged);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.records, (std::vector<StoreChanges>{records[0], records[1]})) << "byte " << at;
        EXPECT_EQ(read.wholeBytes, thirdStart);
        EXPECT_FALSE(read.problem.empty());
    }
}

TEST(StoreJournalFormat, RefusesRecordsThatPassTheChecksumButBreakTheRules) {
    const std::string good = SealedRecord("\x01\x00\x00\x00\x01\x01\x00\x00\x00k\x05\x00\x00\x00"s);
    struct Case {
        const char* name;
        std::string body;
    };
    // Each body gets a correct length and checksum, so only the parsing of the body can refuse it.
    // The text length 0xffffffff has nothing behind it, and a bounds check adding it in 32 bits
    // would wrap around.
    const std::vector<Case> cases{
        {"unknown tag", "\x01\x00\x00\x00\x07\x01\x00\x00\x00k"s},
        {"keys out of order", "\x02\x00\x00\x00\x03\x01\x00\x00\x00m\x03\x01\x00\x00\x00k"s},
        {"the same key twice", "\x02\x00\x00\x00\x03\x01\x00\x00\x00k\x03\x01\x00\x00\x00k"s},
        {"a key over the limit", "\x01\x00\x00\x00\x03"s + U32(kStoreMaxKeyBytes + 1) + std::string(kStoreMaxKeyBytes + 1, 'k')},
        {"an absurd text length", "\x01\x00\x00\x00\x02\x01\x00\x00\x00k\xff\xff\xff\xff"s},
        {"an absurd change count", "\xff\xff\xff\x7f"s},
        {"bytes behind the changes", "\x00\x00\x00\x00z"s},
        {"an integer cut short", "\x01\x00\x00\x00\x01\x01\x00\x00\x00k\x05\x00"s},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The good record behind the bad one must not come back: reading stops for good at the
        // first refusal.
        const std::string bytes = EncodeStoreJournalHeader(kBase) + good + SealedRecord(bad.body) + good;
        StoreJournalDecodeResult read = DecodeStoreJournal(bytes);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.records, (std::vector<StoreChanges>{{{"k", StoreValue(5)}}}));
        EXPECT_EQ(read.wholeBytes, kStoreJournalHeaderBytes + good.size());
        EXPECT_FALSE(read.problem.empty());
    }
}

TEST(StoreJournalFormat, RefusesABadHeader) {
    const std::string header = EncodeStoreJournalHeader(kBase);
    for (std::size_t at = 0; at < header.size(); ++at) {
        std::string damaged = header;
        damaged[at] ^= 0x20;
        StoreJournalDecodeResult read = DecodeStoreJournal(damaged);
        EXPECT_FALSE(read.ok) << "byte " << at;
        EXPECT_FALSE(read.problem.empty());
    }
    EXPECT_FALSE(DecodeStoreJournal(header.substr(0, kStoreJournalHeaderBytes - 1)).ok);
    EXPECT_FALSE(DecodeStoreJournal("").ok);
    EXPECT_FALSE(DecodeStoreJournal(EncodeStoreFile({{"a", 1}})).ok) << "a store file is no journal";
    // The first 16 bytes are the fields before the checksum, and byte 4 is the low byte of the
    // version. Sealing them again lets the version check, not the checksum, do the refusing.
    std::string versionTwo = header.substr(0, 16);
    versionTwo[4] = 2;
    EXPECT_NE(DecodeStoreJournal(versionTwo + U32(StoreFileChecksum(versionTwo))).problem.find("version"),
              std::string::npos);
}

// Random bytes behind a good header never crash the reader, and what it keeps is whole records.
TEST(StoreJournalFormat, ReadsRandomlyMutatedJournals) {
    const std::string whole = JournalOf(SomeRecords());
    // A fixed seed gives the same mutations on every run, so a failing round can be repeated.
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = whole;
        for (int edit = 0; edit < 3; ++edit) {
            // Edits land only behind the header, which is why ok can be asserted in every round.
            bytes[kStoreJournalHeaderBytes + random() % (bytes.size() - kStoreJournalHeaderBytes)] =
                static_cast<char>(random());
        }
        // Odd rounds are also cut short by at least one byte, at times down to the bare header.
        if (round % 2) bytes.resize(kStoreJournalHeaderBytes + random() % (bytes.size() - kStoreJournalHeaderBytes));
        StoreJournalDecodeResult read = DecodeStoreJournal(bytes);
        ASSERT_TRUE(read.ok);
        std::string again = EncodeStoreJournalHeader(kBase);
        for (const StoreChanges& changes : read.records) AppendStoreJournalRecord(again, changes);
        // Encoding the kept records again must reproduce the accepted bytes exactly, so nothing
        // altered can slip in unnoticed.
        EXPECT_EQ(again, bytes.substr(0, read.wholeBytes)) << "round " << round;
        // A cut that falls between two records is no problem: what remains is a whole, shorter
        // journal.
        EXPECT_EQ(read.problem.empty(), read.wholeBytes == bytes.size());
    }
}

}  // namespace
}  // namespace wordfill
