/*
 * Stores rasterised pictures with the page and reads them back as checked pixels. Saving packs
 * header, texts and pixels with Encode and hands the bytes over; loading asks the page for an
 * entry's length, allocates that much, copies the bytes in and lets Decode accept or refuse them.
 * The JavaScript bridges share one page object and give a neutral answer when it is absent. The
 * build text is written into an entry and compared on reading. StartOver ends saving for good,
 * while loading goes on.
 */
#include "engine/web/BrowserPictureCache.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/Crc32.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

constexpr char kMark[8] = {'W', 'F', 'P', 'I', 'C', '2', '\n', '\0'};
constexpr size_t kFields = 6;
// 8 bytes of mark and 6 fields of 4 make 32, so the shortest entry, with no texts, no pixels and
// its closing checksum, is 36 bytes.
constexpr size_t kHeader = sizeof kMark + kFields * 4;
// No name or build is longer; a header saying so is garbage.
constexpr uint32_t kLongestText = 4096;

// The build the page runs (its wasm file's served name and size); empty when the page has no
// picture cache.
EM_JS(char*, wordfill_picture_cache_build, (), {
    const cache = window.WordfillPage && window.WordfillPage.pictureCache;
    if (!cache || !cache.build) return 0;
    const length = lengthBytesUTF8(cache.build) + 1;
    const text = _malloc(length);
    if (text) stringToUTF8(cache.build, text, length);
    return text;
});

// The length of the entry of that name, taken from the page and held for the copy below; -1 when
// the page holds none.
EM_JS(int, wordfill_picture_cache_take, (const char* name), {
    const cache = window.WordfillPage && window.WordfillPage.pictureCache;
    const entry = cache ? cache.take(UTF8ToString(name)) : null;
    Module.wordfillTakenPicture = entry;
    return entry ? entry.length : -1;
});

// The entry taken last, copied to `into` (as many bytes as its length said).
EM_JS(void, wordfill_picture_cache_copy_taken, (uint8_t* into), {
    const entry = Module.wordfillTakenPicture;
    Module.wordfillTakenPicture = null;
    if (entry) HEAPU8.set(entry, into);
});

// slice makes a copy outside the wasm heap, so the page can keep the bytes after the caller's
// buffer is freed.
EM_JS(void, wordfill_picture_cache_put, (const char* name, const uint8_t* bytes, int length), {
    const cache = window.WordfillPage && window.WordfillPage.pictureCache;
    if (cache) cache.put(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
});

// Compared strictly with false, so a page with no cache, or a cache without this flag, counts as
// ready and nobody waits for it.
EM_JS(int, wordfill_picture_cache_ready, (), {
    const cache = window.WordfillPage && window.WordfillPage.pictureCache;
    return !cache || cache.isReady !== false ? 1 : 0;
});

EM_JS(int, wordfill_picture_cache_all_read, (), {
    const cache = window.WordfillPage && window.WordfillPage.pictureCache;
    return !cache || cache.allRead !== false ? 1 : 0;
});

EM_JS(void, wordfill_picture_cache_start_over, (), {
    const cache = window.WordfillPage && window.WordfillPage.pictureCache;
    if (cache) cache.startOver();
});

// The text comes from the module's malloc, so it is copied and freed here. An absent cache and a
// failed allocation both give an empty string, on which Save writes nothing.
std::string Build() {
    char* text = wordfill_picture_cache_build();
    if (!text) return {};
    std::string build(text);
    std::free(text);
    return build;
}

// Lowest byte first whatever the machine's order: 0x01020304 is appended as 04 03 02 01, which
// GetU32 puts together again.
void PutU32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

uint32_t GetU32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint32_t Checksum(const uint8_t* bytes, size_t length) {
    return Crc32(std::string_view(reinterpret_cast<const char*>(bytes), length));
}

}  // namespace

bool BrowserPictureCache::PageReady() {
    return wordfill_picture_cache_ready() != 0;
}

bool BrowserPictureCache::AllRead() {
    return wordfill_picture_cache_all_read() != 0;
}

std::string BrowserPictureCache::EntryName(const std::string& key, int width, int height) {
    return key + " " + std::to_string(width) + "x" + std::to_string(height);
}

std::vector<uint8_t> BrowserPictureCache::Encode(const std::string& build, const std::string& key, int width,
                                                 int height, bool opaque, const std::vector<uint8_t>& rgba) {
    // Counted from the buffer, not from width times height. The two must agree, or Decode will
    // refuse the entry for its pixel length.
    const size_t count = rgba.size() / 4;
    const size_t pixelBytes = count * Pixels::BytesPerPixel(opaque);
    std::vector<uint8_t> bytes(kMark, kMark + sizeof kMark);
    // Two by two opaque pixels with a build of 5 bytes and a key of 4 take 32 + 5 + 4 + 12 + 4 =
    // 57 bytes.
    bytes.reserve(kHeader + build.size() + key.size() + pixelBytes + 4);
    PutU32(bytes, uint32_t(build.size()));
    PutU32(bytes, uint32_t(key.size()));
    PutU32(bytes, uint32_t(width));
    PutU32(bytes, uint32_t(height));
    PutU32(bytes, opaque ? 1u : 0u);
    PutU32(bytes, uint32_t(pixelBytes));
    bytes.insert(bytes.end(), build.begin(), build.end());
    bytes.insert(bytes.end(), key.begin(), key.end());
    if (opaque) {
        // Every alpha is 255: only the colours are kept.
        const size_t start = bytes.size();
        bytes.resize(start + pixelBytes);
        uint8_t* rgb = bytes.data() + start;
        for (size_t i = 0; i < count; ++i) {
            rgb[i * 3 + 0] = rgba[i * 4 + 0];
            rgb[i * 3 + 1] = rgba[i * 4 + 1];
            rgb[i * 3 + 2] = rgba[i * 4 + 2];
        }
    } else {
        bytes.insert(bytes.end(), rgba.begin(), rgba.begin() + std::ptrdiff_t(pixelBytes));
    }
    // Computed over the bytes so far, before its own four are appended, so Decode leaves those
    // four out as well.
    PutU32(bytes, Checksum(bytes.data() + sizeof kMark, bytes.size() - sizeof kMark));
    return bytes;
}

std::optional<BrowserPictureCache::Pixels> BrowserPictureCache::Decode(std::unique_ptr<uint8_t[]> entry,
                                                                       size_t size, const std::string& build,
                                                                       const std::string& key, int width,
                                                                       int height, std::string& why) {
    const uint8_t* bytes = entry.get();
    // The size is tested first: the mark, the fields and the closing checksum can then be read
    // without leaving the buffer.
    if (size < kHeader + 4 || std::memcmp(bytes, kMark, sizeof kMark) != 0) {
        why = "is not a picture of this cache";
        return std::nullopt;
    }
    const uint8_t* field = bytes + sizeof kMark;
    const uint32_t buildLength = GetU32(field);
    const uint32_t keyLength = GetU32(field + 4);
    const uint32_t entryWidth = GetU32(field + 8);
    const uint32_t entryHeight = GetU32(field + 12);
    const uint32_t opaque = GetU32(field + 16);
    const uint32_t pixelBytes = GetU32(field + 20);
    // Worked in 64 bits, as 65536 by 65536 would wrap to 0 in 32. The exact total also proves that
    // texts and pixels lie inside the entry before they are touched.
    if (buildLength > kLongestText || keyLength > kLongestText || opaque > 1 ||
        uint64_t(pixelBytes) != uint64_t(entryWidth) * entryHeight * Pixels::BytesPerPixel(opaque == 1) ||
        size != kHeader + uint64_t(buildLength) + keyLength + pixelBytes + 4) {
        why = "has a damaged header or length";
        return std::nullopt;
    }
    // Checked before the texts are compared, so a flipped byte in the build is reported as damage,
    // not as another build.
    const uint32_t stored = GetU32(bytes + size - 4);
    if (Checksum(bytes + sizeof kMark, size - sizeof kMark - 4) != stored) {
        why = "fails its checksum";
        return std::nullopt;
    }
    const char* text = reinterpret_cast<const char*>(bytes + kHeader);
    if (std::string_view(text, buildLength) != build) {
        why = "is of another build";
        return std::nullopt;
    }
    if (std::string_view(text + buildLength, keyLength) != key || entryWidth != uint32_t(width) ||
        entryHeight != uint32_t(height)) {
        why = "holds another picture";
        return std::nullopt;
    }
    const size_t offset = kHeader + buildLength + keyLength;
    return Pixels{std::move(entry), offset, opaque == 1};
}

std::optional<BrowserPictureCache::Pixels> BrowserPictureCache::Load(const std::string& key, int width,
                                                                     int height) {
    if (key.empty() || key[0] == '@') return std::nullopt;  // a picture of no name lives only now
    const std::string name = EntryName(key, width, height);
    // Take and copy belong together: the page side holds one taken entry, and another take in
    // between would replace it. A length of 0 passes here and is refused by Decode.
    const int length = wordfill_picture_cache_take(name.c_str());
    if (length < 0) return std::nullopt;
    // Left uncleared: every byte is copied over at once.
    std::unique_ptr<uint8_t[]> entry(new uint8_t[size_t(length)]);
    wordfill_picture_cache_copy_taken(entry.get());
    std::string why;
    std::optional<Pixels> pixels = Decode(std::move(entry), size_t(length), Build(), key, width, height, why);
    if (!pixels) {
        ++counts_.refused;
        Log("picture cache: " + name + " " + why + "; drawing " + key + " anew");
        return std::nullopt;
    }
    ++counts_.loaded;
    return pixels;
}

void BrowserPictureCache::Save(const std::string& key, int width, int height, bool opaque,
                               const std::vector<uint8_t>& rgba) {
    // These are the keys Load turns away, so nothing is stored that could not be looked up again.
    // After StartOver a save is dropped without being counted.
    if (ended_ || key.empty() || key[0] == '@') return;
    const std::string build = Build();
    if (build.empty()) return;
    const std::vector<uint8_t> entry = Encode(build, key, width, height, opaque, rgba);
    wordfill_picture_cache_put(EntryName(key, width, height).c_str(), entry.data(), int(entry.size()));
    ++counts_.saved;
}

// Can be called every frame: the flag lets the page be told once.
void BrowserPictureCache::StartOver() {
    if (ended_) return;
    ended_ = true;
    wordfill_picture_cache_start_over();
}

}  // namespace wordfill
