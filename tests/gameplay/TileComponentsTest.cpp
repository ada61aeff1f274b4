/*
 * Drives single tile, mover and hint components, and then the object pool, in a small scene
 * without a running game. Tile tests set a role with SetTileState, call one change and compare the
 * picture shown with the known ones in looks; saved placements are read back from the preference
 * store. Tests that depend on time call Awake on the scene and then Step it by fixed frames of
 * 1/60 second. The pool tests build on the same fixture and fill a pool before each test.
 */
#include <gtest/gtest.h>

#include "gameplay/HintInfo.h"
#include "gameplay/ObjectPool.h"
#include "support/PlatformFixture.h"
#include "support/TileTemplates.h"

namespace wordfill {
namespace {

// Holds the scene that owns the objects of a test and the set of pictures they are built with, so
// a look can be checked by comparing pictures.
class TileComponentsTest : public testing::PlatformFixture {
protected:
    Scene scene;
    testing::TileLooks looks;
};

// SetPlaceble compares the new value with the one it last showed and touches the picture only when
// they differ. The test plants a foreign picture between two equal calls to prove that the second
// one leaves it alone.
TEST_F(TileComponentsTest, MayDropLookChangesOnlyOnChangeAndOnlyOnEmptySquares) {
    auto& square = testing::MakeTileObject(scene, looks);
    auto* state = square.GetComponent<TileState>();
    state->SetTileState(TileFunction::EmptyTileOnBoard, 1, 2, {0, 0, -2}, -99, "А");
    state->SetPlaceble(true);
    EXPECT_EQ(state->CurrentLook(), looks.emptyPlaceble);
    // A second call with the same value does nothing, even if the look was changed meanwhile.
    square.Find("Tile")->GetComponent<SpriteRenderer>()->picture = looks.correct;
    state->SetPlaceble(true);
    EXPECT_EQ(state->CurrentLook(), looks.correct);
    state->SetPlaceble(false);
    EXPECT_EQ(state->CurrentLook(), looks.emptyNormal);

    for (TileFunction role : {TileFunction::LetterTileOnBoard, TileFunction::PlayableTile}) {
        auto& other = testing::MakeTileObject(scene, looks);
        auto* otherState = other.GetComponent<TileState>();
        otherState->SetTileState(role, 0, 0, {}, 1, "Б");
        // For these roles the call must leave both the picture and the remembered flag alone; a
        // flag set here would make a later real change look like a repeat.
        const PicturePtr before = otherState->CurrentLook();
        otherState->SetPlaceble(true);
        EXPECT_EQ(otherState->CurrentLook(), before);
        EXPECT_FALSE(otherState->ShowedAsPlacebleInPreviousFrame);
    }
}

TEST_F(TileComponentsTest, ResetKeepsRoleAndCompletedLetterSquareLook) {
    auto& letterSquare = testing::MakeTileObject(scene, looks);
    auto* state = letterSquare.GetComponent<TileState>();
    state->SetTileState(TileFunction::LetterTileOnBoard, 2, 3, {1, 2, -2}, -99, "В");
    EXPECT_EQ(state->CurrentLook(), looks.placedOnBoard);
    state->ChangeToCompletedImmediately();
    // Reset clears the state but not the picture of a letter square; role and letter stay too. The
    // normal look comes back only with the next SetTileState, checked further down.
    state->Reset();
    EXPECT_FALSE(state->IsCorrect);
    EXPECT_EQ(state->CurrentLook(), looks.correct) << "a letter square keeps its look until its next role";
    EXPECT_EQ(state->Function, TileFunction::LetterTileOnBoard);
    EXPECT_EQ(state->Letter, "В");
    state->SetTileState(TileFunction::LetterTileOnBoard, 0, 0, {}, -99, "Г");
    EXPECT_EQ(state->CurrentLook(), looks.placedOnBoard);

    auto& tile = testing::MakeTileObject(scene, looks);
    auto* tileState = tile.GetComponent<TileState>();
    tileState->SetTileState(TileFunction::PlayableTile, 0, 4, {0, -2, -4}, 4, "Д");
    tileState->PlaceOnBoard(true, 1, 1, true);
    tileState->ChangeToCompletedImmediately();
    // A loose tile is treated differently from a letter square: Reset gives it back its playable
    // look at once and clears the placement, with -1 standing for no row and no column.
    tileState->Reset();
    EXPECT_EQ(tileState->CurrentLook(), looks.playable);
    EXPECT_FALSE(tileState->isPlaced);
    EXPECT_EQ(tileState->placedRow, -1);
    EXPECT_EQ(tileState->placedColumn, -1);
}

TEST_F(TileComponentsTest, PlacingSavesUnlessSkipped) {
    auto& tile = testing::MakeTileObject(scene, looks);
    auto* state = tile.GetComponent<TileState>();
    state->SetTileState(TileFunction::PlayableTile, 0, 3, {}, 3, "Е");
    // The last argument skips saving, so the tile counts as placed while the store has no record.
    // The second call does save, and 1203 reads as row 1, column 2, not correct, tile 3.
    state->PlaceOnBoard(true, 1, 2, true);
    EXPECT_FALSE(store.contains("level_placedtiles"));
    state->PlaceOnBoard(true, 1, 2, false);
    EXPECT_EQ(store.readText("level_placedtiles"), "1203");
    state->RemoveFromPlacedOnBoard();
    EXPECT_EQ(store.readText("level_placedtiles"), "");
    EXPECT_TRUE(state->isPlaced) << "taking off leaves the placed fields to the controller's lists";
}

TEST_F(TileComponentsTest, ChangeToCompletedWaitsItsDelay) {
    auto& tile = testing::MakeTileObject(scene, looks);
    auto* state = tile.GetComponent<TileState>();
    state->SetTileState(TileFunction::PlayableTile, 0, 0, {}, 0, "Ж");
    scene.Awake();
    state->ChangeToCompleted(0.5f);
    // Half a second is 30 frames. The look is checked after 29 frames (0.483 s) and after 31
    // (0.517 s), leaving out frame 30, where rounding of the summed frame times could decide
    // either way.
    for (int i = 0; i < 29; ++i) scene.Step(1.0f / 60.0f);
    EXPECT_EQ(state->CurrentLook(), looks.playable);
    for (int i = 0; i < 2; ++i) scene.Step(1.0f / 60.0f);
    EXPECT_EQ(state->CurrentLook(), looks.correct);
    // The delayed change concerns the picture only; the tile is not marked correct by it.
    EXPECT_FALSE(state->IsCorrect);
}

TEST_F(TileComponentsTest, MoveReportsArrivalTheFrameAfterReachingTheTarget) {
    auto& tile = testing::MakeTileObject(scene, looks);
    auto* mover = tile.GetComponent<MoveScript>();
    scene.Awake();
    int arrivals = 0;
    const MoveAnimationEndedHandler handler{this, "arrived", [&] { ++arrivals; }};
    tile.localPosition = {0, 0, -4};
    mover->StartMoving({1.0f, 0.0f, -4.0f}, &handler, 40.0f, false);
    mover->StartMoving({1.0f, 0.0f, -4.0f}, &handler, 40.0f, false);  // registered once only
    EXPECT_EQ(mover->OnMoveEnded.size(), 1u);
    // 40 units a second at 1/60 s: 0.667 units a frame, so the target is reached in frame 2 and
    // reported in frame 3.
    scene.Step(1.0f / 60.0f);
    EXPECT_NEAR(tile.localPosition.x, 40.0f / 60.0f, 1e-5f);
    scene.Step(1.0f / 60.0f);
    // The second step would carry the tile to 1.333, past the target, so it is stopped at exactly
    // 1. That is why the position can be compared without a tolerance.
    EXPECT_EQ(tile.localPosition, (Vec3{1.0f, 0.0f, -4.0f}));
    EXPECT_EQ(arrivals, 0);
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(mover->isM);

    // A move to where the object already is reports in the first step.
    mover->StartMoving(tile.localPosition, nullptr, 40.0f, false);
    // The null handler adds nothing to the list, yet the handler of the first move is still in it
    // and is called again. Whoever reuses a mover has to expect calls from earlier registrations.
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(arrivals, 2) << "handlers of earlier moves stay registered";
}

TEST_F(TileComponentsTest, DestroyOnArrivalReportsFirst) {
    GameObject& coin = scene.CreateObject("coin");
    auto& mover = coin.AddComponent<MoveScript>();
    scene.Awake();
    bool reportedWhileAlive = false;
    // The handler reads the coin through a reference, which works only because the arrival is
    // reported before the object is destroyed.
    const MoveAnimationEndedHandler handler{this, "coin", [&] { reportedWhileAlive = !coin.IsDestroyed(); }};
    // The coin already stands on its target, so this one step covers arrival, report and
    // destruction. The last argument asks for the destruction, and the expired reference shows
    // that the scene has let go of the object by the end of the step.
    mover.StartMoving(coin.localPosition, &handler, 20.0f, true);
    ObjectRef ref = RefTo(&coin);
    scene.Step(1.0f / 60.0f);
    EXPECT_TRUE(reportedWhileAlive);
    EXPECT_TRUE(ref.expired());
}

TEST_F(TileComponentsTest, HintTileSetupPlaceAndStop) {
    GameObject& hint = scene.CreateObject("hint");
    auto& info = hint.AddComponent<HintInfo>();
    hint.CreateChild("LetterText").AddComponent<TextComponent>();
    // Setup prepares the hint but keeps it hidden until PlaceHint. It stores the letter in upper
    // case, so a small ё is shown as Ё.
    info.Setup({0.5f, 1.0f, -2.0f}, "ё", 1, 3, false);
    EXPECT_FALSE(hint.IsActiveSelf());
    EXPECT_EQ(hint.Find("LetterText")->GetComponent<TextComponent>()->text, "Ё");
    EXPECT_EQ(hint.localPosition, (Vec3{0.5f, 1.0f, -2.0f}));
    info.PlaceHint();
    EXPECT_TRUE(info.HintPlaced());
    EXPECT_TRUE(hint.IsActiveSelf());
    // StopHint hides the hint again and keeps its argument as IsInCorrectWord.
    info.StopHint(true);
    EXPECT_TRUE(info.IsInCorrectWord);
    EXPECT_FALSE(hint.IsActiveSelf());
}

class ObjectPoolTest : public TileComponentsTest {
protected:
    // Builds a filled pool for each test. The template lives under a hidden parent, so it does not
    // show itself, while its own active flag stays on for the copies. The holder has to exist
    // before CreatePool, and the templates have to be set before SetupInitialPool starts copying.
    void SetUp() override {
        TileComponentsTest::SetUp();
        GameObject& templates = scene.CreateObject("templates");
        templates.SetActive(false);
        GameObject& tileTemplate = testing::MakeTileObject(scene, looks, "loose tile");
        tileTemplate.SetParent(&templates);
        holder = &scene.CreateObject("TilesHolder");
        GameObject& poolObject = scene.CreateObject("pool");
        pool = &poolObject.AddComponent<ObjectPool>();
        // One tile object serves as the template of all these kinds, since the tests look at
        // counts, order and visibility and not at what the copies contain.
        for (GameObject** slot : {&pool->PlayableTileTemplate, &pool->EmptyTileTemplate, &pool->PlacedTileTemplate,
                                  &pool->HintTileTemplate, &pool->StarTemplate, &pool->CoinTemplate,
                                  &pool->ParticlesMultiplierEndTemplate}) {
            *slot = &tileTemplate;
        }
        tileTemplate.SetActive(true);  // copies made on demand keep the template's visibility
        scene.Awake();
        pool->CreatePool(holder);
        pool->SetupInitialPool([this] { ++callbacks; });
    }
    ObjectPool* pool = nullptr;
    GameObject* holder = nullptr;
    int callbacks = 0;
};

TEST_F(ObjectPoolTest, FillsEveryKindAndCallsBack) {
    EXPECT_EQ(callbacks, 1);
    // LanguageCell is given no template here and stays at 0. The other kinds add up to 82, which
    // must also be the number of children under the holder.
    const std::vector<std::pair<PoolType, size_t>> counts = {
        {PoolType::PlayableTile, 12}, {PoolType::EmptyTilePrepare, 12}, {PoolType::EmptyTileGame, 18},
        {PoolType::PlacedTile, 11},   {PoolType::HintTile, 14},         {PoolType::Star, 5},
        {PoolType::Coin, 5},          {PoolType::ParticlesMultiplierEnd, 5}, {PoolType::LanguageCell, 0},
    };
    size_t total = 0;
    for (const auto& [type, count] : counts) {
        EXPECT_EQ(pool->CountOf(type), count) << static_cast<int>(type);
        total += count;
    }
    EXPECT_EQ(total, 82u);
    EXPECT_EQ(holder->ChildCount(), 82u);
    for (const auto& child : holder->Children()) EXPECT_FALSE(child->IsActiveSelf());
}

TEST_F(ObjectPoolTest, TakesOldestFirstAndGrowsOnDemand) {
    std::vector<GameObject*> taken;
    // The pool starts with 12 playable tiles, so the thirteenth request finds it empty and makes a
    // new object under the holder.
    for (int i = 0; i < 13; ++i) taken.push_back(pool->GetPooledObject(PoolType::PlayableTile));
    EXPECT_FALSE(taken[0]->IsActiveSelf()) << "a pooled object comes out hidden";
    EXPECT_TRUE(taken[12]->IsActiveSelf()) << "a new object has the template's visibility";
    EXPECT_EQ(taken[12]->Parent(), holder);
    for (GameObject* object : taken) pool->PoolObject(object, PoolType::PlayableTile);
    EXPECT_EQ(pool->CountOf(PoolType::PlayableTile), 13u);
    // The objects went back in the order they were taken, so the first one returned is the first
    // to come out again. That leaves 12 in the pool, with taken[1] among them.
    EXPECT_EQ(pool->GetPooledObject(PoolType::PlayableTile), taken[0]);

    // Given back twice, an object is still kept once so it is never handed to two takers.
    pool->PoolObject(taken[1], PoolType::PlayableTile);
    EXPECT_EQ(pool->CountOf(PoolType::PlayableTile), 12u);
    EXPECT_TRUE(Logged("given back twice"));
}

TEST_F(ObjectPoolTest, KindNoneIsRefused) {
    EXPECT_EQ(pool->GetPooledObject(PoolType::None), nullptr);
    EXPECT_EQ(pool->GetPooledObject(static_cast<PoolType>(42)), nullptr);
    GameObject& stray = scene.CreateObject("stray");
    // An object given back without a kind joins no queue, but it is still hidden and moved under
    // the holder, so it does not stay visible in the scene.
    pool->PoolObject(&stray, PoolType::None);
    EXPECT_EQ(stray.Parent(), holder);
    EXPECT_FALSE(stray.IsActiveSelf());
}

}  // namespace
}  // namespace wordfill
