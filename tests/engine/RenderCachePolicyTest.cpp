#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RenderSizePolicy.h"
#include "engine/StaticLayer.h"

namespace wordfill {
namespace {

TEST(RenderSizeStepTest, StepsAreAtLeastTheSizeAndAtMostAStepAbove) {
    int previous = 0;
    for (int pixels = 1; pixels <= 4000; ++pixels) {
        const int step = render_size::StepAtLeast(pixels);
        ASSERT_GE(step, pixels);
        if (pixels > 16) {
            ASSERT_LE(double(step), double(pixels) * 1.42 + 1.0) << pixels;
        }
        ASSERT_GE(step, previous);  // never smaller for a larger size
        previous = step;
        // A step serves every size it was made for.
        ASSERT_TRUE(render_size::CanStandIn(step, pixels)) << pixels;
    }
    // Few distinct steps over an animation from nothing to a large size.
    std::vector<int> steps;
    for (int pixels = 17; pixels <= 1024; ++pixels) {
        if (steps.empty() || steps.back() != render_size::StepAtLeast(pixels)) steps.push_back(render_size::StepAtLeast(pixels));
    }
    EXPECT_LE(steps.size(), 13u);
    EXPECT_EQ(render_size::StepAtLeast(0), 1);
    EXPECT_FALSE(render_size::CanStandIn(0, 10));
    EXPECT_FALSE(render_size::CanStandIn(10, 30));
}

TEST(SizeHistoryTest, TellsSteadySizesFromAnimatedOnes) {
    SizeHistory history;
    EXPECT_TRUE(history.Observe(100, 100, 0));     // first sight
    EXPECT_TRUE(history.Observe(100, 100, 1));     // held
    EXPECT_FALSE(history.Observe(104, 104, 2));    // growing
    EXPECT_FALSE(history.Observe(108, 108, 3, 3));
    EXPECT_FALSE(history.Observe(108, 108, 4, 3));  // held one frame of three
    EXPECT_FALSE(history.Observe(108, 108, 5, 3));
    EXPECT_TRUE(history.Observe(108, 108, 6, 3));   // held three frames: settled
    EXPECT_TRUE(history.Observe(108, 108, 7));
    EXPECT_TRUE(history.Observe(220, 220, 8));      // held, then twice as large at once: another look
    EXPECT_FALSE(history.Observe(440, 440, 9));     // but doubling again at once is an animation
    EXPECT_TRUE(history.Observe(230, 230, 20));     // after a pause: a new sight
}

TEST(SizeHistoryTest, ADrawerOfManySizesInOneFrameNeverSettles) {
    SizeHistory history;
    EXPECT_TRUE(history.Observe(10, 10, 0));
    EXPECT_FALSE(history.Observe(30, 30, 0));  // a second particle, another size
    for (int frame = 1; frame < 10; ++frame) EXPECT_FALSE(history.Observe(10, 10, frame));
}

// A list of sprites; `moved` marks items that changed since the frame before.
class StaticLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i) {
            DrawItem item;
            item.picture = std::make_shared<Picture>();
            item.rect = {float(i * 10), 0.0f, 10.0f, 10.0f};
            items.push_back(item);
            looks.push_back(&items);  // any stable address
        }
    }
    StaticLayerTracker::Plan Frame(uint64_t look = 1) { return tracker.Next(items, looks, look); }

    std::vector<DrawItem> items;
    std::vector<const void*> looks;
    StaticLayerTracker tracker;
};

TEST_F(StaticLayerTest, ItemsThatHoldStillAreLayeredOnceAndKept) {
    for (int frame = 0; frame < StaticLayerTracker::kHoldFrames; ++frame) EXPECT_EQ(Frame().items, 0u);
    const auto made = Frame();
    EXPECT_EQ(made.items, 5u);
    EXPECT_TRUE(made.redraw);
    for (int frame = 0; frame < 10; ++frame) {
        const auto kept = Frame();
        EXPECT_EQ(kept.items, 5u);
        EXPECT_FALSE(kept.redraw);
    }
}

TEST_F(StaticLayerTest, AMovingItemSplitsTheLayerAndAChangeInsideItDropsIt) {
    // The last item moves every frame: the four before it are layered.
    StaticLayerTracker::Plan plan;
    for (int frame = 0; frame < 6; ++frame) {
        items[4].rect.x += 1.0f;
        plan = Frame();
    }
    EXPECT_EQ(plan.items, 4u);
    // The second item changes colour: the layer is dropped at once...
    items[1].color = {1.0f, 0.0f, 0.0f, 1.0f};
    items[4].rect.x += 1.0f;
    EXPECT_EQ(Frame().items, 0u);
    // ...and made again over what held still since.
    for (int frame = 0; frame < 6; ++frame) {
        items[4].rect.x += 1.0f;
        plan = Frame();
    }
    EXPECT_EQ(plan.items, 4u);
}

TEST_F(StaticLayerTest, WhatTheBackendDrawsWithAndTheFrameCount) {
    for (int frame = 0; frame < 5; ++frame) Frame();
    ASSERT_EQ(Frame().items, 5u);
    // A texture made anew for the first item (its size settled) is a change.
    int other = 0;
    looks[0] = &other;
    EXPECT_EQ(Frame().items, 0u);
    for (int frame = 0; frame < 5; ++frame) Frame();
    ASSERT_EQ(Frame().items, 5u);
    // So is another output size or background: nothing is kept.
    EXPECT_EQ(Frame(2).items, 0u);
    // A text changed in place (same component, same address) is a change too.
    std::string text = "12";
    items[2].kind = DrawItem::Kind::Text;
    items[2].text = &text;
    for (int frame = 0; frame < 5; ++frame) Frame(2);
    ASSERT_EQ(Frame(2).items, 5u);
    text = "13";
    const auto changed = Frame(2);
    EXPECT_EQ(changed.items, 2u);  // only the two items before the text stay layered
    EXPECT_TRUE(changed.redraw);
    // One item alone is no layer; an empty list neither.
    items.resize(1);
    looks.resize(1);
    for (int frame = 0; frame < 6; ++frame) EXPECT_EQ(Frame(2).items, 0u);
    items.clear();
    looks.clear();
    EXPECT_EQ(Frame(2).items, 0u);
}

}  // namespace
}  // namespace wordfill
