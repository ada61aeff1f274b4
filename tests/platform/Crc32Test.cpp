#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/Crc32.h"

namespace wordfill {
namespace {

// One bit at a time, straight from the polynomial: nothing shared with the tables under test.
uint32_t BitwiseCrc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(Crc32Test, KnownValues) {
    struct Case {
        std::string bytes;
        uint32_t crc;
    };
    const Case cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string(32, '\0'), 0x190A55ADu},
        {std::string(32, '\xff'), 0xFF6CAB0Bu},
    };
    for (const Case& c : cases) EXPECT_EQ(Crc32(c.bytes), c.crc) << '"' << c.bytes << '"';
}

// Every length around the eight-byte steps and every start within a word, on random bytes and on
// a long run: the same as the bitwise sum.
TEST(Crc32Test, MatchesBitwiseAtEveryLengthAndStart) {
    std::mt19937 random(7);
    std::string bytes(4096 + 16, '\0');
    for (char& byte : bytes) byte = char(random());
    for (size_t start = 0; start < 8; ++start) {
        for (size_t length = 0; length <= 40; ++length) {
            const std::string_view part(bytes.data() + start, length);
            ASSERT_EQ(Crc32(part), BitwiseCrc32(part)) << "start " << start << ", length " << length;
        }
        const std::string_view longPart(bytes.data() + start, 4096 + 3);
        ASSERT_EQ(Crc32(longPart), BitwiseCrc32(longPart)) << "start " << start;
    }
}

// One changed bit anywhere changes the sum.
TEST(Crc32Test, OneFlippedBitIsSeen) {
    std::string bytes(1000, 'x');
    const uint32_t whole = Crc32(bytes);
    for (size_t at : {size_t(0), size_t(7), size_t(8), size_t(500), size_t(999)}) {
        std::string damaged = bytes;
        damaged[at] = char(damaged[at] ^ 0x10);
        EXPECT_NE(Crc32(damaged), whole) << "byte " << at;
    }
}

}  // namespace
}  // namespace wordfill
