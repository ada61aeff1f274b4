/*
 * Checks the bounds, spread and repeatability of a global random source and of generator objects.
 * Both tests seed the global source first, because it is shared.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace wordfill {
namespace {

TEST(RandomTest, RangesAreHalfOpenAndCoverEveryValue) {
    GlobalRandom::Seed(7);
    RandomGenerator generator(7);
    std::map<int32_t, int> global;
    std::map<int32_t, int> object;
    for (int i = 0; i < 6000; ++i) {
        ++global[GlobalRandom::Range(-2, 4)];
        ++object[generator.Next(-2, 4)];
    }
    for (const auto* counts : {&global, &object}) {
        ASSERT_EQ(counts->size(), 6u);
        EXPECT_EQ(counts->begin()->first, -2);
        EXPECT_EQ(counts->rbegin()->first, 3);
        // 6000 draws over the six values -2 to 3 give about 1000 each. The fixed seeds make the
        // counts repeatable.
        for (const auto& [value, count] : *counts) EXPECT_NEAR(count, 1000, 150) << value;
    }
    EXPECT_EQ(GlobalRandom::Range(5, 5), 5) << "an empty range gives its start";
    EXPECT_EQ(generator.Next(0), 0);
}

TEST(RandomTest, SeedsRepeat) {
    GlobalRandom::Seed(11);
    const int32_t a = GlobalRandom::Range(0, 1000000);
    GlobalRandom::Seed(11);
    EXPECT_EQ(GlobalRandom::Range(0, 1000000), a);

    RandomGenerator::SetSeedForNewGenerators(5);
    RandomGenerator first;
    RandomGenerator second;
    // Starting again at 5 gives `firstAgain` the seed `first` had. The std::nullopt below
    // withdraws the setting, which would otherwise outlast this test.
    RandomGenerator::SetSeedForNewGenerators(5);
    RandomGenerator firstAgain;
    RandomGenerator::SetSeedForNewGenerators(std::nullopt);
    const int32_t drawn = first.Next(1000000);
    EXPECT_EQ(firstAgain.Next(1000000), drawn);
    EXPECT_NE(second.Next(1000000), drawn) << "each new generator gets the next seed";
}

}  // namespace
}  // namespace wordfill
