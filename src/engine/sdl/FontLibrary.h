#pragma once

#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace wordfill {

// DejaVu Sans (regular and bold, with Cyrillic), opened at each pixel size the game asks for.
// Sizes are line heights in pixels, as the engine's font sizes are.
class FontLibrary {
  public:
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

    // Looks for the font files in `folder`, or beside the executable when empty, and falls back
    // to Debian's fonts-dejavu-core folder (logged).
    explicit FontLibrary(std::string folder = {});
    // Another library over the same files, for a worker thread: a font may be used by one thread
    // at a time, so each thread that sets text opens its own sizes.
    FontLibrary(const FontLibrary& sameFilesAs, bool);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool IsUsable() const { return !regularPath_.empty(); }
    // The font whose line height is closest to `lineHeightPixels`; nullptr when no font file
    // was found or the size is below one pixel.
    _TTF_Font* Get(float lineHeightPixels, bool bold);
    // The line height in pixels of a font returned by Get.
    static int LineHeight(_TTF_Font* font);

  private:
    int PointSizeFor(float lineHeightPixels) const;

    std::string regularPath_;
    std::string boldPath_;
    float lineHeightPerPoint_ = 1.164f;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

}  // namespace wordfill
