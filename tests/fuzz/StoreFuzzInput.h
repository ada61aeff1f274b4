#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/StoreBytes.h"
#include "platform/StoreFileFormat.h"
#include "platform/StoreJournalFormat.h"

namespace wordfill::fuzz {

// `bytes` with the header's body length and the trailing checksum made to fit, so that a mutated
// store file gets past the frame checks to its entries. Shorter than a frame: unchanged.
inline std::string Resealed(std::string_view bytes) {
    std::string file(bytes);
    constexpr std::size_t kFrame = kStoreFileHeaderBytes + kStoreFileChecksumBytes;
    if (file.size() < kFrame) return file;
    auto store32 = [&file](std::size_t at, uint32_t value) { store_bytes::StoreU32At(file, at, value); };
    store32(12, static_cast<uint32_t>(file.size() - kFrame));
    const std::size_t sealed = file.size() - kStoreFileChecksumBytes;
    store32(sealed, StoreFileChecksum(std::string_view(file).substr(0, sealed)));
    return file;
}

// `bytes` as a journal over `storeFile`: the header names that file and is sealed, and every
// record's length and checksum are made to fit, so that a mutated journal gets past the frame
// checks to its changes and is replayed. Shorter than a header: unchanged.
inline std::string ResealedJournal(std::string_view bytes, std::string_view storeFile) {
    std::string journal(bytes);
    if (journal.size() < kStoreJournalHeaderBytes) return journal;
    auto store32 = [&journal](std::size_t at, uint32_t value) { store_bytes::StoreU32At(journal, at, value); };
    auto load32 = [&journal](std::size_t at) { return store_bytes::LoadU32(journal, at); };
    const StoreFileId base = StoreFileIdOf(storeFile);
    store32(8, base.bytes);
    store32(12, base.checksum);
    store32(16, StoreFileChecksum(std::string_view(journal).substr(0, 16)));
    std::size_t at = kStoreJournalHeaderBytes;
    while (journal.size() - at >= kStoreJournalRecordFrameBytes) {
        const std::size_t room = journal.size() - at - kStoreJournalRecordFrameBytes;
        uint32_t length = load32(at);
        if (length > room) {
            length = static_cast<uint32_t>(room);
            store32(at, length);
        }
        store32(at + 4, StoreFileChecksum(std::string_view(journal).substr(at + kStoreJournalRecordFrameBytes, length)));
        at += kStoreJournalRecordFrameBytes + length;
    }
    return journal;
}

// The store_disk input: what stands at each of the store's six names, and the bytes of those that
// are files.
//
//   u8 kinds of the store file (low 4 bits) and of the backup (high 4 bits)
//   u8 kinds of the store's temporary file (low 4 bits) and of the backup's (high 4 bits)
//   u8 kinds of the journal (low 4 bits) and of its temporary file (high 4 bits)
//   then per name, in that order, for a file kind: u16 length (little-endian) and the bytes
// A resealed journal is resealed over the store file planted before it (see ResealedJournal).
enum class PlantedKind : uint8_t {
    Nothing,
    File,
    ResealedFile,  // the bytes resealed (see Resealed)
    EmptyFolder,
    FolderWithAFile,
    LinkToAnotherFile,
    DanglingLink,
    Fifo,
    Count
};

inline constexpr int kPlantedNameCount = 6;
inline constexpr const char* kPlantedNames[kPlantedNameCount] = {
    "prefs.bin", "prefs.bin.bak", "prefs.bin.tmp", "prefs.bin.bak.tmp", "prefs.bin.journal", "prefs.bin.journal.tmp"};

inline std::string StoreDiskInput(const PlantedKind (&kinds)[kPlantedNameCount],
                                  const std::string (&files)[kPlantedNameCount]) {
    std::string input;
    for (int name = 0; name < kPlantedNameCount; name += 2) {
        input.push_back(
            static_cast<char>(static_cast<uint8_t>(kinds[name]) | static_cast<uint8_t>(kinds[name + 1]) << 4));
    }
    for (int name = 0; name < kPlantedNameCount; ++name) {
        if (kinds[name] != PlantedKind::File && kinds[name] != PlantedKind::ResealedFile) continue;
        const std::string& bytes = files[name];
        input.push_back(static_cast<char>(bytes.size() & 0xff));
        input.push_back(static_cast<char>(bytes.size() >> 8 & 0xff));
        input += bytes;
    }
    return input;
}

}  // namespace wordfill::fuzz
