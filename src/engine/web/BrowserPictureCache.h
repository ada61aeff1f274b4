#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wordfill {

// The start screen's rasterised pictures kept in the browser (IndexedDB, see page/picture-cache.js)
// so that a repeat visit uploads them instead of drawing them one after another on the page's one
// thread. The page reads the entries beside the game's start (those the last start's first frame
// looked up first) and the first frame waits for them; here an entry is used only when
// it was written by this very build (the page's hashed wasm name and size), for this picture and
// size, and its checksum holds. Anything else is told in one line and drawn anew.
//
// An entry: "WFPIC2\n\0", then little-endian u32s: build length, key length, width, height,
// opaque (0/1), pixel bytes; the build and key bytes; the pixels, RGB when opaque (a quarter
// fewer bytes to read and checksum: the background is most of them), else RGBA; a CRC-32 of
// everything after the mark.
class BrowserPictureCache {
  public:
    // The pixels from `offset` of the entry on, RGB when `opaque`, else RGBA: an entry read back
    // keeps its header in front and is neither cleared nor copied again (a full-screen picture is
    // megabytes).
    struct Pixels {
        std::unique_ptr<uint8_t[]> entry;
        size_t offset = 0;
        bool opaque = false;
        const uint8_t* bytes() const { return entry.get() + offset; }
        static constexpr size_t BytesPerPixel(bool opaque) { return opaque ? 3 : 4; }
    };
    struct Counts {
        int64_t loaded = 0;   // taken from the cache instead of drawn
        int64_t refused = 0;  // found but damaged or foreign: drawn anew
        int64_t saved = 0;    // handed to the page to keep
    };

    // The pixels of `key` at that size when the page holds a sound entry of this build.
    std::optional<Pixels> Load(const std::string& key, int width, int height);
    void Save(const std::string& key, int width, int height, bool opaque, const std::vector<uint8_t>& rgba);
    // The start is over: the page drops the entries this start neither read nor wrote (other
    // sizes, other builds' pictures).
    void StartOver();
    const Counts& Totals() const { return counts_; }

    // Whether the page has read its entries (or has none to read): until then a picture looked
    // up would miss the one kept for it.
    static bool PageReady();
    // Whether the page has read every entry it holds: the first frame's come first, the rest
    // (pictures of the start's later frames) right after.
    static bool AllRead();
    static std::string EntryName(const std::string& key, int width, int height);
    // The entry's bytes (`rgba` the picture's RGBA pixels, every alpha 255 when `opaque`), and
    // its pixels back when it is sound for `build`, `key` and that size;
    // otherwise `why` says what is wrong.
    static std::vector<uint8_t> Encode(const std::string& build, const std::string& key, int width,
                                       int height, bool opaque, const std::vector<uint8_t>& rgba);
    static std::optional<Pixels> Decode(std::unique_ptr<uint8_t[]> entry, size_t size,
                                        const std::string& build, const std::string& key, int width,
                                        int height, std::string& why);

  private:
    Counts counts_;
    bool ended_ = false;
};

}  // namespace wordfill
