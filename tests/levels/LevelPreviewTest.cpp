/*
 * Checks the preview of levels from both ends: the JSON line made for a level that the shared
 * level helper returns, and the command-line options that choose the range and seed. The lines are
 * parsed back and compared field by field, so the order and spacing of the JSON don't matter.
 */
#include "app/LevelPreview.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

using LevelPreviewTest = testing::PlatformFixture;

TEST_F(LevelPreviewTest, PrintsOneJsonObjectPerLevel) {
    auto& helper = LevelHelper::Instance();
    const auto first = nlohmann::json::parse(LevelPreviewLine(helper, *helper.GetNextLevel(1)));
    EXPECT_EQ(first["number"], 1);
    EXPECT_EQ(first["levelId"], 1001);
    EXPECT_EQ(first["source"], "fixed");
    EXPECT_EQ(first["boardSize"], 1);
    EXPECT_EQ(first["words"], nlohmann::json({"САД", "ЯХТА", "БЕРЕГ"}));
    EXPECT_EQ(first["pattern"], nlohmann::json({1, 9, 0, 9, 2}));
    EXPECT_EQ(first["prepare"], "ЯРА");
    EXPECT_EQ(first["multiplierMode"], 0);
    // Levels 2 to 19 are requested in order and dropped, so that level 20 follows all those before
    // it.
    for (int32_t number = 2; number < 20; ++number) helper.GetNextLevel(number);
    const auto twenty = nlohmann::json::parse(LevelPreviewLine(helper, *helper.GetNextLevel(20)));
    EXPECT_EQ(twenty["source"], "hard");
    EXPECT_EQ(twenty["boardSize"], 4);
    EXPECT_EQ(twenty["multiplierMode"], 1);
    EXPECT_EQ(twenty["words"].size(), 4u);
}

TEST(LevelPreviewOptionsTest, ParsesAndRefuses) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        // A part of the expected message. Accepted cases leave it empty, which is found in any
        // string, so they check only the result.
        const char* errorPart;
    };
    // The limit is on the number of levels: 1 to 100000 just fits. 2147483647 is still a valid
    // int32_t and fails on that limit, while 2147483648 is refused as a number.
    const std::vector<Case> cases = {
        {{"--from", "1", "--to", "120"}, true, ""},
        {{"--from", "5", "--to", "9", "--seed", "42"}, true, ""},
        {{"--from", "1"}, false, "both --from and --to"},
        {{"--from", "x", "--to", "3"}, false, "--from: expected a whole number"},
        {{"--from", "3", "--to", "2"}, false, "must not be below"},
        {{"--from", "0", "--to", "2"}, false, "--from: expected a whole number from 1"},
        {{"--from", "1", "--to", "2", "--seed", "-1"}, false, "--seed: expected a whole number"},
        {{"--from", "1", "--to"}, false, "--to needs a value"},
        {{"--level", "1"}, false, "unknown argument \"--level\""},
        {{"--from", "1", "--to", "100000"}, true, ""},
        {{"--from", "1", "--to", "100001"}, false, "at most 100000 levels"},
        {{"--from", "1", "--to", "2147483647"}, false, "at most 100000 levels"},
        {{"--from", "1", "--to", "2147483648"}, false, "--to: expected a whole number"},
    };
    for (const auto& c : cases) {
        // The program's name comes first, as in main, so "--from 1" makes a count of 3.
        std::vector<const char*> argv = {"wordfill-levels"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string error;
        const auto options = ParseLevelPreviewOptions(static_cast<int>(argv.size()), argv.data(), error);
        EXPECT_EQ(options.has_value(), c.ok) << error;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace wordfill
