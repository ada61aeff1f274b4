/*
 * Checks how a source colour is laid over a packed pixel and how colours convert to and from
 * packed form. A table of cases goes through CompositeOver and is compared channel by channel,
 * then repeated blending and round trips test the rounding to 8 bits. Colours have straight alpha:
 * red, green and blue are not multiplied by it.
 */
#include <gtest/gtest.h>

#include "engine/raster/Compositing.h"

namespace wordfill::raster {
namespace {

struct Case {
    const char* name;
    uint32_t below;
    Rgba source;
    float coverage;
    uint32_t expected;
};

// Shift 24 picks alpha, 16 red, 8 green and 0 blue.
int Channel(uint32_t argb, int shift) {
    return int((argb >> shift) & 0xFF);
}

TEST(CompositingTest, SourceOverWithStraightAlpha) {
    const std::vector<Case> cases = {
        {"opaque source replaces", 0xFF0000FF, {1, 0, 0, 1}, 1, 0xFFFF0000},
        {"nothing covered keeps the pixel", 0xFF0000FF, {1, 0, 0, 1}, 0, 0xFF0000FF},
        {"transparent source keeps the pixel", 0x80123456, {1, 1, 1, 0}, 1, 0x80123456},
        {"half red over opaque blue", 0xFF0000FF, {1, 0, 0, 0.5f}, 1, 0xFF800080},
        {"half coverage acts like half alpha", 0xFF0000FF, {1, 0, 0, 1}, 0.5f, 0xFF800080},
        // Over nothing the colour stays pure: only the alpha is partial.
        {"half red over transparent", 0x00000000, {1, 0, 0, 0.5f}, 1, 0x80FF0000},
        // a = 0.5 + 0.5·0.5 = 0.75; red = 0.5 / 0.75, blue = 0.25 / 0.75.
        {"half red over half blue", 0x800000FF, {1, 0, 0, 0.5f}, 1, 0xBFAA0055},
        {"white at quarter coverage over black", 0xFF000000, {1, 1, 1, 1}, 0.25f, 0xFF404040},
    };
    for (const auto& c : cases) {
        const uint32_t result = CompositeOver(c.below, c.source, c.coverage);
        for (int shift : {24, 16, 8, 0}) {
            // One step of tolerance allows for rounding: half of 255 is 127.5, which could become
            // 127 or 128.
            EXPECT_NEAR(Channel(result, shift), Channel(c.expected, shift), 1)
                << c.name << " channel at bit " << shift << std::hex << " got 0x" << result;
        }
    }
}

TEST(CompositingTest, RepeatedHalfLayersApproachTheSource) {
    uint32_t pixel = 0xFF000000;
    // Each layer halves the distance to white, so 12 layers leave 255 / 4096, less than one step.
    // Rounding after each layer can still hold the value one short, hence 254 below.
    for (int i = 0; i < 12; ++i) pixel = CompositeOver(pixel, {1, 1, 1, 0.5f});
    EXPECT_GE(Channel(pixel, 16), 254);
    EXPECT_EQ(Channel(pixel, 24), 255);
}

TEST(CompositingTest, ColourRoundTripsThroughArgb) {
    for (uint32_t argb : {0x00000000u, 0xFFFFFFFFu, 0x80FF7F01u, 0x12345678u}) {
        EXPECT_EQ(Rgba::FromArgb(argb).ToArgb(), argb);
    }
    EXPECT_EQ(Rgba::FromRgb(0x336699, 0.5f).ToArgb(), 0x80336699u);
}

}  // namespace
}  // namespace wordfill::raster
