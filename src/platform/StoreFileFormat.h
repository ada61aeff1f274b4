#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace wordfill {

// The on-disk form of the preference store. Every number is little-endian.
//
//   header  "WFPS"  u16 version (1)  u16 reserved (0)  u32 entry count  u32 body length
//   body    per entry, keys in strictly ascending byte order:
//           u8 tag (1 = int32, 2 = text)  u32 key length  key bytes
//           then an i32 for an integer, or u32 text length and the text bytes
//   trailer u32 CRC-32 of the header and the body
//
// The checksum catches a torn or damaged file, the lengths and the ascending keys make any other
// change visible, and the limits below keep a hostile file from costing more than a few megabytes.
// One set of values has exactly one encoding, so decoding and encoding again gives the same bytes.

inline constexpr std::string_view kStoreFileMagic = "WFPS";
inline constexpr uint16_t kStoreFileVersion = 1;
inline constexpr std::size_t kStoreFileHeaderBytes = 16;
inline constexpr std::size_t kStoreFileChecksumBytes = 4;
inline constexpr uint8_t kStoreTagInt = 1;
inline constexpr uint8_t kStoreTagText = 2;

inline constexpr std::size_t kStoreMaxFileBytes = 4u << 20;
inline constexpr std::size_t kStoreMaxKeyBytes = 4096;
inline constexpr std::size_t kStoreMaxTextBytes = 1u << 20;

struct StoreDecodeResult {
    bool ok = false;
    StoreValues values;
    // What was wrong, for the log, when !ok.
    std::string problem;
};

// The bytes of a store file holding `values`. Callers keep keys and texts within the limits
// (see StoreEntryProblem); the result may still exceed kStoreMaxFileBytes when there are many.
std::string EncodeStoreFile(const StoreValues& values);

// How many bytes one entry takes in the body of a store file.
std::size_t StoreEntryBytes(const std::string& key, const StoreValue& value);

// The store file holding no entries.
const std::string& EmptyStoreFileBytes();

// Why a store of `bytes` bytes is not written: over kStoreMaxFileBytes.
std::string StoreTooLargeProblem(std::size_t bytes);

// Reads a whole store file; never throws and never trusts a length before checking it.
StoreDecodeResult DecodeStoreFile(std::string_view bytes);

// Why a key or text cannot be stored, or empty when it can.
std::string StoreEntryProblem(std::string_view key, std::size_t textBytes);

// The CRC-32 that seals a store file, over `bytes`.
uint32_t StoreFileChecksum(std::string_view bytes);

}  // namespace wordfill
