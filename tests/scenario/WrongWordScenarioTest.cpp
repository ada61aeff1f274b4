// A row filled with a wrong letter: its tiles shake and a soft refusal plays; nothing is paid,
// taken, moved or stored beyond the placed tile itself.
#include "ScenarioFixture.h"
#include "gameplay/ShakeMotion.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

class WrongWordScenario : public testing::ScenarioFixture {
protected:
    // Level 7: ЗВУК СЛОН АКУЛА ПТИЦА hides the У of ЗВУК, so one wrong tile fills row 0 wrongly.
    void StartLevelSeven() {
        PrepareStore("9999999999", 120);
        StartAtLevel(7);
        square = EmptySquare(0, 2);
        ASSERT_NE(square, nullptr);
        wrong = WrongTileFor(square);
        ASSERT_NE(wrong, nullptr);
    }

    // The row's look: the placed tile and the board objects of row 0.
    std::vector<ShakeMotion*> RowShakes() {
        std::vector<ShakeMotion*> shakes{wrong->GetComponent<ShakeMotion>()};
        for (GameObject* object : game().boardTiles.at(0)) shakes.push_back(object->GetComponent<ShakeMotion>());
        return shakes;
    }

    GameObject* square = nullptr;
    GameObject* wrong = nullptr;
};

TEST_F(WrongWordScenario, AFullWrongRowShakesAndSoundsAndChangesNoStoredValue) {
    StartLevelSeven();
    const int32_t coins = Coins();
    session->DragTileTo(*wrong, square->WorldPosition());
    // The drop's frame: the tile lies on the square, the row is full and wrong.
    EXPECT_EQ(StateOf(wrong)->placedRow, 0);
    EXPECT_EQ(game().LaidWords().at(0).find('_'), std::string::npos);
    EXPECT_TRUE(game().indexesOfCorrectWords.empty());
    EXPECT_EQ(session->audio().PlaysOf("wrongWordAudio").size(), 1u);
    EXPECT_TRUE(Logged("full row 0 is not the word"));
    const auto shakes = RowShakes();
    for (ShakeMotion* shake : shakes) {
        ASSERT_NE(shake, nullptr);
        EXPECT_TRUE(shake->IsShaking());
    }
    const StoreValues afterDrop = store.snapshot();
    const Vec3 placedAt = wrong->localPosition;

    // Mid-way the look is off to one side while the tile itself has not moved.
    session->StepSeconds(ShakeMotion::kShakeSeconds * 0.3);
    EXPECT_GT(std::abs(shakes.front()->OffsetNow()), ShakeMotion::kAmplitudeUnits * 0.2f);
    EXPECT_EQ(wrong->localPosition, placedAt);
    GameObject* look = wrong->Find("Tile");
    ASSERT_NE(look, nullptr);
    EXPECT_NE(look->localPosition.x, 0.0f);
    for (ShakeMotion* shake : shakes) EXPECT_FLOAT_EQ(shake->OffsetNow(), shakes.front()->OffsetNow());

    // Afterwards everything is back at rest, and nothing more was stored, paid or taken.
    session->StepSeconds(ShakeMotion::kShakeSeconds);
    for (ShakeMotion* shake : shakes) {
        EXPECT_FALSE(shake->IsShaking());
        EXPECT_EQ(shake->OffsetNow(), 0.0f);
    }
    EXPECT_FLOAT_EQ(look->localPosition.x, 0.0f);
    EXPECT_EQ(wrong->localPosition, placedAt);
    EXPECT_EQ(store.snapshot(), afterDrop);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(session->audio().PlaysOf("wrongWordAudio").size(), 1u);
    EXPECT_EQ(session->audio().PlaysOf("cantDo").size(), 0u);

    // The wrong tile can be taken back and the right one completes the word as ever.
    GameObject* right = TileFor(square);
    ASSERT_NE(right, nullptr);
    DropAt(wrong, wrong->GetComponent<TileState>()->originalPosition + Vec3{0.0f, 0.0f, 0.0f});
    session->StepSeconds(1.0);
    Place(right, square);
    EXPECT_EQ(game().indexesOfCorrectWords, (std::vector<int32_t>{0}));
    EXPECT_EQ(session->audio().PlaysOf("wrongWordAudio").size(), 1u);
}

TEST_F(WrongWordScenario, ARowThatIsNotFullOrRightStaysStillAndTheSoundSwitchIsKept) {
    StartLevelSeven();
    SettingsHelper::Instance().SetSoundOn(false);
    // A wrong tile in a row that still has free squares: no answer yet.
    GameObject* open = nullptr;
    for (GameObject* candidate : game().emptyTilesOnBoard) {
        int free = 0;
        for (GameObject* other : game().emptyTilesOnBoard) {
            if (StateOf(other)->PuzzleRow == StateOf(candidate)->PuzzleRow) ++free;
        }
        if (free >= 2) open = candidate;
    }
    ASSERT_NE(open, nullptr) << "level 7 has a row with two hidden letters";
    GameObject* tile = WrongTileFor(open);
    ASSERT_NE(tile, nullptr);
    Place(tile, open);
    EXPECT_EQ(StateOf(tile)->placedRow, StateOf(open)->PuzzleRow);
    EXPECT_FALSE(tile->GetComponent<ShakeMotion>()->IsShaking());
    EXPECT_FALSE(Logged("is not the word"));
    // With sound off the row still shakes, silently.
    wrong = WrongTileFor(square);
    ASSERT_NE(wrong, nullptr);
    session->DragTileTo(*wrong, square->WorldPosition());
    EXPECT_TRUE(wrong->GetComponent<ShakeMotion>()->IsShaking());
    EXPECT_EQ(session->audio().PlaysOf("wrongWordAudio").size(), 0u);
}

}  // namespace
}  // namespace wordfill
