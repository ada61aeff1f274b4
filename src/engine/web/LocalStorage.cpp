/*
 * Stores byte strings in the browser's localStorage, which holds text, by mapping each byte to the
 * character of the same number. Set builds such a text from the bytes; Get has the script write a
 * length and the bytes into a malloc'd block, copies them and frees the block. Script exceptions
 * are caught at the boundary and reach C++ as false or no value.
 */
#include "engine/web/LocalStorage.h"

#include <emscripten.h>

#include <cstdlib>

namespace wordfill {
namespace {

EM_JS(int, wordfill_storage_available, (), {
    try {
        // Merely reading this property can throw when the browser blocks storage, hence the try.
        return window.localStorage ? 1 : 0;
    } catch (error) {
        return 0;
    }
});

// A malloc'd block: 4 bytes of length, then the bytes; 0 when the key is missing.
EM_JS(uint8_t*, wordfill_storage_get, (const char* key), {
    let text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(key));
    } catch (error) {
        return 0;
    }
    if (text === null) return 0;
    let wide = false;
    for (let i = 0; i < text.length && !wide; ++i) wide = text.charCodeAt(i) > 255;
    let length = text.length;
    if (wide) length = lengthBytesUTF8(text);
    const block = _malloc(length + 5);
    if (!block) return 0;
    HEAPU32[block >> 2] = length;
    if (wide) {
        // stringToUTF8 also writes a terminating zero; the block's five extra bytes cover it and
        // the length field.
        stringToUTF8(text, block + 4, length + 1);
    } else {
        for (let i = 0; i < length; ++i) HEAPU8[block + 4 + i] = text.charCodeAt(i);
    }
    return block;
});

EM_JS(int, wordfill_storage_set, (const char* key, const uint8_t* bytes, int length), {
    const parts = [];
    for (let start = 0; start < length; start += 8192) {
        // Each byte becomes one argument of fromCharCode, and engines limit the number of
        // arguments, so the bytes go in pieces: 20000 make 8192, 8192 and 3616.
        const end = Math.min(length, start + 8192);
        parts.push(String.fromCharCode.apply(null, HEAPU8.subarray(bytes + start, bytes + end)));
    }
    try {
        // Throws when the quota is used up, and the old value then stays. Empty input stores an
        // empty text, which Get returns as an empty string, not as missing.
        window.localStorage.setItem(UTF8ToString(key), parts.join(""));
        return 1;
    } catch (error) {
        console.log("store: localStorage refused a write: " + error.name);
        return 0;
    }
});

EM_JS(void, wordfill_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (error) {
    }
});

}  // namespace

bool LocalStorage::Available() const {
    return wordfill_storage_available() != 0;
}

std::optional<std::string> LocalStorage::Get(const std::string& key) const {
    uint8_t* block = wordfill_storage_get(key.c_str());
    if (!block) return std::nullopt;
    uint32_t length = 0;
    // Lowest byte first, as the script's 32-bit write leaves it: 2C 01 00 00 reads as 300.
    for (int i = 0; i < 4; ++i) length |= uint32_t(block[i]) << (8 * i);
    std::string bytes(reinterpret_cast<const char*>(block + 4), length);
    std::free(block);
    return bytes;
}

bool LocalStorage::Set(const std::string& key, const std::string& bytes) {
    return wordfill_storage_set(key.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()), int(bytes.size())) != 0;
}

void LocalStorage::Remove(const std::string& key) {
    wordfill_storage_remove(key.c_str());
}

}  // namespace wordfill
