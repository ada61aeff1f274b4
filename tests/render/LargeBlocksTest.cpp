// Large blocks are advised huge pages and keep every byte; small or odd blocks are left alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/LargeBlocks.h"

namespace wordfill {
namespace {

// Whether the system offers huge pages on advice at all.
bool HugePagesOnAdvice() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    return !modes.empty() && modes.find("[never]") == std::string::npos;
}

// The VmFlags of the mapping holding `address`, as /proc/self/smaps tells them.
std::string FlagsOfMappingAt(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t begin = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> begin >> dash >> end && dash == '-' && line.find(':') > line.find(' ')) {
            inside = at >= begin && at < end;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return "";
}

TEST(LargeBlocksTest, ALargeBlockIsAdvisedHugePagesAndKeepsItsBytes) {
    const size_t words = (size_t(8) << 20) / sizeof(uint32_t);
    std::vector<uint32_t> block;
    block.reserve(words);
    AdviseLargeBlock(block.data(), block.capacity() * sizeof(uint32_t));
    block.resize(words);
    for (size_t i = 0; i < words; ++i) block[i] = uint32_t(i * 2654435761u);
    for (size_t i = 0; i < words; i += 4099) ASSERT_EQ(block[i], uint32_t(i * 2654435761u));
    if (!HugePagesOnAdvice()) GTEST_SKIP() << "no huge pages on this system";
    const std::string flags = FlagsOfMappingAt(block.data() + words / 2);
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}

TEST(LargeBlocksTest, SmallAndOddBlocksAreLeftAsTheyAre) {
    // Below the size, nothing is advised: a heap block shares its pages with others.
    std::vector<uint8_t> small(64 * 1024, 7);
    AdviseLargeBlock(small.data(), small.size());
    EXPECT_EQ(small[12345], 7);
    EXPECT_EQ(FlagsOfMappingAt(small.data()).find(" hg"), std::string::npos);
    // No block, no size, or a large size of an unaligned start: no harm.
    AdviseLargeBlock(nullptr, size_t(64) << 20);
    AdviseLargeBlock(small.data(), 0);
    const size_t bytes = (size_t(3) << 20) + 123;
    std::unique_ptr<uint8_t[]> odd(new uint8_t[bytes + 1]);
    for (size_t i = 0; i <= bytes; ++i) odd[i] = uint8_t(i);
    AdviseLargeBlock(odd.get() + 1, bytes);
    for (size_t i = 0; i <= bytes; i += 997) ASSERT_EQ(odd[i], uint8_t(i));
}

}  // namespace
}  // namespace wordfill
