/*
 * Compares the footprints of two successive frames and reduces their differences to a short list
 * of boxes to redraw. Next keeps the new frame, pairs its items with those of the frame before,
 * and collects the pixels of whatever found no partner. Merge then joins close boxes, after which
 * they are widened around items that cannot be clipped. The kept frame, look and screen carry over
 * between calls, so frames must be passed in the order they are drawn.
 */
#include "engine/ChangedRegion.h"

#include <algorithm>

namespace wordfill {

// Boxes that do not meet give a result with x1 <= x0 or y1 <= y0, which Empty() reports, so
// callers test that before using it.
PixelBox PixelBox::Clipped(const PixelBox& to) const {
    return {std::max(x0, to.x0), std::max(y0, to.y0), std::min(x1, to.x1), std::min(y1, to.y1)};
}

PixelBox PixelBox::United(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// The box, the look fields and clipsExactly stay as they were: a reused footprint carries its
// former values until the backend sets them.
void ChangedRegion::Footprint::Describe(const DrawItem& item) {
    kind = item.kind;
    source = item.source;
    picture = item.picture.get();
    if (item.text) {
        text = *item.text;  // keeps its storage from frame to frame
    } else {
        text.clear();
    }
    fontSizePixels = item.fontSizePixels;
    alignment = int(item.alignment);
    wrap = item.wrap;
    breakLongWords = item.breakLongWords;
    bold = item.bold;
    flipX = item.flipX;
    flipY = item.flipY;
    preserveAspect = item.preserveAspect;
    lineSpacing = item.lineSpacing;
    rect = item.rect;
    color = item.color;
}

void ChangedRegion::Forget() {
    known_ = false;
}

void ChangedRegion::Merge(std::vector<PixelBox>& boxes) {
    // With the gap of 8, a box ending at x = 100 joins one starting at 107 but not one starting at
    // 108, provided they are also near in y.
    const auto near = [](const PixelBox& a, const PixelBox& b) {
        return a.x0 < b.x1 + kMergeGap && b.x0 < a.x1 + kMergeGap && a.y0 < b.y1 + kMergeGap &&
               b.y0 < a.y1 + kMergeGap;
    };
    bool merged = true;
    // The search restarts after each union because the larger box may now reach boxes it was
    // already compared with. Each union shortens the list by one, so the loop ends.
    while (merged) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (!near(boxes[i], boxes[j])) continue;
                boxes[i] = boxes[i].United(boxes[j]);
                boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                merged = true;
                break;
            }
        }
    }
    if (boxes.size() > kMaxBoxes) {
        PixelBox all;
        for (const PixelBox& box : boxes) all = all.United(box);
        boxes.assign(1, all);
    }
}

bool ChangedRegion::Next(std::vector<Footprint>& current, const PixelBox& screen, uint64_t frameLook,
                         std::vector<PixelBox>& boxes) {
    boxes.clear();
    const bool known = known_ && frameLook == frameLook_ && screen == screen_;
    known_ = true;
    frameLook_ = frameLook;
    screen_ = screen;
    // From here previous_ holds the new frame and the caller's vector the old one, which is why
    // `now` and `before` look crossed.
    std::swap(previous_, current);
    if (!known) return true;
    const std::vector<Footprint>& now = previous_;
    const std::vector<Footprint>& before = current;

    // Items of both frames matched in order (a common subsequence, found greedily, looking a few
    // items ahead): a pixel that no unmatched item touches is drawn by the same items in the same
    // order in both frames.
    const auto add = [&](const PixelBox& box) {
        const PixelBox clipped = box.Clipped(screen);
        if (!clipped.Empty()) boxes.push_back(clipped);
    };
    matched_.assign(before.size(), 0);
    size_t next = 0;
    for (const Footprint& item : now) {
        // With next = 10, entries 10 to 33 are searched. A match at 12 leaves 10 and 11 unmatched
        // and moves next to 13; a miss leaves next where it is.
        const size_t end = std::min(before.size(), next + kLookAhead);
        size_t found = end;
        for (size_t k = next; k < end; ++k) {
            if (before[k] == item) {
                found = k;
                break;
            }
        }
        if (found == end) {
            add(item.box);
            continue;
        }
        matched_[found] = 1;
        next = found + 1;
    }
    for (size_t k = 0; k < before.size(); ++k) {
        if (!matched_[k]) add(before[k].box);
    }
    Merge(boxes);

    // An item that is not drawn exactly when clipped is drawn whole within one box, or not at all.
    for (int round = 0; !boxes.empty(); ++round) {
        bool grown = false;
        for (const Footprint& item : now) {
            if (item.clipsExactly) continue;
            const PixelBox box = item.box.Clipped(screen);
            if (box.Empty()) continue;
            const bool touched =
                std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) { return b.Intersects(box); });
            if (!touched) continue;
            const bool inOne =
                std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) { return b.Contains(box); });
            if (inOne) continue;
            boxes.push_back(box);
            grown = true;
        }
        if (!grown) break;
        // A widened or joined box can touch further unclippable items, so the check repeats until
        // a round adds nothing; too many rounds fall back to a whole frame.
        Merge(boxes);
        if (round > 16) return true;
    }

    // Merged boxes do not overlap, so no pixel is counted twice.
    int64_t area = 0;
    for (const PixelBox& box : boxes) area += box.Area();
    return double(area) > kWholeShare * double(screen.Area());
}

}  // namespace wordfill
