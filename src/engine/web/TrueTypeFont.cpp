/*
 * Measures and draws single lines of UTF-8 text with stb_truetype. Load reads the whole file into
 * memory, and the object keeps those bytes for life because the parsed font points into them.
 * MeasureLine and DrawLine decode the text and walk its glyphs with the same kerning and advances,
 * so a measured width fits what is drawn; a change to one walk has to be made in the other.
 */
#include "engine/web/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "stb_truetype.h"

namespace wordfill {
namespace {

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<int> CodePoints(const std::string& text) {
    std::vector<int> points;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start one. A sequence cut off by the end of the text is treated the same way below.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + size_t(length) > text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte, and each following byte adds six: E2
        // 82 AC gives 2, then 0x82, then 0x20AC.
        int point = length == 1 ? byte : byte & (0x7F >> length);
        bool good = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) good = false;
            point = (point << 6) | (next & 0x3F);
        }
        if (!good) {
            points.push_back(0xFFFD);
            // Moves on by one byte, not by the whole length, so a good character after a broken
            // start survives: C3 41 reads as U+FFFD and then "A".
            ++i;
            continue;
        }
        points.push_back(point);
        i += size_t(length);
    }
    return points;
}

}  // namespace

// Defined here to keep stb_truetype out of the header. Ascent and descent are in font units and
// need the scale for a pixel size.
struct TrueTypeFont::Info {
    stbtt_fontinfo font;
    int ascent = 0;
    int descent = 0;
};

std::unique_ptr<TrueTypeFont> TrueTypeFont::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto info = std::make_unique<Info>();
    // A file that cannot be opened gives empty data, and that test comes first so that the font
    // parser does not read from an empty buffer.
    if (data.empty() || !stbtt_InitFont(&info->font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Log("font " + path + " cannot be read; text is not drawn");
        return nullptr;
    }
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info->font, &info->ascent, &info->descent, &lineGap);
    // The font info points into the data, which moves into the object unchanged (a vector's
    // buffer keeps its address when the vector is moved).
    return std::unique_ptr<TrueTypeFont>(new TrueTypeFont(std::move(data), std::move(info)));
}

TrueTypeFont::TrueTypeFont(std::vector<unsigned char> data, std::unique_ptr<Info> info)
    : data_(std::move(data)), info_(std::move(info)) {}

// Must stand where Info is complete, since unique_ptr deletes it here.
TrueTypeFont::~TrueTypeFont() = default;

int TrueTypeFont::LineHeight(float pixels) const {
    return std::max(1, int(std::lround(pixels)));
}

int TrueTypeFont::MeasureLine(const std::string& line, float pixels) const {
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, pixels);
    float x = 0.0f;
    int previous = 0;
    for (const int point : CodePoints(line)) {
        const int glyph = stbtt_FindGlyphIndex(&info_->font, point);
        // Kerning depends on the pair of glyphs. A previous value of 0 means the start of the line
        // or a character the font lacks, and neither is kerned.
        if (previous) x += float(stbtt_GetGlyphKernAdvance(&info_->font, previous, glyph)) * scale;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
        x += float(advance) * scale;
        previous = glyph;
    }
    // The sum stays fractional until here, so rounding errors do not add up over a long line.
    return int(std::ceil(x));
}

void TrueTypeFont::DrawLine(const std::string& line, float pixels, std::vector<uint8_t>& alpha, int stride, int x0,
                            int y0) const {
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, pixels);
    // The block's height is not passed in but follows from its size; a stride of 0 must not
    // divide.
    const int rows = int(alpha.size()) / std::max(1, stride);
    // y grows downwards, so the baseline lies below the top by the ascent. It is rounded to a
    // whole row: y0 = 10 with a scaled ascent of 15.4 gives 25.
    const float baseline = float(y0) + std::round(float(info_->ascent) * scale);
    float x = float(x0);
    int previous = 0;
    std::vector<uint8_t> glyphPixels;
    for (const int point : CodePoints(line)) {
        const int glyph = stbtt_FindGlyphIndex(&info_->font, point);
        if (previous) x += float(stbtt_GetGlyphKernAdvance(&info_->font, previous, glyph)) * scale;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
        // The glyph is rendered at the fraction of its position and placed at the whole part: x =
        // 12.3 means a shift of 0.3 and column 12. This keeps the spacing even.
        const float shift = x - std::floor(x);
        int left = 0, top = 0, right = 0, bottom = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&info_->font, glyph, scale, scale, shift, 0.0f, &left, &top, &right, &bottom);
        const int w = right - left, h = bottom - top;
        // A space has an empty box: nothing is drawn, but the advance below still applies.
        if (w > 0 && h > 0) {
            glyphPixels.assign(size_t(w) * size_t(h), 0);
            stbtt_MakeGlyphBitmapSubpixel(&info_->font, glyphPixels.data(), w, h, w, scale, scale, shift, 0.0f, glyph);
            // left and top are offsets from the pen position on the baseline and may be negative,
            // so the row and column checks below clip glyphs that reach outside the block.
            const int gx = int(std::floor(x)) + left, gy = int(baseline) + top;
            for (int row = 0; row < h; ++row) {
                const int ty = gy + row;
                if (ty < 0 || ty >= rows) continue;
                for (int column = 0; column < w; ++column) {
                    const int tx = gx + column;
                    if (tx < 0 || tx >= stride) continue;
                    uint8_t& target = alpha[size_t(ty) * size_t(stride) + size_t(tx)];
                    // Coverage is added, so overlapping glyphs join, and it is capped: 200 + 100
                    // gives 255 where a byte would wrap to 44.
                    target = uint8_t(std::min(255, int(target) + int(glyphPixels[size_t(row) * size_t(w) + size_t(column)])));
                }
            }
        }
        x += float(advance) * scale;
        previous = glyph;
    }
}

}  // namespace wordfill
