/*
 * Draws integers from Mersenne Twister engines, one in each RandomGenerator and one shared through
 * GlobalRandom. Both go through DrawRange, which shifts a UniformBelow result into the range.
 */
#include "platform/Random.h"

#include <chrono>

namespace wordfill {
namespace {

std::optional<uint32_t>& SeedSequence() {
    static std::optional<uint32_t> next;
    return next;
}

// With the sequence set to 5, new generators get seeds 5, 6, 7, so a run repeats while its
// generators still differ.
uint32_t ClockSeed() {
    auto& next = SeedSequence();
    if (next) return (*next)++;
    return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::mt19937& GlobalEngine() {
    static std::mt19937 engine(static_cast<uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return engine;
}

int32_t DrawRange(std::mt19937& engine, int32_t minInclusive, int32_t maxExclusive) {
    // An empty or reversed range leaves the engine unadvanced.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits because the span can exceed int32_t: -2000000000 to 2000000000 gives
    // 4000000000.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + UniformBelow(engine, span));
}

}  // namespace

uint32_t UniformBelow(std::mt19937& engine, uint32_t bound) {
    if (bound <= 1) return 0;
    // Reject the top partial block so every value is equally likely.
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % bound);
    uint32_t value;
    // For bound 10 the limit is 4294967290; the six draws from there up would favour 0 to 5.
    do {
        value = static_cast<uint32_t>(engine());
    } while (value >= limit);
    return value % bound;
}

RandomGenerator::RandomGenerator() : engine_(ClockSeed()) {}
RandomGenerator::RandomGenerator(uint32_t seed) : engine_(seed) {}

int32_t RandomGenerator::Next(int32_t maxExclusive) { return DrawRange(engine_, 0, maxExclusive); }
int32_t RandomGenerator::Next(int32_t minInclusive, int32_t maxExclusive) {
    return DrawRange(engine_, minInclusive, maxExclusive);
}

// Existing generators and GlobalRandom are unaffected; nullopt returns to clock seeds.
void RandomGenerator::SetSeedForNewGenerators(std::optional<uint32_t> seed) { SeedSequence() = seed; }

int32_t GlobalRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    return DrawRange(GlobalEngine(), minInclusive, maxExclusive);
}

void GlobalRandom::Seed(uint32_t seed) { GlobalEngine().seed(seed); }

}  // namespace wordfill
