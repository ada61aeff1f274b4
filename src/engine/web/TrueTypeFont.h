#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wordfill {

// One TrueType font file rendered with stb_truetype. Sizes are line heights in pixels (ascent
// to descent), as the engine's font sizes are.
class TrueTypeFont {
  public:
    // nullptr, with a log line, when the file cannot be read or is no font.
    static std::unique_ptr<TrueTypeFont> Load(const std::string& path);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // The width in whole pixels of one line of UTF-8 text.
    int MeasureLine(const std::string& line, float pixels) const;
    // Adds the coverage of one line into `alpha` (a `stride`-wide block) with its top-left at
    // (x, y); the line is LineHeight(pixels) tall.
    void DrawLine(const std::string& line, float pixels, std::vector<uint8_t>& alpha, int stride, int x, int y) const;
    int LineHeight(float pixels) const;

  private:
    struct Info;
    TrueTypeFont(std::vector<unsigned char> data, std::unique_ptr<Info> info);

    std::vector<unsigned char> data_;
    std::unique_ptr<Info> info_;
};

}  // namespace wordfill
