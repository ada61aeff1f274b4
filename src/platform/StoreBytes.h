#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wordfill::store_bytes {

// The little-endian byte layout the store file and its journal share.

inline void AppendU8(std::string& out, uint8_t value) { out.push_back(static_cast<char>(value)); }

inline void AppendU16(std::string& out, uint16_t value) {
    AppendU8(out, static_cast<uint8_t>(value));
    AppendU8(out, static_cast<uint8_t>(value >> 8));
}

inline void AppendU32(std::string& out, uint32_t value) {
    AppendU16(out, static_cast<uint16_t>(value));
    AppendU16(out, static_cast<uint16_t>(value >> 16));
}

// Overwrites the four bytes at `at` (a length or checksum filled in once what follows is known).
inline void StoreU32At(std::string& out, std::size_t at, uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<char>(value >> (8 * i));
}

// A length-prefixed run of bytes.
inline void AppendBytes(std::string& out, std::string_view bytes) {
    AppendU32(out, static_cast<uint32_t>(bytes.size()));
    out.append(bytes);
}

inline uint16_t LoadU16(std::string_view bytes, std::size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

inline uint32_t LoadU32(std::string_view bytes, std::size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

// Walks a body of bytes; every read checks the bytes that are left first, so a hostile length
// never reads past the end.
class Reader {
  public:
    explicit Reader(std::string_view body) : body_(body) {}

    std::size_t left() const { return body_.size() - at_; }

    std::optional<uint8_t> u8() {
        if (left() < 1) return std::nullopt;
        return static_cast<uint8_t>(body_[at_++]);
    }

    std::optional<uint32_t> u32() {
        if (left() < 4) return std::nullopt;
        const uint32_t value = LoadU32(body_, at_);
        at_ += 4;
        return value;
    }

    std::optional<std::string_view> bytes(uint32_t length) {
        if (left() < length) return std::nullopt;
        const std::string_view value = body_.substr(at_, length);
        at_ += length;
        return value;
    }

  private:
    std::string_view body_;
    std::size_t at_ = 0;
};

}  // namespace wordfill::store_bytes
