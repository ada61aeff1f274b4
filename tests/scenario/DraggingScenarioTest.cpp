#include "ScenarioFixture.h"
#include "engine/SpriteRenderer.h"
#include "ui/ScreenType.h"

namespace wordfill {
namespace {

using DraggingScenario = testing::ScenarioFixture;

TEST_F(DraggingScenario, DropWindowAroundASquare) {
    StartPlaying();
    // Level 1: САД ЯХТА БЕРЕГ with А of САД, Я of ЯХТА and Р of БЕРЕГ hidden.
    GameObject* square = EmptySquare(0, 1);
    ASSERT_NE(square, nullptr);
    // A wrong letter, so that the drop completes no word.
    GameObject* tile = WrongTileFor(square);
    const Vec3 at = square->WorldPosition();
    const Vec3 home = StateOf(tile)->originalPosition;

    DropAt(tile, {at.x + 0.41f, at.y, 0.0f});
    EXPECT_EQ(tile->localPosition, home) << "0.41 to the right is outside the window: the tile glides home";
    EXPECT_TRUE(game().placedPlayableTiles.empty());
    EXPECT_FALSE(store.contains("level_placedtiles") && !store.readText("level_placedtiles").empty());

    DropAt(tile, {at.x + 0.39f, at.y + 0.47f, 0.0f});
    ASSERT_EQ(game().placedPlayableTiles.size(), 1u) << "0.39 right and 0.47 up is still over the square";
    EXPECT_EQ(tile->localPosition, (Vec3{at.x, at.y, -2.0f}));
    EXPECT_EQ(store.readText("level_placedtiles"), Record(tile, 0, 1, false));
    EXPECT_FALSE(game().didPlaceNewWord);
}

// On a slow frame the last moves of a quick drag and its release arrive together: the tile still
// lands where the finger let it go, not where the frame before had left it.
TEST_F(DraggingScenario, AReleaseArrivingWithTheLastMovesStillLandsTheTile) {
    StartPlaying();
    GameObject* square = EmptySquare(0, 1);
    ASSERT_NE(square, nullptr);
    GameObject* tile = WrongTileFor(square);
    const Vec3 at = square->WorldPosition();
    const Vec3 lift = gamecontroller::playableTileOffset;
    const Vec2 from = session->ScreenPointOfWorld(tile->WorldPosition());
    const Vec2 to = session->ScreenPointOfWorld({at.x - lift.x, at.y - lift.y, 0.0f});
    session->PointerDown(from);
    session->Step();
    ASSERT_EQ(game().draggingPlayableTile, tile);
    for (int i = 1; i <= 8; ++i) session->PointerMove(from + (to - from) * (float(i) / 8.0f));
    session->PointerUp(to);
    session->Step(3);
    ASSERT_EQ(game().placedPlayableTiles.size(), 1u);
    EXPECT_EQ(tile->localPosition, (Vec3{at.x, at.y, -2.0f}));
}

TEST_F(DraggingScenario, RefusedDropGlidesHomeAndHoldsTheRoutine) {
    StartPlaying();
    GameObject* tile = Tile(0);
    const Vec3 home = StateOf(tile)->originalPosition;
    session->DragTileTo(*tile, {0.0f, -4.0f, 0.0f});
    EXPECT_TRUE(game().isAnimatingBackToPrepare);
    const size_t before = session->audio().PlaysOf("BackToPrepare").size();
    // Taps during the flight do nothing.
    session->PointerDown(session->ScreenPointOfWorld(Tile(1)->WorldPosition()));
    session->Step();
    EXPECT_EQ(game().draggingPlayableTile, tile);
    session->PointerUp(session->ScreenPointOfWorld(Tile(1)->WorldPosition()));
    ASSERT_TRUE(session->StepUntil([&] { return !game().isAnimatingBackToPrepare; }, 2.0));
    EXPECT_EQ(tile->localPosition, home);
    EXPECT_EQ(session->audio().PlaysOf("BackToPrepare").size(), before + 1);
    EXPECT_EQ(game().draggingPlayableTile, nullptr);
}

TEST_F(DraggingScenario, DropOnAnOccupiedSquareSendsTheNewTileHome) {
    StartPlaying();
    GameObject* square = EmptySquare(1, 0);
    GameObject* right = WrongTileFor(square);
    Place(right, square);
    ASSERT_EQ(game().placedPlayableTiles.size(), 1u);
    GameObject* other = nullptr;
    for (GameObject* tile : game().puzzleTiles) {
        if (tile != right) other = tile;
    }
    const Vec3 home = StateOf(other)->originalPosition;
    DropAt(other, square->WorldPosition());
    EXPECT_EQ(other->localPosition, home);
    EXPECT_EQ(game().placedPlayableTiles.size(), 1u);
    EXPECT_EQ(right->localPosition.x, square->localPosition.x) << "the tile on the square stays";
}

TEST_F(DraggingScenario, PickingUpAPlacedTileRemovesItsRecord) {
    StartPlaying();
    GameObject* square = EmptySquare(2, 2);
    GameObject* tile = WrongTileFor(square);
    Place(tile, square);
    EXPECT_EQ(store.readText("level_placedtiles"), Record(tile, 2, 2, false));
    // Pick it up again and hold it: the record is gone at once.
    session->PointerDown(session->ScreenPointOfWorld(tile->WorldPosition()));
    session->Step();
    EXPECT_EQ(game().draggingPlayableTile, tile);
    EXPECT_EQ(store.readText("level_placedtiles"), "");
    EXPECT_TRUE(game().placedPlayableTiles.empty());
    // Closing the app now resumes the level with the tile in the prepare area.
    Restart();
    StartPlaying();
    EXPECT_EQ(game().AllPlayableTilesToBePLacedInPrepare.size(), 3u);
    EXPECT_TRUE(game().placedPlayableTiles.empty());
}

TEST_F(DraggingScenario, TouchingALetterSquarePlaysTheRefusal) {
    StartPlaying();
    const size_t before = session->audio().PlaysOf("cantDo").size();
    GameObject* letterSquare = game().boardTiles[0][0];  // С of САД is visible
    session->PointerDown(session->ScreenPointOfWorld(letterSquare->WorldPosition()));
    session->Step();
    session->PointerUp(session->ScreenPointOfWorld(letterSquare->WorldPosition()));
    session->Step();
    EXPECT_EQ(session->audio().PlaysOf("cantDo").size(), before + 1);
    EXPECT_EQ(game().draggingPlayableTile, nullptr);
}

}  // namespace
}  // namespace wordfill

namespace wordfill {
namespace {

// A tile in the finger grows by a tenth and casts its deeper shadow; dropped, it eases back.
// On the short phone (120 pixels a unit at 326 dpi) a tile's face is narrower than a finger: its
// press area reaches past the face, and a press where two press areas overlap takes the tile whose
// middle is nearer. Level 1 brings three tiles in one row 0.7072 apart.
TEST_F(DraggingScenario, OnTheShortPhoneAPressBesideATileFaceTakesTheNearestTile) {
    device.widthPixels = 640;
    device.heightPixels = 960;
    device.dpi = 326;
    Restart();
    StartPlaying();
    ASSERT_EQ(LevelHelper::GetScreenType(), ScreenType::ShortPhone);
    std::vector<GameObject*> row(game().puzzleTiles.begin(), game().puzzleTiles.end());
    ASSERT_EQ(row.size(), 3u);
    std::sort(row.begin(), row.end(), [](GameObject* a, GameObject* b) { return a->localPosition.x < b->localPosition.x; });

    // Presses and releases at a world point; what the press picked up, the tile then glides home.
    const auto pressAt = [&](Vec3 world) -> GameObject* {
        const Vec2 at = session->ScreenPointOfWorld(world);
        session->PointerDown(at);
        session->Step();
        GameObject* taken = game().draggingPlayableTile;
        session->PointerUp(at);
        session->Step();
        session->StepUntil([&] { return !game().isAnimatingBackToPrepare && !game().draggingPlayableTile; }, 5.0);
        return taken;
    };
    struct Case {
        const char* what;
        int beside;  // the tile, left to right, whose middle the press is measured from
        float dx;
        float dy;
        int expected;  // left to right; -1: none
    };
    const std::vector<Case> cases = {
        {"0.38 left of the leftmost, outside its face, away from the others", 0, -0.38f, 0.0f, 0},
        {"0.38 right of the rightmost", 2, 0.38f, 0.0f, 2},
        {"0.38 right of the leftmost, where both press areas lie: the middle one is nearer", 0, 0.38f, 0.0f, 1},
        {"0.33 right of the leftmost and 0.2 up, where both lie: the leftmost is nearer", 0, 0.33f, 0.2f, 0},
        {"0.36 below the middle one", 1, 0.0f, -0.36f, 1},
        {"0.45 left of the leftmost, outside every press area", 0, -0.45f, 0.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 middle = row[size_t(c.beside)]->WorldPosition();
        GameObject* taken = pressAt({middle.x + c.dx, middle.y + c.dy, 0.0f});
        EXPECT_EQ(taken, c.expected < 0 ? nullptr : row[size_t(c.expected)]);
        for (GameObject* tile : row) EXPECT_EQ(tile->localPosition, StateOf(tile)->originalPosition) << "home again";
    }

    // On the board a placed tile's press area reaches further than the letter square beside it:
    // 0.38 towards Д of САД takes the tile, 0.45 (nearer the letter square's middle) refuses.
    GameObject* square = EmptySquare(0, 1);
    ASSERT_NE(square, nullptr);
    GameObject* tile = WrongTileFor(square);
    Place(tile, square);
    ASSERT_EQ(game().placedPlayableTiles.size(), 1u);
    const size_t refusals = session->audio().PlaysOf("cantDo").size();
    EXPECT_EQ(pressAt(square->WorldPosition() + Vec3{0.45f, 0.0f, 0.0f}), nullptr);
    EXPECT_EQ(session->audio().PlaysOf("cantDo").size(), refusals + 1);
    EXPECT_EQ(game().placedPlayableTiles.size(), 1u);
    EXPECT_EQ(pressAt(square->WorldPosition() + Vec3{0.38f, 0.0f, 0.0f}), tile);
    EXPECT_TRUE(game().placedPlayableTiles.empty()) << "picked off the board";
}

TEST_F(DraggingScenario, ALiftedTileGrowsAndCastsADeeperShadowUntilDropped) {
    StartPlaying();
    GameObject* square = EmptySquare(0, 1);
    ASSERT_NE(square, nullptr);
    GameObject* tile = WrongTileFor(square);
    GameObject* face = tile->Find("Tile");
    auto* shadow = tile->Find("LiftShadow")->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(face->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(shadow->color.a, 0.0f);

    const Vec2 at = session->ScreenPointOfWorld(tile->WorldPosition());
    session->PointerDown(at);
    session->StepSeconds(0.3);
    ASSERT_EQ(game().draggingPlayableTile, tile);
    EXPECT_NEAR(face->localScale.x, 1.1f, 1e-4f);
    EXPECT_NEAR(tile->Find("LetterText")->localScale.x, 1.1f, 1e-4f);
    EXPECT_NEAR(shadow->color.a, 1.0f, 1e-4f);
    EXPECT_LT(shadow->sortingOrder, face->GetComponent<SpriteRenderer>()->sortingOrder);
    EXPECT_FLOAT_EQ(tile->localScale.x, 1.0f) << "the tile itself, and so its collider, keeps its size";

    session->PointerUp(at);
    session->StepSeconds(1.5);
    EXPECT_EQ(game().draggingPlayableTile, nullptr);
    EXPECT_FLOAT_EQ(face->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(shadow->color.a, 0.0f);
}

}  // namespace
}  // namespace wordfill
