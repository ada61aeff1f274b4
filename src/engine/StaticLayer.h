#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace wordfill {

// Decides which leading part of a frame's draw list a backend may keep drawn in one texture (the
// background, the board, the top bar: whatever has not moved) and copy whole, drawing only the
// rest item by item. An item counts as unchanged when everything that decides its pixels is the
// same as in the frame before, including what the backend drew it with (`looks`: its texture);
// the leading items unchanged for a few frames form the layer. Once any of them changes, the
// layer is dropped and made again when things hold still.
class StaticLayerTracker {
  public:
    struct Plan {
        size_t items = 0;      // leading items the layer holds (0: draw everything)
        bool redraw = false;   // the layer must be drawn anew before it is copied
        // When redrawn: the leading items the layer already shows as they are; drawing items
        // [kept, items) over it gives the layer of all of them.
        size_t kept = 0;
    };

    // Frames the leading items must hold still before they are drawn into the layer.
    static constexpr int kHoldFrames = 3;
    // A layer of fewer items is not worth a full-screen copy.
    static constexpr size_t kMinItems = 2;

    // `looks[i]` is what item i is drawn with; `frameLook` stands for everything else that decides
    // the frame (output size, viewport, background colour): when it changes nothing is kept.
    Plan Next(const std::vector<DrawItem>& items, const std::vector<const void*>& looks, uint64_t frameLook);
    // The layer's texture was lost (or never made): the next plan starts over.
    void Drop();

  private:
    struct Signature {
        DrawItem::Kind kind = DrawItem::Kind::Sprite;
        const void* source = nullptr;
        const void* picture = nullptr;
        const void* look = nullptr;
        std::string text;
        float fontSizePixels = 0.0f;
        int alignment = 0;
        bool wrap = false, breakLongWords = false, bold = false, flipX = false, flipY = false, preserveAspect = false;
        float lineSpacing = 1.0f;
        Rect rect;
        Color color;
        bool operator==(const Signature&) const = default;
    };
    static void Fill(Signature& signature, const DrawItem& item, const void* look);

    std::vector<Signature> previous_;
    std::vector<int> heldFrames_;  // per leading item: frames it has been unchanged
    uint64_t frameLook_ = 0;
    size_t layerItems_ = 0;
};

}  // namespace wordfill
