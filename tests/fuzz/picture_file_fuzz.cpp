// Any bytes as a file of the on-disk picture cache: the reader never crashes, never reads past what
// the file holds, and a picture it accepts is exactly the one the file describes: written again by
// the cache it gives the very same bytes.
#include <unistd.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/sdl/PictureFileCache.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBuild = "fuzz build";
// The file's header: format mark, width, height, key length, build length, pixels' CRC-32.
constexpr size_t kHeaderSize = 8 + 5 * 4;
constexpr uint32_t kLargestFuzzedSide = 64;

uint32_t Field(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// A folder of this process's own, removed when the fuzzer exits.
struct ScratchFolder {
    ScratchFolder()
        : path(fs::temp_directory_path() / ("wordfill-fuzz-pictures-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
        wordfill::SetLogSink([](std::string_view) {});
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

const fs::path& Folder() {
    static const ScratchFolder folder;
    return folder.path;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts `bytes` where the cache looks for the picture the header names (or a 1x1 one when the bytes
// name none) and checks what the cache makes of it.
void CheckFile(std::string_view bytes) {
    std::string key = "fuzz.picture";
    int width = 1, height = 1;
    if (bytes.size() >= kHeaderSize) {
        const uint32_t w = Field(bytes, 8), h = Field(bytes, 12), keyLength = Field(bytes, 16);
        if (w >= 1 && w <= kLargestFuzzedSide && h >= 1 && h <= kLargestFuzzedSide) {
            width = int(w);
            height = int(h);
        }
        if (keyLength <= bytes.size() - kHeaderSize) key.assign(bytes.substr(kHeaderSize, keyLength));
    }
    wordfill::PictureFileCache cache(Folder(), kBuild);
    const fs::path path = cache.FileFor(key, width, height);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    const auto image = cache.Load(key, width, height);
    if (image) {
        if (image->width != width || image->height != height ||
            image->pixels.size() != size_t(width) * size_t(height)) {
            std::abort();
        }
        cache.Save(key, *image);
        if (ReadFile(path) != bytes) std::abort();
    }
    fs::remove(path);
}

// The same bytes with the pixels' checksum set right, so that mutations get past it to the rest.
std::string Resealed(std::string_view bytes) {
    std::string sealed(bytes);
    if (sealed.size() < kHeaderSize) return sealed;
    const uint64_t texts = uint64_t(Field(bytes, 16)) + Field(bytes, 20);
    if (texts > sealed.size() - kHeaderSize) return sealed;
    const size_t pixelsAt = kHeaderSize + size_t(texts);
    const uint32_t crc = uint32_t(
        crc32_z(0L, reinterpret_cast<const Bytef*>(sealed.data() + pixelsAt), sealed.size() - pixelsAt));
    std::memcpy(sealed.data() + 24, &crc, sizeof crc);
    return sealed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckFile(bytes);
    CheckFile(Resealed(bytes));
    return 0;
}
