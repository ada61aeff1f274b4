#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace wordfill {

// A rectangle of whole output pixels, [x0, x1) × [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t Area() const { return Empty() ? 0 : int64_t(x1 - x0) * int64_t(y1 - y0); }
    bool Intersects(const PixelBox& o) const {
        return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    bool Contains(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    PixelBox Clipped(const PixelBox& to) const;
    PixelBox United(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// Tells where a frame differs from the frame before, so that a backend keeping the composed
// frame redraws only there. Each drawn item is described by everything that decides its pixels
// (the item's fields, what the backend draws it with, the pixels it may touch). Equal items of the
// two frames are matched in order; the pixels any unmatched item of either frame touches are
// changed. Anywhere else every pixel is drawn by the same items in the same order, so it keeps
// its value.
class ChangedRegion {
  public:
    struct Footprint {
        DrawItem::Kind kind = DrawItem::Kind::Sprite;
        const void* source = nullptr;
        const void* picture = nullptr;
        const void* look = nullptr;  // what the backend draws it with (a texture)
        uint64_t lookVersion = 0;    // told apart when the same look is made anew
        int lookWidth = 0, lookHeight = 0;
        std::string text;
        float fontSizePixels = 0.0f;
        int alignment = 0;
        bool wrap = false, breakLongWords = false, bold = false, flipX = false, flipY = false,
             preserveAspect = false;
        float lineSpacing = 1.0f;
        Rect rect;
        Color color;
        PixelBox box;  // every pixel drawing it may touch (empty: it draws nothing)
        // Drawn clipped to a box, it gives the very pixels it gives drawn whole there (a copy on
        // whole pixels, a fill). A stretched copy may not: it is redrawn only whole.
        bool clipsExactly = true;
        bool operator==(const Footprint&) const = default;
        // Fills the fields taken from the item (the backend adds the rest).
        void Describe(const DrawItem& item);
    };

    // How far ahead in the frame before an item is looked for.
    static constexpr size_t kLookAhead = 24;
    // More boxes than this are drawn as the one box around them all.
    static constexpr size_t kMaxBoxes = 48;
    // Boxes this close are merged: one pass over both costs less than two.
    static constexpr int kMergeGap = 8;
    // A change over more of the screen than this share is drawn as a whole frame.
    static constexpr double kWholeShare = 0.6;

    // `frameLook` stands for everything else that decides the frame (output size, viewport,
    // background colour, scene): when it changes the whole screen is redrawn. Returns true when
    // the whole screen must be drawn; otherwise `boxes` (within `screen`, not overlapping) are
    // the only pixels that may differ from the frame before (none when nothing changed).
    // `current` is taken over (swapped with the kept list).
    bool Next(std::vector<Footprint>& current, const PixelBox& screen, uint64_t frameLook,
              std::vector<PixelBox>& boxes);
    // The footprints of the frame last passed to Next.
    const std::vector<Footprint>& Frame() const { return previous_; }
    // The frame before is unknown (nothing kept, or something else drew over it).
    void Forget();

  private:
    static void Merge(std::vector<PixelBox>& boxes);

    std::vector<Footprint> previous_;
    std::vector<char> matched_;
    bool known_ = false;
    uint64_t frameLook_ = 0;
    PixelBox screen_;
};

}  // namespace wordfill
