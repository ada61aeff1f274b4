/*
 * Compares the items drawn in two successive frames and checks which parts of the screen must be
 * redrawn. ChangedRegion::Next takes the new frame's footprints, the screen and a number for the
 * frame's look, and measures them against the footprints it kept from the call before. It returns
 * true when the whole screen has to be drawn, and otherwise fills a list of boxes that do not
 * overlap. Because it carries state from call to call, each test first hands it a frame to compare
 * with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ChangedRegion.h"

namespace wordfill {
namespace {

const PixelBox kScreen{0, 0, 400, 800};

// An item told apart by `id`, touching `box`.
ChangedRegion::Footprint Item(int id, PixelBox box, bool clipsExactly = true, float alpha = 1.0f) {
    ChangedRegion::Footprint item;
    // A made-up address that serves as identity only and is not read through here. Ids are 16
    // bytes apart and start at 0x1000, so id 0 is not null and id 1 is 0x1010.
    item.source = reinterpret_cast<const void*>(uintptr_t(0x1000 + id * 16));
    item.box = box;
    // The box holds two corners, the rect a corner and a size: {10, 10, 50, 50} becomes {10, 10,
    // 40, 40}.
    item.rect = {float(box.x0), float(box.y0), float(box.x1 - box.x0), float(box.y1 - box.y0)};
    item.color = {1.0f, 1.0f, 1.0f, alpha};
    item.clipsExactly = clipsExactly;
    return item;
}

struct Case {
    std::string name;
    std::vector<ChangedRegion::Footprint> before, after;
    bool whole;
    std::vector<PixelBox> boxes;  // in any order
};

TEST(ChangedRegionTest, ChangedItemsGiveTheirOldAndNewBoxesAndNothingElse) {
    const PixelBox a{10, 10, 50, 50}, b{200, 300, 260, 360}, c{100, 600, 140, 640};
    // Three boxes far enough apart to stay separate in the result. In the stretched case the
    // change covers {90, 90, 122, 120} and touches {0, 0, 100, 100}, so the answer grows to {0, 0,
    // 122, 120}. The case drawn whole adds 400 x 600 pixels, three quarters of the 400 x 800
    // screen.
    const std::vector<Case> cases = {
        {"nothing changed", {Item(1, a), Item(2, b)}, {Item(1, a), Item(2, b)}, false, {}},
        {"one moved far", {Item(1, a), Item(2, b)}, {Item(1, a), Item(2, c)}, false, {b, c}},
        {"one moved a little: one box around both",
         {Item(1, a)},
         {Item(1, {12, 10, 52, 50})},
         false,
         {{10, 10, 52, 50}}},
        {"one faded", {Item(1, a), Item(2, b)}, {Item(1, a), Item(2, b, true, 0.5f)}, false, {b}},
        {"one added in the middle",
         {Item(1, a), Item(3, c)},
         {Item(1, a), Item(2, b), Item(3, c)},
         false,
         {b}},
        {"one gone", {Item(1, a), Item(2, b), Item(3, c)}, {Item(1, a), Item(3, c)}, false, {b}},
        {"two swapped: the one taken out of order",
         {Item(1, a), Item(2, b), Item(3, c)},
         {Item(1, a), Item(3, c), Item(2, b)},
         false,
         {b}},
        {"cut by the screen",
         {Item(1, {-20, -20, 20, 20})},
         {Item(1, {380, 780, 420, 820})},
         false,
         {{0, 0, 20, 20}, {380, 780, 400, 800}}},
        {"more than half the screen", {Item(1, a)}, {Item(1, a), Item(2, {0, 0, 400, 600})}, true, {}},
        {"a stretched item reaching into a change is redrawn whole",
         {Item(1, {0, 0, 100, 100}, false), Item(2, {90, 90, 120, 120})},
         {Item(1, {0, 0, 100, 100}, false), Item(2, {90, 90, 122, 120})},
         false,
         {{0, 0, 122, 120}}},
        {"a stretched item away from the change is not",
         {Item(1, {0, 0, 100, 100}, false), Item(2, b)},
         {Item(1, {0, 0, 100, 100}, false), Item(2, c)},
         false,
         {b, c}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ChangedRegion region;
        std::vector<PixelBox> boxes;
        // Next takes its list by non-const access, so it works on copies and test.after stays
        // intact for the comparison at the end.
        std::vector<ChangedRegion::Footprint> before = test.before, after = test.after;
        EXPECT_TRUE(region.Next(before, kScreen, 7, boxes));  // nothing known yet
        // Same screen and same look as the first call, so only the items can cause a difference.
        const bool whole = region.Next(after, kScreen, 7, boxes);
        EXPECT_EQ(whole, test.whole);
        if (whole) continue;
        // Together with the search below, an equal count proves that there are no extra boxes,
        // whatever their order.
        EXPECT_EQ(boxes.size(), test.boxes.size());
        for (const PixelBox& box : test.boxes) {
            EXPECT_NE(std::find(boxes.begin(), boxes.end(), box), boxes.end())
                << box.x0 << "," << box.y0 << " " << box.x1 << "," << box.y1;
        }
        // The kept footprints are the new frame's.
        EXPECT_EQ(region.Frame(), test.after);
    }
}

TEST(ChangedRegionTest, BoxesNeverOverlapAndManyBecomeOne) {
    ChangedRegion region;
    std::vector<PixelBox> boxes;
    std::vector<ChangedRegion::Footprint> before, after;
    for (int i = 0; i < 80; ++i) {
        // Spreads 80 boxes of 12 x 12 over the top of the screen, many of them overlapping. No box
        // goes below y = 191 or right of x = 392, so even one box around them all stays under half
        // the screen and the frame is not drawn whole.
        const int x = (i * 37) % 380, y = (i * 53) % 180;
        before.push_back(Item(i, {x, y, x + 12, y + 12}));
        after.push_back(Item(i, {x + 1, y, x + 13, y + 12}));
    }
    region.Next(before, kScreen, 1, boxes);
    ASSERT_FALSE(region.Next(after, kScreen, 1, boxes));
    ASSERT_FALSE(boxes.empty());
    EXPECT_LE(boxes.size(), ChangedRegion::kMaxBoxes);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 tests each pair once and keeps a box from being compared with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Intersects(boxes[j]));
    }
    // Every changed pixel is inside a box.
    for (const auto& item : region.Frame()) {
        EXPECT_TRUE(
            std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) { return b.Contains(item.box); }));
    }
}

TEST(ChangedRegionTest, AnotherFrameLookOrScreenOrAForgottenFrameIsDrawnWhole) {
    ChangedRegion region;
    std::vector<PixelBox> boxes;
    // Builds a new list for each call, so the calls do not depend on what Next leaves in the one
    // it was given.
    const auto frame = [] { return std::vector<ChangedRegion::Footprint>{Item(1, {10, 10, 20, 20})}; };
    auto f = frame();
    EXPECT_TRUE(region.Next(f, kScreen, 1, boxes));
    f = frame();
    EXPECT_FALSE(region.Next(f, kScreen, 1, boxes));
    // False with no boxes means that nothing has to be redrawn.
    EXPECT_TRUE(boxes.empty());
    f = frame();
    // The items are the same, but the look went from 1 to 2, which makes the kept frame useless
    // for comparison.
    EXPECT_TRUE(region.Next(f, kScreen, 2, boxes));
    f = frame();
    // Only the screen height differs, 700 instead of 800.
    EXPECT_TRUE(region.Next(f, {0, 0, 400, 700}, 2, boxes));
    region.Forget();
    f = frame();
    EXPECT_TRUE(region.Next(f, {0, 0, 400, 700}, 2, boxes));
    f = frame();
    // The frame drawn whole after Forget was kept again, so an equal one needs no full redraw.
    EXPECT_FALSE(region.Next(f, {0, 0, 400, 700}, 2, boxes));
}

}  // namespace
}  // namespace wordfill
