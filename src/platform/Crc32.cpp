/*
 * Computes a CRC-32 byte by byte, using a table of 256 remainders built at compile time.
 */
#include "platform/Crc32.h"

#include <array>

namespace wordfill {
namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    // The low byte of the running value picks the table entry; the other 24 bits move down.
    for (const char byte : bytes) crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    // Empty input gives 0.
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace wordfill
