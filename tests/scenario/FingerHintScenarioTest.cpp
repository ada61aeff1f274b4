// The level-1 hand: it steps aside while a tile is dragged, comes back after a menu, and a hint
// reveals the very square it points at.
#include "ScenarioFixture.h"
#include "gameplay/HintInfo.h"

namespace wordfill {
namespace {

class FingerHintScenario : public testing::ScenarioFixture {
protected:
    GameObject* Ghost() { return game().FingerAndTile->Find("Ghost"); }
    GameObject* Hand() { return game().FingerAndTile->Find("Hand"); }
    bool HandShown() {
        return game().isPlayingFingerAnimation && game().FingerAndTile->IsActiveInHierarchy() &&
               Ghost()->IsActiveSelf() && Hand()->IsActiveSelf();
    }
};

TEST_F(FingerHintScenario, StepsAsideWhileATileIsDraggedAndComesBack) {
    StartPlaying();
    ASSERT_TRUE(HandShown());
    GameObject* tile = Tile(1);
    const Vec2 start = session->ScreenPointOfWorld(tile->WorldPosition());
    session->PointerDown(start);
    session->Step();
    session->PointerMove({start.x, start.y - 40.0f});
    session->Step();
    ASSERT_EQ(game().draggingPlayableTile, tile);
    EXPECT_FALSE(Ghost()->IsActiveSelf());
    EXPECT_FALSE(Hand()->IsActiveSelf());
    EXPECT_TRUE(game().isPlayingFingerAnimation) << "it only waits";
    // Let go over no square: the tile goes home and the hand is back.
    session->PointerUp({start.x, start.y - 40.0f});
    session->StepUntil([&] { return !game().isAnimatingBackToPrepare && !game().draggingPlayableTile; }, 3.0);
    session->Step();
    EXPECT_TRUE(HandShown());
}

TEST_F(FingerHintScenario, ComesBackOnceTheSettingsMenuHasClosed) {
    StartPlaying();
    ASSERT_TRUE(HandShown());
    session->TapUI(*Named("SettingsButton"));
    EXPECT_FALSE(game().isPlayingFingerAnimation);
    EXPECT_FALSE(game().FingerAndTile->IsActiveSelf());
    session->StepSeconds(0.5);
    session->TapUI(*Named("SettingsMenuCloseButton"));
    session->StepSeconds(0.5);
    EXPECT_FALSE(game().FingerAndTile->IsActiveSelf()) << "not while the menu is still closing";
    ASSERT_TRUE(session->StepUntil([&] { return game().menuState == MenuState::None; }, 2.0));
    session->Step();
    EXPECT_TRUE(HandShown());
    // The first drop still ends it for good.
    Place(TileFor(EmptySquare(0, 1)), EmptySquare(0, 1));
    EXPECT_FALSE(game().isPlayingFingerAnimation);
    session->TapUI(*Named("SettingsButton"));
    session->StepSeconds(0.5);
    session->TapUI(*Named("SettingsMenuCloseButton"));
    ASSERT_TRUE(session->StepUntil([&] { return game().menuState == MenuState::None; }, 2.0));
    session->StepSeconds(0.2);
    EXPECT_FALSE(game().FingerAndTile->IsActiveSelf());
}

TEST_F(FingerHintScenario, AHintRevealsTheSquareTheHandPointsAt) {
    StartPlaying();
    ASSERT_TRUE(HandShown());
    GameObject* pointed = game().FingerHintSquare();
    ASSERT_NE(pointed, nullptr);
    // The hand glides from the first loose tile to the square that wants its letter.
    EXPECT_EQ(Utf8ToUpper(StateOf(pointed)->Letter), Utf8ToUpper(StateOf(game().AllPlayableTilesToBePLacedInPrepare.front())->Letter));
    const int32_t coins = Coins();
    PressHintButton();
    const auto shown = ShownHints();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->Row, StateOf(pointed)->PuzzleRow);
    EXPECT_EQ(shown.front()->Column, StateOf(pointed)->PuzzleColumn);
    EXPECT_EQ(Coins(), coins - 60);
}

}  // namespace
}  // namespace wordfill
