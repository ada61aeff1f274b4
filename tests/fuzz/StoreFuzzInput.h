#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/StoreFileFormat.h"

namespace wordfill::fuzz {

// `bytes` with the header's body length and the trailing checksum made to fit, so that a mutated
// store file gets past the frame checks to its entries. Shorter than a frame: unchanged.
inline std::string Resealed(std::string_view bytes) {
    std::string file(bytes);
    constexpr std::size_t kFrame = kStoreFileHeaderBytes + kStoreFileChecksumBytes;
    if (file.size() < kFrame) return file;
    auto store32 = [&file](std::size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    };
    store32(12, static_cast<uint32_t>(file.size() - kFrame));
    const std::size_t sealed = file.size() - kStoreFileChecksumBytes;
    store32(sealed, StoreFileChecksum(std::string_view(file).substr(0, sealed)));
    return file;
}

// The store_disk input: what stands at each of the store's four names, and the bytes of those that
// are files.
//
//   u8 kinds of the store file (low 4 bits) and of the backup (high 4 bits)
//   u8 kinds of the store's temporary file (low 4 bits) and of the backup's (high 4 bits)
//   then per name, in that order, for a file kind: u16 length (little-endian) and the bytes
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

inline constexpr const char* kPlantedNames[] = {"prefs.bin", "prefs.bin.bak", "prefs.bin.tmp",
                                                "prefs.bin.bak.tmp"};

inline std::string StoreDiskInput(const PlantedKind (&kinds)[4], const std::string (&files)[4]) {
    std::string input;
    input.push_back(static_cast<char>(static_cast<uint8_t>(kinds[0]) | static_cast<uint8_t>(kinds[1]) << 4));
    input.push_back(static_cast<char>(static_cast<uint8_t>(kinds[2]) | static_cast<uint8_t>(kinds[3]) << 4));
    for (int name = 0; name < 4; ++name) {
        if (kinds[name] != PlantedKind::File && kinds[name] != PlantedKind::ResealedFile) continue;
        const std::string& bytes = files[name];
        input.push_back(static_cast<char>(bytes.size() & 0xff));
        input.push_back(static_cast<char>(bytes.size() >> 8 & 0xff));
        input += bytes;
    }
    return input;
}

}  // namespace wordfill::fuzz
