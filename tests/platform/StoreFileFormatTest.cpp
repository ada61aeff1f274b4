/*
 * Pins down the store file format from both sides: the exact bytes EncodeStoreFile writes and the
 * inputs DecodeStoreFile has to turn down. Small builders put files and entries together by hand,
 * so a test can break one rule while the checks that run before it still pass. Valid values go to
 * bytes, back to values and to bytes again, and must match at both ends. The last test damages
 * encoded files at random and reads the decoder's messages to tell how far each one got.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "platform/StoreFileFormat.h"

namespace wordfill {
namespace {

using namespace std::string_literals;

// Least significant byte first, whatever the byte order of the machine: U32(0x16) gives 16 00 00
// 00.
std::string U32(uint32_t value) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
    return out;
}

// A file with a correct header and checksum around any body, to reach the checks behind them.
std::string Sealed(uint32_t entryCount, const std::string& body) {
    // The s suffix keeps the zero bytes, where a plain C string would end at the first one. The
    // body length is always true, but entryCount is written as given, so a test can announce more
    // or fewer entries than the body holds.
    std::string file =
        "WFPS\x01\x00\x00\x00"s + U32(entryCount) + U32(static_cast<uint32_t>(body.size())) + body;
    return file + U32(StoreFileChecksum(file));
}

// Another tag changes the first byte only, so the type is the one thing wrong with the entry.
std::string IntEntry(const std::string& key, int32_t value, uint8_t tag = kStoreTagInt) {
    return std::string(1, static_cast<char>(tag)) + U32(static_cast<uint32_t>(key.size())) + key +
           U32(static_cast<uint32_t>(value));
}

std::string TextEntry(const std::string& key, const std::string& text) {
    return "\x02"s + U32(static_cast<uint32_t>(key.size())) + key + U32(static_cast<uint32_t>(text.size())) +
           text;
}

// The keys are not listed in sorted order, which the decoder refuses in a file, so these values
// survive the round trip only if they are written sorted. The long text has a length that does not
// fit in two bytes.
StoreValues TrickyValues() {
    return {
        {"", 7},
        {"blank", " "},
        {"empty", ""},
        {"joined", "a&b&&c&"},
        {"quotes", "\"'`\\"},
        {"lines", "one\ntwo\r\nthree\n"},
        {"nul"s + '\0' + "key", "a\0b\0"s},
        {"ключ", "Привет, мир"},
        {"long", std::string(100000, 'x')},
        {"max", INT32_MAX},
        {"min", INT32_MIN},
        {"zero", 0},
    };
}

TEST(StoreFileFormat, EncodesTheDocumentedLayout) {
    // The body length 0x16 is 22: 10 bytes for the integer entry (1 + 4 + 1 + 4) and 12 for the
    // text entry (1 + 4 + 1 + 4 + 2). The literal is split before "a" and "b" because a hex escape
    // would swallow those letters as further digits. The checksum is spelled out here, while
    // Sealed computes it with the library's own function.
    StoreValues values{{"a", -2}, {"b", "x\0"s}};
    std::string expected =
        "WFPS\x01\x00\x00\x00\x02\x00\x00\x00\x16\x00\x00\x00"
        "\x01\x01\x00\x00\x00"
        "a\xfe\xff\xff\xff"
        "\x02\x01\x00\x00\x00"
        "b\x02\x00\x00\x00x\x00"
        "\xc0\xd3\xfe\x06"s;
    EXPECT_EQ(EncodeStoreFile(values), expected);
}

TEST(StoreFileFormat, DecodesWhatItEncodesAndEncodesItTheSameWay) {
    for (const StoreValues& values : {StoreValues{}, TrickyValues()}) {
        std::string bytes = EncodeStoreFile(values);
        StoreDecodeResult decoded = DecodeStoreFile(bytes);
        ASSERT_TRUE(decoded.ok) << decoded.problem;
        EXPECT_EQ(decoded.values, values);
        EXPECT_EQ(EncodeStoreFile(decoded.values), bytes);
    }
}

TEST(StoreFileFormat, RejectsDamagedFilesSayingWhatIsWrong) {
    const std::string good = EncodeStoreFile(TrickyValues());
    std::string flippedBody = good;
    // Byte 40 lies behind the 16 header bytes, so the header still agrees with the file and the
    // checksum has to notice.
    flippedBody[40] ^= 0x10;
    std::string badVersion = good;
    badVersion[4] = 2;
    std::string reserved = good;
    reserved[6] = 1;
    std::string bodyTooLong = good;
    bodyTooLong[12] ^= 0x01;

    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // The expected messages also fix the order of the checks. The edited headers keep their old
    // checksum, yet must be reported as a version, reserved field or length problem, so those
    // checks come before the checksum. Entries are numbered from 0: with three announced and two
    // present, the missing one is "entry 2".
    const Case cases[] = {
        {"empty", "", "truncated"},
        {"header only", good.substr(0, kStoreFileHeaderBytes), "truncated"},
        {"cut inside the header", good.substr(0, 9), "truncated"},
        {"cut after the header", good.substr(0, kStoreFileHeaderBytes + 5), "length mismatch"},
        {"cut in the middle", good.substr(0, good.size() / 2), "length mismatch"},
        {"last byte missing", good.substr(0, good.size() - 1), "length mismatch"},
        {"padded", good + "\0"s, "length mismatch"},
        {"garbage", std::string(300, '\x5a'), "bad magic"},
        {"text file", "level_number=12\nsoundon=1\n", "bad magic"},
        {"other version", badVersion, "unsupported version 2"},
        {"reserved field set", reserved, "reserved"},
        {"body length off", bodyTooLong, "length mismatch"},
        {"flipped bit", flippedBody, "checksum mismatch"},
        {"unknown type tag", Sealed(1, IntEntry("level_number", 3, 7)), "unknown type tag 7"},
        {"zero type tag", Sealed(1, IntEntry("level_number", 3, 0)), "unknown type tag 0"},
        {"absurd key length", Sealed(1, "\x01"s + U32(0xfffffff0u) + "abc"), "key of 4294967280 bytes"},
        {"key past the end", Sealed(1, "\x01"s + U32(100) + "abc"), "key runs past"},
        {"absurd text length", Sealed(1, "\x02"s + U32(1) + "k" + U32(0xffffffffu) + "abc"),
         "text of 4294967295 bytes"},
        {"text past the end", Sealed(1, "\x02"s + U32(1) + "k" + U32(50) + "abc"), "text runs past"},
        {"integer cut short", Sealed(1, "\x01"s + U32(1) + "k" + "\x01\x02"), "integer runs past"},
        {"more entries announced", Sealed(3, IntEntry("a", 1) + IntEntry("b", 2)), "entry 2: runs past"},
        {"absurd entry count", Sealed(0xffffffffu, IntEntry("a", 1)), "entry 1: runs past"},
        {"fewer entries announced", Sealed(1, IntEntry("a", 1) + IntEntry("b", 2)), "bytes left after"},
        {"duplicate key", Sealed(2, IntEntry("a", 1) + TextEntry("a", "x")), "duplicate or out of order"},
        {"keys out of order", Sealed(2, IntEntry("b", 1) + IntEntry("a", 2)), "duplicate or out of order"},
        {"huge", std::string(kStoreMaxFileBytes + 1, '\0'), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreDecodeResult decoded = DecodeStoreFile(c.bytes);
        EXPECT_FALSE(decoded.ok);
        EXPECT_NE(decoded.problem.find(c.problem), std::string::npos) << decoded.problem;
        // Holds even where entries were read before the fault, as with the duplicate key: a
        // refused file gives no partial values.
        EXPECT_TRUE(decoded.values.empty());
    }
}

TEST(StoreFileFormat, EntryLimitsMatchWhatTheDecoderAccepts) {
    // An empty string means the entry is acceptable. The second argument is the size of the text,
    // not the text.
    EXPECT_EQ(StoreEntryProblem(std::string(kStoreMaxKeyBytes, 'k'), kStoreMaxTextBytes), "");
    EXPECT_NE(StoreEntryProblem(std::string(kStoreMaxKeyBytes + 1, 'k'), 0), "");
    EXPECT_NE(StoreEntryProblem("k", kStoreMaxTextBytes + 1), "");

    StoreValues atTheLimits{{std::string(kStoreMaxKeyBytes, 'k'), std::string(kStoreMaxTextBytes, 't')}};
    EXPECT_TRUE(DecodeStoreFile(EncodeStoreFile(atTheLimits)).ok);
}

// Random damage of every kind, half of it with the checksum made right again so that the entry
// parser sees it too. Decoding must never crash or read out of bounds (the sanitizers watch), any
// change the checksum still covers must be caught, and whatever is accepted must be canonical.
TEST(StoreFileFormat, SurvivesRandomDamage) {
    const std::string tricky = EncodeStoreFile(TrickyValues());
    const std::string small = EncodeStoreFile({{"a", 1}, {"bb", "two"}, {"ccc", -3}});
    // A fixed seed lets a failing round be repeated with the same build.
    std::mt19937 random(20240607);
    int reachedTheEntries = 0;
    for (int round = 0; round < 6000; ++round) {
        // Picking by thirds here and resealing by halves below gives both originals rounds with
        // and without a corrected checksum. The small file has 56 bytes, so edits often hit its
        // structure; in the tricky one most land in the long text.
        const std::string& original = round % 3 == 0 ? tricky : small;
        std::string bytes = original;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int edit = 0; edit < edits; ++edit) {
            std::size_t at = bytes.empty() ? 0 : random() % bytes.size();
            switch (random() % 5) {
                case 0:
                    if (!bytes.empty()) bytes[at] = static_cast<char>(random());
                    break;
                case 1:
                    if (!bytes.empty()) bytes[at] ^= static_cast<char>(1 << (random() % 8));
                    break;
                case 2:
                    bytes.insert(at, 1 + random() % 8, static_cast<char>(random()));
                    break;
                case 3:
                    bytes.erase(at, 1 + random() % 8);
                    break;
                case 4:
                    // A length or count field turned absurd.
                    if (bytes.size() >= at + 4) bytes.replace(at, 4, U32(static_cast<uint32_t>(random())));
                    break;
            }
        }
        // The size check keeps the subtraction below from wrapping. Only the checksum is
        // corrected, not the body length, so a file that grew or shrank usually still stops at the
        // length check.
        bool resealed = round % 2 == 0 && bytes.size() >= kStoreFileHeaderBytes + kStoreFileChecksumBytes;
        if (resealed) {
            std::size_t sealedBytes = bytes.size() - kStoreFileChecksumBytes;
            bytes.replace(sealedBytes, kStoreFileChecksumBytes,
                          U32(StoreFileChecksum(std::string_view(bytes).substr(0, sealedBytes))));
        }
        SCOPED_TRACE("round " + std::to_string(round));
        StoreDecodeResult decoded = DecodeStoreFile(bytes);
        if (decoded.ok) {
            // Edits can cancel out or write the byte that was already there, so an untouched
            // checksum may still be accepted if the bytes equal the original.
            EXPECT_TRUE(resealed || bytes == original);
            EXPECT_EQ(EncodeStoreFile(decoded.values), bytes);
        } else {
            EXPECT_FALSE(decoded.problem.empty());
            EXPECT_TRUE(decoded.values.empty());
            // Matches at position 0 only, so it counts refusals that begin with an entry number,
            // not messages that mention an entry further on.
            if (decoded.problem.rfind("entry ", 0) == 0) ++reachedTheEntries;
        }
    }
    // The re-sealed half really exercised the entry parser.
    EXPECT_GT(reachedTheEntries, 300);
}

}  // namespace
}  // namespace wordfill
