// The browser edition's fonts are cut down to the characters the game can draw. Every text the
// game can show (each interface language's labels, in the capitals they are shown in too; each
// word list's words; the digits and signs of counters and prices) must find its glyphs in the cut
// fonts, and the cut must be a real one.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "levels/words/WordTables.h"
#include "platform/Utf8.h"
#include "progress/SettingsHelper.h"
#include "stb_truetype.h"
#include "support/PlatformFixture.h"
#include "ui/LocalizationHelper.h"
#include "ui/translations/ITranslation.h"

namespace wordfill {
namespace {

using Language = SettingsHelper::Language;

const char* const kFontNames[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

// A font file read whole, with stb_truetype's view of it.
struct LoadedFont {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    bool ok = false;

    explicit LoadedFont(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        ok = !bytes.empty() && stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) != 0;
    }
    bool Has(int codepoint) { return stbtt_FindGlyphIndex(&info, codepoint) != 0; }
};

int Codepoint(const std::string& character) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(character[i]); };
    switch (character.size()) {
        case 1: return byte(0);
        case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        default: return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    }
}

// Every character of the texts, by code point, with one text it came from.
void Collect(std::map<int, std::string>& characters, const std::string& text) {
    for (const std::string& character : Utf8Characters(text)) {
        const int codepoint = Codepoint(character);
        if (codepoint >= 0x20) characters.emplace(codepoint, text);
    }
}

class WebFontCoverageTest : public testing::PlatformFixture {};

TEST_F(WebFontCoverageTest, EveryCharacterTheGameCanDrawIsInTheCutFonts) {
    std::map<int, std::string> characters;
    auto& helper = LocalizationHelper::Instance();
    for (Language language : {Language::English, Language::Dutch, Language::German, Language::Greek,
                              Language::Portugese, Language::Polish, Language::Hungarian, Language::Russian}) {
        helper.SetSystemLanguage(language);
#define WORDFILL_COLLECT_TEXT(property, key)                     \
    Collect(characters, helper.Translate(key));                  \
    Collect(characters, Utf8ToUpper(helper.Translate(key)));
        WORDFILL_TRANSLATION_PROPERTIES(WORDFILL_COLLECT_TEXT)
#undef WORDFILL_COLLECT_TEXT
    }
    size_t words = 0;
    for (auto wordsOfLength : {RussianWordsOfLength, DutchWordsOfLength, EnglishWordsOfLength}) {
        for (int length = 3; length <= 6; ++length) {
            for (const std::string& word : wordsOfLength(length)) {
                Collect(characters, word);
                Collect(characters, Utf8ToUpper(word));
                ++words;
            }
        }
    }
    // Counters, prices, the star bonus and the level line.
    Collect(characters, "0123456789 +-:/%!?.,");
    ASSERT_GT(words, 1000u);
    ASSERT_GT(characters.size(), 150u);

    for (const char* name : kFontNames) {
        LoadedFont cut(std::string(WORDFILL_WEB_FONT_FOLDER) + "/" + name);
        ASSERT_TRUE(cut.ok) << name;
        for (const auto& [codepoint, text] : characters) {
            EXPECT_TRUE(cut.Has(codepoint)) << name << " has no glyph for U+" << std::hex << codepoint << " (in \"" << text
                                            << "\")";
        }
    }
}

TEST_F(WebFontCoverageTest, TheCutLeavesOutWhatTheGameNeverDraws) {
    for (const char* name : kFontNames) {
        LoadedFont full(std::string(WORDFILL_FULL_FONT_FOLDER) + "/" + name);
        LoadedFont cut(std::string(WORDFILL_WEB_FONT_FOLDER) + "/" + name);
        ASSERT_TRUE(full.ok && cut.ok) << name;
        // Arrows, box drawing and Armenian: in DejaVu Sans, in none of the game's texts.
        for (int codepoint : {0x2190, 0x2500, 0x0531}) {
            EXPECT_TRUE(full.Has(codepoint)) << name << " U+" << std::hex << codepoint;
            EXPECT_FALSE(cut.Has(codepoint)) << name << " U+" << std::hex << codepoint;
        }
        EXPECT_LT(cut.bytes.size() * 5, full.bytes.size()) << name << ": the cut is a fifth of the font at most";
    }
}

}  // namespace
}  // namespace wordfill
