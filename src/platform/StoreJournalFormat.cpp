/*
 * Turns batches of key changes into checksummed journal records and back, and applies decoded
 * batches to a value map. Encoding works in one growing string: a blank frame is reserved, the
 * changes are appended behind it, and the frame is filled in last, once the body is complete.
 * Decoding runs the other way, checking header or frame, then checksum, then contents, and reports
 * problems in the result. A bad header yields no records, while a bad record keeps those before
 * it. The functions share no state, so the caller keeps the order: header first, then records,
 * replayed oldest first.
 */
#include "platform/StoreJournalFormat.h"

#include "platform/StoreBytes.h"
#include "platform/StoreFileFormat.h"

namespace wordfill {
namespace {

using store_bytes::AppendBytes;
using store_bytes::AppendU16;
using store_bytes::AppendU32;
using store_bytes::LoadU32;
using store_bytes::StoreU32At;

// The changes of one record body, or the problem.
std::optional<StoreChanges> DecodeRecordBody(std::string_view body, std::string& problem) {
    store_bytes::Reader reader(body);
    std::optional<uint32_t> count = reader.u32();
    // Every change takes at least nine bytes, which bounds a hostile count.
    if (!count || *count > reader.left() / 9) {
        problem = "bad change count";
        return std::nullopt;
    }
    StoreChanges changes;
    changes.reserve(*count);
    for (uint32_t index = 0; index < *count; ++index) {
        std::optional<uint8_t> tag = reader.u8();
        std::optional<uint32_t> keyLength = reader.u32();
        if (!tag || !keyLength || *keyLength > kStoreMaxKeyBytes) {
            problem = "change " + std::to_string(index) + " has a bad key";
            return std::nullopt;
        }
        // The strict comparison refuses a repeated key as well as one out of order, so each key
        // has one value per record.
        std::optional<std::string_view> key = reader.bytes(*keyLength);
        if (!key || (!changes.empty() && *key <= changes.back().key)) {
            problem = "change " + std::to_string(index) + " has a bad key";
            return std::nullopt;
        }
        // The value starts out as a removal, so the removed tag needs no branch of its own below;
        // it only has to pass the unknown-tag check.
        StoreChange change{std::string(*key), std::nullopt};
        if (*tag == kStoreTagInt) {
            std::optional<uint32_t> number = reader.u32();
            if (!number) {
                problem = "change " + std::to_string(index) + " runs past the record";
                return std::nullopt;
            }
            // Undoes the cast made when encoding: -1 is stored as 0xFFFFFFFF and comes back as -1.
            change.value = static_cast<int32_t>(*number);
        } else if (*tag == kStoreTagText) {
            // `text` stays unset when the length is missing, over the limit or past the end of the
            // body, so one check covers all three.
            std::optional<uint32_t> textLength = reader.u32();
            std::optional<std::string_view> text;
            if (textLength && *textLength <= kStoreMaxTextBytes) text = reader.bytes(*textLength);
            if (!text) {
                problem = "change " + std::to_string(index) + " has a bad text";
                return std::nullopt;
            }
            change.value = std::string(*text);
        } else if (*tag != kStoreTagRemoved) {
            problem = "change " + std::to_string(index) + " has the unknown tag " + std::to_string(*tag);
            return std::nullopt;
        }
        changes.push_back(std::move(change));
    }
    if (reader.left() != 0) {
        problem = std::to_string(reader.left()) + " bytes left after the changes";
        return std::nullopt;
    }
    return changes;
}

// Starts a record of `count` changes at the end of `out`; returns where it starts.
std::size_t BeginRecord(std::string& out, std::size_t count) {
    // An offset, not a pointer, because appending the changes may move the string's storage.
    const std::size_t start = out.size();
    out.append(kStoreJournalRecordFrameBytes, '\0');
    AppendU32(out, static_cast<uint32_t>(count));
    return start;
}

// One change of a record: the key's new value, or none when it was removed.
void AppendChange(std::string& out, std::string_view key, const StoreValue* value) {
    const auto* number = value ? std::get_if<int32_t>(value) : nullptr;
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    out.push_back(static_cast<char>(number ? kStoreTagInt : text ? kStoreTagText : kStoreTagRemoved));
    AppendBytes(out, key);
    if (number) AppendU32(out, static_cast<uint32_t>(*number));
    if (text) AppendBytes(out, *text);
}

// Fills in the length and checksum of the record begun at `start`.
void SealRecord(std::string& out, std::size_t start) {
    // The body begins at the change count and leaves out the frame, so filling in the frame
    // doesn't alter what the checksum covers. Setting "score" to 7 takes 4 + 1 + 4 + 5 + 4 = 18
    // body bytes, and 26 with the frame.
    const std::string_view body = std::string_view(out).substr(start + kStoreJournalRecordFrameBytes);
    StoreU32At(out, start, static_cast<uint32_t>(body.size()));
    StoreU32At(out, start + 4, StoreFileChecksum(body));
}

// Decodes the records from `at` on into `result`, up to the end or the first torn or damaged one;
// `at` ends behind the last whole record.
void DecodeRecords(std::string_view bytes, std::size_t at, StoreJournalDecodeResult& result) {
    while (at < bytes.size()) {
        const std::string where =
            "record " + std::to_string(result.records.size() + 1) + " at byte " + std::to_string(at) + ": ";
        // Must come before the length test, whose subtraction would wrap around with fewer than
        // eight bytes left.
        if (bytes.size() - at < kStoreJournalRecordFrameBytes) {
            result.problem = where + "torn in its frame";
            break;
        }
        const uint32_t length = LoadU32(bytes, at);
        if (length > bytes.size() - at - kStoreJournalRecordFrameBytes) {
            result.problem = where + "torn: it announces " + std::to_string(length) + " bytes, " +
                             std::to_string(bytes.size() - at - kStoreJournalRecordFrameBytes) + " follow";
            break;
        }
        // The checksum is compared before the body is parsed, so ordinary disk damage is reported
        // as such and not as a strange key or tag.
        const std::string_view body = bytes.substr(at + kStoreJournalRecordFrameBytes, length);
        if (LoadU32(bytes, at + 4) != StoreFileChecksum(body)) {
            result.problem = where + "checksum mismatch";
            break;
        }
        std::string problem;
        std::optional<StoreChanges> changes = DecodeRecordBody(body, problem);
        if (!changes) {
            result.problem = where + problem;
            break;
        }
        result.records.push_back(std::move(*changes));
        // Moves on only after the record is stored; each break above leaves `at` at the start of
        // the failed record. With a 20-byte header, a 26-byte record and 5 stray bytes, wholeBytes
        // is 46.
        at += kStoreJournalRecordFrameBytes + length;
    }
    result.wholeBytes = at;
}

}  // namespace

StoreFileId StoreFileIdOf(std::string_view storeFileBytes) {
    return {static_cast<uint32_t>(storeFileBytes.size()), StoreFileChecksum(storeFileBytes)};
}

std::string EncodeStoreJournalHeader(StoreFileId base) {
    std::string out(kStoreJournalMagic);
    AppendU16(out, kStoreJournalVersion);
    AppendU16(out, 0);
    AppendU32(out, base.bytes);
    AppendU32(out, base.checksum);
    // The checksum is computed before its own four bytes are appended, so it covers exactly the 16
    // bytes that the decoder checks.
    AppendU32(out, StoreFileChecksum(out));
    return out;
}

// Writes the changes in the order given; the decoder refuses the record unless their keys ascend
// without repeats.
void AppendStoreJournalRecord(std::string& out, const StoreChanges& changes) {
    const std::size_t start = BeginRecord(out, changes.size());
    for (const StoreChange& change : changes)
        AppendChange(out, change.key, change.value ? &*change.value : nullptr);
    SealRecord(out, start);
}

void AppendStoreJournalRecord(std::string& out, const std::set<std::string>& changed,
                              const StoreValues& values) {
    const std::size_t start = BeginRecord(out, changed.size());
    // The set iterates in ascending order without duplicates, which is the order the decoder
    // demands.
    for (const std::string& key : changed) {
        auto it = values.find(key);
        AppendChange(out, key, it == values.end() ? nullptr : &it->second);
    }
    SealRecord(out, start);
}

void ApplyStoreChanges(StoreValues& values, const StoreChanges& changes) {
    for (const StoreChange& change : changes) {
        if (change.value) {
            values.insert_or_assign(change.key, *change.value);
        } else {
            // Erasing a key that is already gone does nothing, which lets a record be replayed
            // over values that already include it.
            values.erase(change.key);
        }
    }
}

StoreJournalDecodeResult DecodeStoreJournal(std::string_view bytes) {
    StoreJournalDecodeResult result;
    if (bytes.size() > kStoreMaxJournalBytes) {
        result.problem = "too large: " + std::to_string(bytes.size()) + " bytes, the limit is " +
                         std::to_string(kStoreMaxJournalBytes);
        return result;
    }
    if (bytes.size() < kStoreJournalHeaderBytes) {
        result.problem = "truncated: " + std::to_string(bytes.size()) + " bytes, shorter than the header";
        return result;
    }
    if (bytes.substr(0, kStoreJournalMagic.size()) != kStoreJournalMagic) {
        result.problem = "not a journal (bad magic)";
        return result;
    }
    const std::string_view header = bytes.substr(0, kStoreJournalHeaderBytes);
    // Checked before the version, so a damaged version field is reported as damage and not as an
    // unsupported version.
    if (LoadU32(header, 16) != StoreFileChecksum(header.substr(0, 16))) {
        result.problem = "header checksum mismatch";
        return result;
    }
    if (header[4] != static_cast<char>(kStoreJournalVersion) || header[5] != 0) {
        result.problem = "unsupported version";
        return result;
    }
    if (header[6] != 0 || header[7] != 0) {
        result.problem = "reserved header field is not zero";
        return result;
    }
    // Set before the records are read: a torn record leaves `ok` true and fills `problem`, so
    // callers need to look at both.
    result.ok = true;
    result.base = {LoadU32(header, 8), LoadU32(header, 12)};
    DecodeRecords(bytes, kStoreJournalHeaderBytes, result);
    return result;
}

// With no header to refuse, `ok` is true whatever the input, and only `problem` tells of a bad
// record. Empty input gives no records and no problem, as in a sync round with nothing pending.
StoreJournalDecodeResult DecodeStoreJournalRecords(std::string_view records) {
    StoreJournalDecodeResult result;
    result.ok = true;
    DecodeRecords(records, 0, result);
    return result;
}

}  // namespace wordfill
