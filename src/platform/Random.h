#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace wordfill {

// A pseudo-random generator object. Created without a seed it seeds itself from the clock, unless
// a test or tool has fixed the seed sequence with SetSeedForNewGenerators.
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(uint32_t seed);

    // Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    int32_t Next(int32_t maxExclusive);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int32_t Next(int32_t minInclusive, int32_t maxExclusive);

    // Makes every generator created afterwards without a seed draw its seed from a sequence that
    // starts at `seed`; std::nullopt goes back to clock seeding.
    static void SetSeedForNewGenerators(std::optional<uint32_t> seed);

private:
    std::mt19937 engine_;
};

// The engine's global uniform source. The game never seeds it; the app seeds it from the clock,
// tests and tools with a fixed value.
class GlobalRandom {
public:
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    static void Seed(uint32_t seed);
};

// Uniform in [0, bound) from any 32-bit engine, without modulo bias, identical on every platform.
uint32_t UniformBelow(std::mt19937& engine, uint32_t bound);

}  // namespace wordfill
