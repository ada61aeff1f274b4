/*
 * Pins down tile positions and the star schedule as plain numbers. The first two tests feed tile
 * counts and indexes to the position functions of LevelHelper; prepare positions also depend on
 * the helper's screenType, which is set before each group of checks. The last test asks a
 * controller at one start after another whether to show stars, with the pattern and the start
 * counter kept in the preference store.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Scene.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelHelper.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

using BoardGeometryTest = testing::PlatformFixture;

// Columns lie 0.7072 apart, centred on 0, so x is (i - (n - 1) / 2) * 0.7072: the first of four
// tiles stands at -1.5 * 0.7072 = -1.0608.
TEST_F(BoardGeometryTest, ColumnPositions) {
    const std::vector<std::vector<float>> expected = {
        {-0.3536f, 0.3536f},
        {-0.7072f, 0.0f, 0.7072f},
        {-1.0608f, -0.3536f, 0.3536f, 1.0608f},
        {-1.4144f, -0.7072f, 0.0f, 0.7072f, 1.4144f},
        {-1.768f, -1.0608f, -0.3536f, 0.3536f, 1.0608f, 1.768f},
    };
    for (size_t n = 2; n <= 6; ++n) {
        for (size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(LevelHelper::XPositionOfTile(int32_t(n), int32_t(i)), expected[n - 2][i], 1e-5f);
        }
    }
    // Row lengths 7 and 1, and index 4 in a row of 4, give 0 instead of failing.
    EXPECT_EQ(LevelHelper::XPositionOfTile(7, 0), 0.0f);
    EXPECT_EQ(LevelHelper::XPositionOfTile(4, 4), 0.0f);
    EXPECT_EQ(LevelHelper::XPositionOfTile(1, 0), 0.0f);
}

TEST_F(BoardGeometryTest, RowsAndPrepareArea) {
    EXPECT_NEAR(LevelHelper::PositionForTileOnBoard(3, 2, 0, 5, 1).y, 0.43f, 1e-5f);
    EXPECT_NEAR(LevelHelper::PositionForTileOnBoard(4, 3, 0, 5, 3).y, -0.09f, 1e-5f);
    auto& helper = LevelHelper::Instance();
    struct Case {
        int32_t total, index;
        BoardSize size;
        float x, y;
    };
    // With two prepare rows the lower one fills first: nine tiles split into 5 and 4, so index 5
    // starts the upper row at -1.0608. The y values are compared exactly, so nextafter names the
    // float just below the written decimal.
    const std::vector<Case> cases = {
        {6, 0, BoardSize::ThreeWordsOnePrepare, -1.768f, -2.2f},
        {6, 5, BoardSize::ThreeWordsOnePrepare, 1.768f, -2.2f},
        {5, 2, BoardSize::FourWordsOnePrepare, 0.0f, std::nextafter(-2.3f, -3.0f)},
        {4, 0, BoardSize::Unknown, -1.0608f, -2.72f},
        {9, 0, BoardSize::FourWordsTwoPrepare, -1.4144f, std::nextafter(-2.82f, -3.0f)},
        {9, 4, BoardSize::FourWordsTwoPrepare, 1.4144f, std::nextafter(-2.82f, -3.0f)},
        {9, 5, BoardSize::FourWordsTwoPrepare, -1.0608f, -1.9f},
        {7, 6, BoardSize::ThreeWordsTwoPrepare, 0.3536f, -1.63f},
        {12, 5, BoardSize::FourWordsTwoPrepare, 1.768f, std::nextafter(-2.82f, -3.0f)},
        {12, 6, BoardSize::FourWordsTwoPrepare, -1.768f, -1.9f},
        {13, 12, BoardSize::FourWordsTwoPrepare, 0.0f, -1.9f},
    };
    helper.screenType = ScreenType::RegularPhone;
    for (const auto& c : cases) {
        const Vec3 p = helper.PositionForTileInPrepare(c.total, c.index, static_cast<int32_t>(c.size));
        EXPECT_NEAR(p.x, c.x, 1e-5f) << c.total << "/" << c.index;
        EXPECT_EQ(p.y, c.y) << c.total << "/" << c.index;
    }
    // On a short phone both rows of this two-row layout rise by 0.2: -2.82 becomes -2.62 and -1.9
    // becomes -1.7.
    helper.screenType = ScreenType::ShortPhone;
    EXPECT_NEAR(helper.PositionForTileInPrepare(9, 0, 4).y, -2.62f, 1e-5f);
    EXPECT_NEAR(helper.PositionForTileInPrepare(9, 5, 4).y, -1.7f, 1e-5f);
    EXPECT_EQ(helper.PositionForTileInPrepare(6, 0, 1).y, -2.2f) << "one prepare row does not move";
}

TEST_F(BoardGeometryTest, StarScheduleRepeatsEveryFortyStarts) {
    Scene scene;
    auto& controller = scene.CreateObject("controller").AddComponent<gamecontroller>();
    // Each digit covers four starts and names the one with stars, counted from 0: the 3 picks the
    // fourth start, the 0 after it the fifth. Ten digits make a cycle of 40 starts, ten of them
    // with stars.
    store.writeText("starpattern", "3012301230");
    std::vector<bool> answers;
    for (int i = 0; i < 44; ++i) answers.push_back(controller.ShowStarsThisGame());
    const std::vector<bool> firstEight = {false, false, false, true, true, false, false, false};
    EXPECT_EQ(std::vector<bool>(answers.begin(), answers.begin() + 8), firstEight);
    EXPECT_EQ(std::vector<bool>(answers.begin() + 40, answers.begin() + 44),
              std::vector<bool>(answers.begin(), answers.begin() + 4));
    EXPECT_EQ(std::count(answers.begin(), answers.begin() + 40, true), 10);
    EXPECT_EQ(store.readInt("gamenumber"), 44);

    // Without a pattern no start gets stars and the count stands still.
    store.remove("starpattern");
    EXPECT_FALSE(controller.ShowStarsThisGame());
    EXPECT_EQ(store.readInt("gamenumber"), 44);
}

}  // namespace
}  // namespace wordfill
