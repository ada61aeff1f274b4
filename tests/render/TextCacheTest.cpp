/*
 * Checks that drawn text is kept per label and made again only when needed, by watching the
 * cache's hit and miss counts, its entry count and the texture sizes. A label's address is its
 * key, and text and style decide whether its entry still serves. Calls to EndFrame mark the
 * passing of frames, by which unused entries are let go.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/TextCache.h"

namespace wordfill {
namespace {

class TextCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();
        target = OffscreenTarget::Create(64, 64);
        ASSERT_TRUE(target);
        fonts = std::make_unique<FontLibrary>();
        ASSERT_TRUE(fonts->IsUsable());
        cache = std::make_unique<TextCache>(target->Renderer(), *fonts);
    }

    // The cache is built on the target's renderer and the fonts, so it is declared last and
    // destroyed first.
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextCache> cache;
    TextStyle style{40};
    // Only their addresses are used, never their values.
    int labelA = 0, labelB = 0;  // stand-ins for two label components
};

TEST_F(TextCacheTest, RendersOnceWhileNothingChanges) {
    const TextTexture* first = cache->Get(&labelA, "Словесная игра", style);
    ASSERT_NE(first, nullptr);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(cache->Get(&labelA, "Словесная игра", style)->texture, first->texture);
        cache->EndFrame();
    }
    EXPECT_EQ(cache->Misses(), 1);
    EXPECT_EQ(cache->Hits(), 10);
    // The call before the loop is the one miss, giving 10 hits in 11 lookups.
    EXPECT_NEAR(cache->HitRate(), 10.0 / 11.0, 1e-9);
}

TEST_F(TextCacheTest, ATextOrStyleChangeRendersAgain) {
    // Each call changes one thing from the last: the text, then the size, then the weight. All
    // four therefore miss.
    cache->Get(&labelA, "120", style);
    cache->Get(&labelA, "135", style);
    TextStyle bigger = style;
    bigger.fontPixels = 48;
    cache->Get(&labelA, "135", bigger);
    TextStyle bold = bigger;
    bold.bold = true;
    cache->Get(&labelA, "135", bold);
    EXPECT_EQ(cache->Misses(), 4);
    EXPECT_EQ(cache->Hits(), 0);
    EXPECT_EQ(cache->EntryCount(), 1u);  // one entry per label, replaced
}

TEST_F(TextCacheTest, EachLabelHasItsOwnEntry) {
    cache->Get(&labelA, "one", style);
    cache->Get(&labelB, "two", style);
    cache->Get(&labelA, "one", style);
    cache->Get(&labelB, "two", style);
    EXPECT_EQ(cache->Misses(), 2);
    EXPECT_EQ(cache->Hits(), 2);
    EXPECT_EQ(cache->EntryCount(), 2u);
}

TEST_F(TextCacheTest, SizesFollowTheTextAndWrappingStacksLines) {
    // Copied rather than kept as pointers, because the wrapped call below replaces labelB's entry.
    const TextTexture short_ = *cache->Get(&labelA, "ab", style);
    const TextTexture long_ = *cache->Get(&labelB, "ab ab ab ab", style);
    // The long text holds four times "ab" plus three spaces, so it must be more than three times
    // as wide.
    EXPECT_GT(long_.width, 3 * short_.width);
    EXPECT_NEAR(short_.height, 40, 2);  // the line height asked for
    TextStyle wrapped = style;
    wrapped.wrapWidth = long_.width / 2;
    const TextTexture stacked = *cache->Get(&labelB, "ab ab ab ab", wrapped);
    EXPECT_LE(stacked.width, wrapped.wrapWidth);
    // Half the width needs at least two lines; the 2 pixels allow for rounding.
    EXPECT_GE(stacked.height, 2 * short_.height - 2);
}

TEST_F(TextCacheTest, EmptyTextDrawsNothingAndCountsNothing) {
    // Null is a normal answer for empty text or a font size of 0, so callers have to check for it.
    EXPECT_EQ(cache->Get(&labelA, "", style), nullptr);
    EXPECT_EQ(cache->Get(&labelA, "x", TextStyle{0}), nullptr);
    EXPECT_EQ(cache->Hits() + cache->Misses(), 0);
}

TEST_F(TextCacheTest, LabelsNotDrawnForAWhileAreLetGo) {
    cache->Get(&labelA, "kept", style);
    cache->Get(&labelB, "dropped", style);
    for (int frame = 0; frame < 600; ++frame) {
        // Asking for the text each frame is what keeps labelA's entry; labelB is not asked for
        // again.
        cache->Get(&labelA, "kept", style);
        cache->EndFrame();
    }
    EXPECT_EQ(cache->EntryCount(), 1u);
}

}  // namespace
}  // namespace wordfill
