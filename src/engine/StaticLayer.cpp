/*
 * Reduces the draw items to signatures and compares them with those kept from the previous call to
 * find how many leading items are unchanged. Hold counts built from that prefix decide how far the
 * layer reaches. The counts advance with each call of Next, so it has to run once per frame.
 */
#include "engine/StaticLayer.h"

namespace wordfill {

void StaticLayerTracker::Fill(Signature& s, const DrawItem& item, const void* look) {
    s.kind = item.kind;
    s.source = item.source;
    s.picture = item.picture.get();
    s.look = look;
    if (item.text) {
        s.text = *item.text;
    } else {
        // Signatures are reused, so text left by an earlier item would make equal items differ.
        s.text.clear();
    }
    s.fontSizePixels = item.fontSizePixels;
    s.alignment = int(item.alignment);
    s.wrap = item.wrap;
    s.breakLongWords = item.breakLongWords;
    s.bold = item.bold;
    s.flipX = item.flipX;
    s.flipY = item.flipY;
    s.preserveAspect = item.preserveAspect;
    s.lineSpacing = item.lineSpacing;
    s.rect = item.rect;
    s.color = item.color;
}

void StaticLayerTracker::Drop() {
    layerItems_ = 0;
    heldFrames_.clear();
    previous_.clear();
}

StaticLayerTracker::Plan StaticLayerTracker::Next(const std::vector<DrawItem>& items,
                                                  const std::vector<const void*>& looks, uint64_t frameLook) {
    if (frameLook != frameLook_) {
        Drop();
        frameLook_ = frameLook;
    }
    // Items unchanged since the frame before, from the first one on.
    size_t same = 0;
    Signature current;
    for (; same < items.size() && same < previous_.size(); ++same) {
        Fill(current, items[same], same < looks.size() ? looks[same] : nullptr);
        if (!(current == previous_[same])) break;
    }
    previous_.resize(items.size());
    for (size_t i = same; i < items.size(); ++i) Fill(previous_[i], items[i], i < looks.size() ? looks[i] : nullptr);
    heldFrames_.resize(items.size(), 0);
    // Items behind the first change restart at 0 even if unchanged themselves: counts {5, 5, 5}
    // with same = 2 become {6, 6, 0}.
    for (size_t i = 0; i < items.size(); ++i) heldFrames_[i] = i < same ? heldFrames_[i] + 1 : 0;

    // The leading items that have held still long enough (their counts never grow along the list).
    size_t settled = 0;
    while (settled < items.size() && heldFrames_[settled] >= kHoldFrames) ++settled;

    Plan plan;
    // A shorter layer can follow in this same call: with 5 layer items and same = 3, long-held
    // items 0 to 2 are redrawn with kept = 0.
    if (layerItems_ > same) layerItems_ = 0;  // something the layer shows has changed
    if (settled >= kMinItems && settled > layerItems_) {
        plan.kept = layerItems_;
        layerItems_ = settled;
        plan.redraw = true;
    }
    plan.items = layerItems_;
    return plan;
}

}  // namespace wordfill
