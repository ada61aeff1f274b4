// The camera frames the board on every screen shape the game is made for: the widest row and
// every prepare layout lie inside the view with margins, below the top bar, and the star coins
// fly to the top bar's coin icon.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "gameplay/gamecontroller.h"
#include "levels/BoardSize.h"
#include "levels/LevelHelper.h"
#include "scene/Backgrounds.h"
#include "scene/CameraFraming.h"
#include "scene/GameScene.h"
#include "support/PlatformFixture.h"

namespace wordfill {
namespace {

constexpr float kHalfTile = 0.32f;

struct Screen {
    int width;
    int height;
};

const std::vector<Screen> kScreens = {{1080, 1920}, {1080, 2340}, {750, 1334},
                                      {640, 960},   {1536, 2048}, {1200, 1920}};

// The world rectangle of every tile face the board can show: the four rows of six letters and
// every prepare layout of every board class, on both the regular and the short-phone shift.
std::vector<Rect> BoardTileRects() {
    std::vector<Rect> rects;
    const auto face = [](Vec3 centre) {
        return Rect(centre.x - kHalfTile, centre.y - kHalfTile, 2 * kHalfTile, 2 * kHalfTile);
    };
    for (int32_t rows : {3, 4}) {
        for (int32_t row = 0; row < rows; ++row) {
            for (int32_t column = 0; column < 6; ++column) {
                rects.push_back(face(LevelHelper::PositionForTileOnBoard(rows, row, column, 6, 0)));
            }
        }
    }
    LevelHelper& helper = LevelHelper::Instance();
    for (ScreenType type : {ScreenType::RegularPhone, ScreenType::ShortPhone}) {
        helper.screenType = type;
        for (BoardSize size : {BoardSize::ThreeWordsOnePrepare, BoardSize::ThreeWordsTwoPrepare,
                               BoardSize::FourWordsOnePrepare, BoardSize::FourWordsTwoPrepare}) {
            for (int32_t count = 1; count <= 12; ++count) {
                for (int32_t i = 0; i < count; ++i) {
                    rects.push_back(face(helper.PositionForTileInPrepare(count, i, int32_t(size))));
                }
            }
        }
    }
    return rects;
}

class SceneFraming : public testing::PlatformFixture {
  protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        tiles = BoardTileRects();
    }

    std::vector<Rect> tiles;
};

TEST_F(SceneFraming, EveryScreenShowsTheWholeBoardBelowTheTopBar) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        Scene scene;
        scene.SetScreenSize(screen.width, screen.height);
        const GameSceneObjects objects = BuildGameScene(scene);
        const OrthographicCamera& camera = *objects.camera;
        const Rect view = camera.VisibleWorldRect();
        const Rect bar = ScreenRectOf(*objects.topBar.topBar);
        const float barBottom = camera.ScreenToWorldPoint({0.0f, bar.YMax()}).y;
        for (const Rect& tile : tiles) {
            EXPECT_GE(tile.x, view.x + 0.15f);
            EXPECT_LE(tile.XMax(), view.XMax() - 0.15f);
            EXPECT_GE(tile.y, view.y + 0.25f);
            EXPECT_LE(tile.YMax(), barBottom - 0.15f);
        }
        // Nothing is framed wastefully small: the widest row takes most of a phone's width.
        const float rowWidth = 2 * (1.768f + kHalfTile);
        EXPECT_GT(rowWidth / view.width, screen.width * 4 < screen.height * 3 ? 0.8f : 0.6f);
    }
}

TEST_F(SceneFraming, TheTopBarStaysWithinTheScreen) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        Scene scene;
        scene.SetScreenSize(screen.width, screen.height);
        const GameSceneObjects objects = BuildGameScene(scene);
        for (GameObject* element :
             {objects.topBar.coinsUnderlay, objects.topBar.shopIconImage, objects.topBar.settingsButton,
              objects.topBar.levelsText, objects.topBar.hintButton, objects.topBar.hintsValue,
              objects.topBar.askFriendButton}) {
            const Rect r = ScreenRectOf(*element);
            EXPECT_GE(r.x, 0.0f) << element->name;
            EXPECT_LE(r.XMax(), float(screen.width)) << element->name;
            EXPECT_GE(r.y, 0.0f) << element->name;
        }
        // The level caption does not run into the row of buttons beside it.
        const Rect caption = ScreenRectOf(*objects.topBar.levelsText);
        const Rect price = ScreenRectOf(*objects.topBar.hintsValue);
        EXPECT_LT(caption.XMax(), price.x);
    }
}

TEST_F(SceneFraming, EveryMenuCardFitsBetweenTheTopBarAndTheBottomEdge) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        Scene scene;
        scene.SetScreenSize(screen.width, screen.height);
        const GameSceneObjects objects = BuildGameScene(scene);
        const float barBottom = ScreenRectOf(*objects.topBar.levelsText).YMax();
        const SubMenusObjects& menus = objects.subMenus;
        for (GameObject* card : {menus.settings.card, menus.shop.card, menus.rewards.card, menus.tutorial.card}) {
            const Rect r = ScreenRectOf(*card);
            EXPECT_GE(r.x, 0.0f) << card->name;
            EXPECT_LE(r.XMax(), float(screen.width)) << card->name;
            EXPECT_GE(r.y, barBottom) << card->name << " covers the level caption";
            EXPECT_LE(r.YMax(), float(screen.height)) << card->name;
        }
    }
}

TEST_F(SceneFraming, TheBackgroundCoversTheViewAndTheCoinsFlyToTheCoinIcon) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        Scene scene;
        scene.SetScreenSize(screen.width, screen.height);
        const GameSceneObjects objects = BuildGameScene(scene);
        const Rect view = objects.camera->VisibleWorldRect();
        const Rect cover = objects.backgroundSprite->WorldBounds();
        EXPECT_LE(cover.x, view.x);
        EXPECT_GE(cover.XMax(), view.XMax());
        EXPECT_LE(cover.y, view.y);
        EXPECT_GE(cover.YMax(), view.YMax());

        const Vec3 target = objects.controller->positionOfCoinsToFlyTo;
        const Rect icon = ScreenRectOf(*objects.topBar.coinsImage);
        const Vec2 onScreen = objects.camera->WorldToScreenPoint(target);
        EXPECT_NEAR(onScreen.x, icon.Center().x, 1.0f);
        EXPECT_NEAR(onScreen.y, icon.Center().y, 1.0f);
    }
}

TEST_F(SceneFraming, ReframingFollowsAScreenChange) {
    Scene scene;
    scene.SetScreenSize(1080, 1920);
    const GameSceneObjects objects = BuildGameScene(scene);
    const float portrait = objects.camera->orthographicSize;
    scene.SetScreenSize(1080, 2340);
    FrameGameScene(objects);
    // A narrower screen needs a taller view for the same row width.
    EXPECT_GT(objects.camera->orthographicSize, portrait);
    EXPECT_NEAR(objects.camera->VisibleWorldRect().width,
                2 * (board_frame::kHalfWidth + board_frame::kSideMargin), 1e-3f);
}

TEST(CameraFraming, IsLimitedByTheWidthOnPhonesAndByTheHeightOnTablets) {
    using namespace board_frame;
    const CameraFraming phone = FrameBoard(1080, 2340, 230.0f);
    EXPECT_NEAR(phone.orthographicSize * 1080.0f / 2340.0f, kHalfWidth + kSideMargin, 1e-4f);
    const CameraFraming tablet = FrameBoard(1536, 2048, 280.0f);
    const float share = 280.0f / 2048.0f;
    // The board with its margins exactly fills the height below the bar.
    EXPECT_NEAR(2 * tablet.orthographicSize * (1 - share), (kTop + kTopMargin) - (kBottom - kBottomMargin),
                1e-4f);
    // Unknown or broken screens give a usable view instead of a division by zero.
    const CameraFraming none = FrameBoard(0, 0, 0.0f);
    EXPECT_GT(none.orthographicSize, 0.0f);
    const CameraFraming hugeBar = FrameBoard(1080, 1920, 5000.0f);
    EXPECT_LT(hugeBar.orthographicSize, 10.0f);
}

}  // namespace
}  // namespace wordfill
