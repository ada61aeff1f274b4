#include "ui/LanguageUpperCase.h"

#include <vector>

#include "platform/Utf8.h"

namespace wordfill {
namespace {

constexpr char32_t kNotACharacter = 0xFFFFFFFF;
constexpr char32_t kCombiningAcute = 0x301;
constexpr char32_t kCombiningGreekPerispomeni = 0x342;

char32_t Decode(std::string_view character) {
    const auto byte = [&](size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(character[i]));
    };
    switch (character.size()) {
        case 1:
            return byte(0) < 0x80 ? byte(0) : kNotACharacter;
        case 2:
            return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3:
            return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        case 4:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                   (byte(3) & 0x3F);
        default:
            return kNotACharacter;
    }
}

bool IsLetter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    return (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x387) || (c >= 0x400 && c <= 0x4FF) ||
           (c >= 0x1F00 && c <= 0x1FFF);
}

// The Greek vowel under a tonos (either case), or 0 when `c` carries none.
char32_t GreekVowelUnderTonos(char32_t c) {
    switch (c) {
        case 0x3AC:
        case 0x386:
            return U'Α';
        case 0x3AD:
        case 0x388:
            return U'Ε';
        case 0x3AE:
        case 0x389:
            return U'Η';
        case 0x3AF:
        case 0x38A:
            return U'Ι';
        case 0x3CC:
        case 0x38C:
            return U'Ο';
        case 0x3CD:
        case 0x38E:
            return U'Υ';
        case 0x3CE:
        case 0x38F:
            return U'Ω';
        default:
            return 0;
    }
}

// Whether an accented `first` followed by `second` would, without the accent, read as one of the
// Greek digraphs (αι, ει, οι, υι; αυ, ευ, ηυ, ου), so that `second` needs a dialytika in capitals.
bool WouldReadAsDigraph(char32_t firstCapital, char32_t second) {
    if (second == U'ι' || second == U'Ι') {
        return firstCapital == U'Α' || firstCapital == U'Ε' || firstCapital == U'Ο' || firstCapital == U'Υ';
    }
    if (second == U'υ' || second == U'Υ') {
        return firstCapital == U'Α' || firstCapital == U'Ε' || firstCapital == U'Η' || firstCapital == U'Ο';
    }
    return false;
}

// Only letters of the Basic Multilingual Plane are written here.
void Append(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string GreekUpper(std::string_view text) {
    const std::vector<std::string> characters = Utf8Characters(text);
    std::vector<char32_t> codes;
    codes.reserve(characters.size());
    for (const auto& character : characters) codes.push_back(Decode(character));
    const auto letterAt = [&](size_t index) { return index < codes.size() && IsLetter(codes[index]); };

    std::string out;
    out.reserve(text.size());
    char32_t previousAccentedVowel = 0;  // the capital of the vowel just before, when it had a tonos
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        char32_t accented = GreekVowelUnderTonos(c);
        // A combining accent after a letter marks it as a precomposed tonos would.
        if (accented == 0 && i + 1 < codes.size() &&
            (codes[i + 1] == kCombiningAcute || codes[i + 1] == kCombiningGreekPerispomeni)) {
            const std::string capital = Utf8ToUpper(characters[i]);
            const char32_t base = Decode(capital);
            if (base == U'Α' || base == U'Ε' || base == U'Η' || base == U'Ι' || base == U'Ο' ||
                base == U'Υ' || base == U'Ω') {
                accented = base;
            }
        }
        if (c == kCombiningAcute || c == kCombiningGreekPerispomeni) {
            continue;  // the accent itself is not written in capitals
        }
        if (c == 0x3AE && !letterAt(i + 1) && (i == 0 || !letterAt(i - 1))) {
            Append(0x389, out);  // the word "ή" (or) keeps its accent to tell it from the article "η"
            previousAccentedVowel = 0;
            continue;
        }
        if (accented != 0) {
            Append(accented, out);
            previousAccentedVowel = accented;
            continue;
        }
        if (c == 0x390) {
            Append(0x3AA, out);  // ΐ: the dialytika stays, the tonos goes
        } else if (c == 0x3B0) {
            Append(0x3AB, out);  // ΰ
        } else if (previousAccentedVowel != 0 && WouldReadAsDigraph(previousAccentedVowel, c)) {
            Append(c == U'ι' || c == U'Ι' ? 0x3AA : 0x3AB, out);
        } else {
            out += Utf8ToUpper(characters[i]);
        }
        previousAccentedVowel = 0;
    }
    return out;
}

std::string GermanUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const auto& character : Utf8Characters(text)) {
        out += character == "ß" ? std::string("SS") : Utf8ToUpper(character);
    }
    return out;
}

}  // namespace

std::string UpperCaseFor(SettingsHelper::Language language, std::string_view text) {
    switch (language) {
        case SettingsHelper::Language::Greek:
            return GreekUpper(text);
        case SettingsHelper::Language::German:
            return GermanUpper(text);
        default:
            return Utf8ToUpper(text);
    }
}

}  // namespace wordfill
