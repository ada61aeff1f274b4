/*
 * Gives each test a known starting point: seeded random numbers, an empty store, a fixed device
 * and no singletons left from the test before. SetUp installs the platform before it drops the
 * singletons, and TearDown takes it all out again. A derived fixture that overrides either method
 * has to call the base one too.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/LevelHelper.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "progress/SettingsHelper.h"
#include "ui/LocalizationHelper.h"

namespace wordfill::testing {

// A fresh in-memory store and device for every test, seeded random sources, the game's singletons
// dropped, and the log captured.
class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalRandom::Seed(1234);
        RandomGenerator::SetSeedForNewGenerators(99);
        Platform::Install({&store, &device});
        SettingsHelper::ResetInstance();
        LevelHelper::ResetInstance();
        LocalizationHelper::ResetInstance();
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }

    void TearDown() override {
        // The sink captures this, so it must go before the fixture is destroyed, or a later log
        // line would write into a dead logLines.
        SetLogSink({});
        LocalizationHelper::ResetInstance();
        SettingsHelper::ResetInstance();
        LevelHelper::ResetInstance();
        // The platform holds pointers to the store and device members, which end with this object.
        Platform::Install({});
        RandomGenerator::SetSeedForNewGenerators(std::nullopt);
    }

    bool Logged(const std::string& text) const {
        for (const auto& line : logLines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    MemoryPreferenceStore store;
    FixedDeviceInfo device;
    std::vector<std::string> logLines;
};

}  // namespace wordfill::testing
