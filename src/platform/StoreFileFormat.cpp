/*
 * Turns a set of preference values into one sealed block of bytes and back. Encoding adds up the
 * entry sizes first, because the header carries the body length ahead of the entries, and appends
 * the checksum last, over all that precedes it. Decoding works from the outside in: total size,
 * header fields, body length, checksum, and only then the entries one by one. The first check that
 * fails ends decoding with a problem text and no values.
 */
#include "platform/StoreFileFormat.h"
#include "platform/StoreBytes.h"

#if WORDFILL_HAVE_ZLIB
#include <zlib.h>
#else
#include "platform/Crc32.h"
#endif

#include <optional>

namespace wordfill {
namespace {

using store_bytes::AppendBytes;
using store_bytes::AppendU16;
using store_bytes::AppendU32;
using store_bytes::AppendU8;
using store_bytes::LoadU16;
using store_bytes::LoadU32;

// Builds a fresh result, so ok stays false and entries that DecodeStoreFile had already collected
// are dropped.
StoreDecodeResult Failure(std::string problem) {
    StoreDecodeResult result;
    result.problem = std::move(problem);
    return result;
}

std::string EntryFailure(uint32_t index, std::string_view what) {
    return "entry " + std::to_string(index) + ": " + std::string(what);
}

}  // namespace

// Tag, key length, key, then four bytes that are either the integer itself or the length of the
// text. The key "level" takes 1 + 4 + 5 + 4 = 14 bytes with an integer and 17 with the text "abc".
// This must match what EncodeStoreFile appends, since the decoder compares the announced sum with
// the real body length.
std::size_t StoreEntryBytes(const std::string& key, const StoreValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return 1 + 4 + key.size() + 4 + (text ? text->size() : 0);
}

// Encoded once, on the first call, and kept until the program ends, so callers may hold the
// reference. It is 20 bytes long: header and checksum around an empty body.
const std::string& EmptyStoreFileBytes() {
    static const std::string empty = EncodeStoreFile({});
    return empty;
}

std::string StoreTooLargeProblem(std::size_t bytes) {
    return "the store needs " + std::to_string(bytes) + " bytes, over the limit of " +
           std::to_string(kStoreMaxFileBytes);
}

std::string EncodeStoreFile(const StoreValues& values) {
    std::size_t bodyBytes = 0;
    for (const auto& [key, value] : values) bodyBytes += StoreEntryBytes(key, value);
    std::string out;
    out.reserve(kStoreFileHeaderBytes + bodyBytes + kStoreFileChecksumBytes);
    out.append(kStoreFileMagic);
    AppendU16(out, kStoreFileVersion);
    AppendU16(out, 0);
    AppendU32(out, static_cast<uint32_t>(values.size()));
    AppendU32(out, static_cast<uint32_t>(bodyBytes));
    // Entries go out in the map's own order, which has to be ascending by key because the decoder
    // refuses anything else.
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            AppendU8(out, kStoreTagInt);
            AppendBytes(out, key);
            AppendU32(out, static_cast<uint32_t>(*number));
        } else {
            AppendU8(out, kStoreTagText);
            AppendBytes(out, key);
            AppendBytes(out, std::get<std::string>(value));
        }
    }
    // The argument is computed before anything is appended, so the checksum covers the header and
    // the body but not itself.
    AppendU32(out, StoreFileChecksum(out));
    return out;
}

StoreDecodeResult DecodeStoreFile(std::string_view bytes) {
    constexpr std::size_t kFrameBytes = kStoreFileHeaderBytes + kStoreFileChecksumBytes;
    if (bytes.size() > kStoreMaxFileBytes) {
        return Failure("too large: " + std::to_string(bytes.size()) + " bytes, the limit is " +
                       std::to_string(kStoreMaxFileBytes));
    }
    // Past this check the fixed offsets read below lie inside the input, and the subtraction for
    // the body length cannot wrap.
    if (bytes.size() < kFrameBytes) {
        return Failure("truncated: " + std::to_string(bytes.size()) + " bytes, shorter than the " +
                       std::to_string(kFrameBytes) + "-byte frame");
    }
    if (bytes.substr(0, kStoreFileMagic.size()) != kStoreFileMagic)
        return Failure("not a store file (bad magic)");
    uint16_t version = LoadU16(bytes, 4);
    if (version != kStoreFileVersion) return Failure("unsupported version " + std::to_string(version));
    if (LoadU16(bytes, 6) != 0) return Failure("reserved header field is not zero");
    uint32_t entryCount = LoadU32(bytes, 8);
    uint32_t bodyBytes = LoadU32(bytes, 12);
    std::size_t actualBodyBytes = bytes.size() - kFrameBytes;
    if (bodyBytes != actualBodyBytes) {
        return Failure("length mismatch: the header announces a body of " + std::to_string(bodyBytes) +
                       " bytes, the file holds " + std::to_string(actualBodyBytes) +
                       " (truncated or padded)");
    }
    std::string_view sealed = bytes.substr(0, bytes.size() - kStoreFileChecksumBytes);
    uint32_t storedChecksum = LoadU32(bytes, sealed.size());
    uint32_t actualChecksum = StoreFileChecksum(sealed);
    if (storedChecksum != actualChecksum) {
        return Failure("checksum mismatch: stored " + std::to_string(storedChecksum) + ", computed " +
                       std::to_string(actualChecksum));
    }

    StoreDecodeResult result;
    store_bytes::Reader reader(sealed.substr(kStoreFileHeaderBytes));
    // Points at the key stored inside result.values; null until the first entry is in, so the
    // first key may even be empty.
    const std::string* previousKey = nullptr;
    // The count needs no limit of its own: each pass uses up body bytes or returns, so too large a
    // count stops where the body ends.
    for (uint32_t index = 0; index < entryCount; ++index) {
        std::optional<uint8_t> tag = reader.u8();
        std::optional<uint32_t> keyLength = reader.u32();
        if (!tag || !keyLength) return Failure(EntryFailure(index, "runs past the end of the body"));
        if (*tag != kStoreTagInt && *tag != kStoreTagText) {
            return Failure(EntryFailure(index, "unknown type tag " + std::to_string(*tag)));
        }
        if (*keyLength > kStoreMaxKeyBytes) {
            return Failure(
                EntryFailure(index, "key of " + std::to_string(*keyLength) + " bytes is over the limit"));
        }
        std::optional<std::string_view> key = reader.bytes(*keyLength);
        if (!key) return Failure(EntryFailure(index, "key runs past the end of the body"));
        if (previousKey && *key <= *previousKey) {
            return Failure(
                EntryFailure(index, "key is not above the previous one (duplicate or out of order)"));
        }
        StoreValue value;
        if (*tag == kStoreTagInt) {
            std::optional<uint32_t> number = reader.u32();
            if (!number) return Failure(EntryFailure(index, "integer runs past the end of the body"));
            value = static_cast<int32_t>(*number);
        } else {
            std::optional<uint32_t> textLength = reader.u32();
            if (!textLength) return Failure(EntryFailure(index, "text length runs past the end of the body"));
            if (*textLength > kStoreMaxTextBytes) {
                return Failure(EntryFailure(
                    index, "text of " + std::to_string(*textLength) + " bytes is over the limit"));
            }
            std::optional<std::string_view> text = reader.bytes(*textLength);
            if (!text) return Failure(EntryFailure(index, "text runs past the end of the body"));
            value = std::string(*text);
        }
        // Keys arrive in ascending order, so the end is the right hint for the insertion.
        auto inserted = result.values.emplace_hint(result.values.end(), std::string(*key), std::move(value));
        previousKey = &inserted->first;
    }
    if (reader.left() != 0) {
        return Failure(std::to_string(reader.left()) + " bytes left after the " + std::to_string(entryCount) +
                       " entries the header announces");
    }
    result.ok = true;
    return result;
}

// Applies the same inclusive limits as DecodeStoreFile: a key of 4096 bytes passes, one of 4097
// does not. When key and text are both too long, only the key is reported.
std::string StoreEntryProblem(std::string_view key, std::size_t textBytes) {
    if (key.size() > kStoreMaxKeyBytes) {
        return "key of " + std::to_string(key.size()) + " bytes is over the limit of " +
               std::to_string(kStoreMaxKeyBytes);
    }
    if (textBytes > kStoreMaxTextBytes) {
        return "text of " + std::to_string(textBytes) + " bytes is over the limit of " +
               std::to_string(kStoreMaxTextBytes);
    }
    return {};
}

uint32_t StoreFileChecksum(std::string_view bytes) {
#if WORDFILL_HAVE_ZLIB
    // With a null buffer zlib returns the starting value of the checksum, which the next call
    // continues over the bytes.
    uLong crc = crc32_z(0L, Z_NULL, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return static_cast<uint32_t>(crc);
#else
    // The browser build has no zlib; the same checksum, so a store moves between builds.
    return Crc32(bytes);
#endif
}

}  // namespace wordfill
