#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PreferenceStore.h"

namespace wordfill {

// The on-disk form of the store's journal: the changes of each flush since the store file was
// written, appended one record per flush. Every number is little-endian.
//
//   header  "WFPJ"  u16 version (1)  u16 reserved (0)
//           u32 length and u32 CRC-32 of the store file the journal continues
//           u32 CRC-32 of the 16 bytes before it
//   record  u32 body length  u32 CRC-32 of the body
//           body: u32 change count, then per change, keys in strictly ascending byte order:
//           u8 tag (1 = int32, 2 = text, 3 = removed)  u32 key length  key bytes
//           then an i32 for an integer, u32 text length and the text bytes for a text, nothing for
//           a removal
//
// A record holds each changed key's value as a whole, so replaying it twice, or over a store file
// that already holds some of the records, gives the same values: the journal stays valid over the
// store file written from it until it is replaced. The header names its store file, so that it is
// never replayed over another one. A record that is torn or fails its checksum ends the journal:
// nothing behind it is trusted.

inline constexpr std::string_view kStoreJournalMagic = "WFPJ";
inline constexpr uint16_t kStoreJournalVersion = 1;
inline constexpr std::size_t kStoreJournalHeaderBytes = 20;
inline constexpr std::size_t kStoreJournalRecordFrameBytes = 8;
inline constexpr uint8_t kStoreTagRemoved = 3;
// A journal is folded into a new store file long before this; beyond it a flush writes the store
// file itself.
inline constexpr std::size_t kStoreMaxJournalBytes = 16u << 20;

// Which store file a journal continues: the file's length and its CRC-32 as a whole.
struct StoreFileId {
    uint32_t bytes = 0;
    uint32_t checksum = 0;
    bool operator==(const StoreFileId&) const = default;
};
StoreFileId StoreFileIdOf(std::string_view storeFileBytes);

// One changed key: its new value, or none when it was removed.
struct StoreChange {
    std::string key;
    std::optional<StoreValue> value;
    bool operator==(const StoreChange&) const = default;
};
// Keys in strictly ascending order.
using StoreChanges = std::vector<StoreChange>;

std::string EncodeStoreJournalHeader(StoreFileId base);
// Appends one record; callers keep keys and texts within the store's limits.
void AppendStoreJournalRecord(std::string& out, const StoreChanges& changes);
// The same record for the keys `changed` with their values now in `values` (a key not there was
// removed), without copying them into StoreChanges first.
void AppendStoreJournalRecord(std::string& out, const std::set<std::string>& changed,
                              const StoreValues& values);
void ApplyStoreChanges(StoreValues& values, const StoreChanges& changes);

struct StoreJournalDecodeResult {
    // False when the header is unusable; `problem` says why and nothing else is set.
    bool ok = false;
    StoreFileId base;
    std::vector<StoreChanges> records;
    // How many bytes from the start hold the header and the whole records.
    std::size_t wholeBytes = 0;
    // Why the bytes behind wholeBytes were dropped (a torn or damaged record), or why !ok.
    std::string problem;
};

// Reads a whole journal; never throws and never trusts a length before checking it.
StoreJournalDecodeResult DecodeStoreJournal(std::string_view bytes);
// Reads records alone, as they follow the header, with the same checks; `base` stays unset and
// wholeBytes counts from the first record.
StoreJournalDecodeResult DecodeStoreJournalRecords(std::string_view records);

}  // namespace wordfill
