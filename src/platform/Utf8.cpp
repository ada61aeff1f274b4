/*
 * Walks UTF-8 text character by character to count, split or uppercase it. The three public
 * functions share CharacterLength, which returns at least 1 and never reaches past the end, so
 * their loops always advance and stop exactly at the end. A malformed byte counts as a character
 * of its own. Uppercasing decodes each character, maps it through fixed ranges without any locale,
 * and encodes it again; characters outside those ranges keep their code.
 */
#include "platform/Utf8.h"

#include <cstdint>

namespace wordfill {
namespace {

// Length in bytes of the character starting at `text[index]`, 1 for a malformed sequence.
size_t CharacterLength(std::string_view text, size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    size_t length = 1;
    // Leads 0x80 to 0xC1 match no branch and keep length 1: they are continuation bytes or could
    // only begin an overlong form.
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    // A character cut off by the end falls apart into single bytes: E2 82 alone counts as two.
    if (index + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[index + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

// Expects exactly one character as measured by CharacterLength, since the size alone picks the
// masks. For example C3 A9 gives (3 << 6) | 0x29 = 0xE9.
char32_t Decode(std::string_view character) {
    const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(character[i])); };
    switch (character.size()) {
        case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        case 4:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                   (byte(3) & 0x3F);
        default: return byte(0);
    }
}

void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c == 0xB5) return 0x39C;                                  // micro sign → Greek Mu
    // 0xF7 is the division sign; subtracting 0x20 would turn it into the multiplication sign 0xD7.
    if ((c >= 0xE0 && c <= 0xFE) && c != 0xF7) return c - 0x20;  // Latin-1 letters
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs upper/lower as even/odd, except the block 0x139-0x148 and
        // 0x179-0x17E which pair odd/even.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // These have no partner in the even/odd scheme and must leave before the parity tests,
        // which would turn 0x149 into 0x148.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        // Here 0x17A becomes 0x179, while below 0x101 becomes 0x100.
        if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // Greek: accented lower letters first, then the plain alphabet.
    switch (c) {
        case 0x3AC: return 0x386;
        case 0x3AD: return 0x388;
        case 0x3AE: return 0x389;
        case 0x3AF: return 0x38A;
        case 0x3CC: return 0x38C;
        case 0x3CD: return 0x38E;
        case 0x3CE: return 0x38F;
        // Must come before the range below, where subtracting 0x20 would give the unassigned 0x3A2
        // instead of capital sigma.
        case 0x3C2: return 0x3A3;  // final sigma
        case 0x3CA: return 0x3AA;
        case 0x3CB: return 0x3AB;
        default: break;
    }
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // These lie 0x50 above their capitals, so 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += CharacterLength(text, i)) ++count;
    return count;
}

std::vector<std::string> Utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterLength(text, i);
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string Utf8ToUpper(std::string_view text) {
    std::string out;
    // Enough for the whole result, as no mapping needs more bytes than its source.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterLength(text, i);
        const std::string_view character = text.substr(i, length);
        // Without this check a stray E9 would be taken for the code 0xE9 and come out as the two
        // bytes C3 89.
        if (length == 1 && static_cast<unsigned char>(character[0]) >= 0x80) {
            out += character;  // a malformed byte is kept untouched
        } else {
            Encode(UpperOf(Decode(character)), out);
        }
        i += length;
    }
    return out;
}

}  // namespace wordfill
