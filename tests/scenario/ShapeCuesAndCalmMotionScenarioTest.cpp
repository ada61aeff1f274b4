// Shape cues and calm motion as a player meets them: each switch stored at once and kept over a
// restart, the marks a completed word, the star squares and a lifted tile get, calm motion's
// choice between the stored value and the system's wish, and a level whose every wait, count-down
// and event happen in the same frames with calm motion as without.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MenuScenarioFixture.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "engine/UIImage.h"
#include "gameplay/MoveScript.h"
#include "gameplay/ShakeMotion.h"
#include "progress/AccessibilityOptions.h"

namespace wordfill {
namespace {

// Writes one line a frame of what the level flow shows: its waits, counters, the star count-down
// and the star animators' states, the sounds asked for, and the tiles' places once at rest.
class FlowRecorder : public Cloneable<FlowRecorder, Behaviour> {
  public:
    std::vector<std::string>* lines = nullptr;
    std::function<std::string()> describe;
    void LateUpdate(float) override {
        if (lines && describe) lines->push_back(describe());
    }
};

class ShapeCuesAndCalmMotion : public testing::MenuScenarioFixture {
  protected:
    void TearDown() override {
        AccessibilityOptions::SetSystemPrefersCalmMotion(false);
        MenuScenarioFixture::TearDown();
    }

    bool Active(GameObject* object, const char* child) {
        GameObject* found = object->Find(child);
        return found && found->IsActiveInHierarchy();
    }

    std::string DescribeFrame() {
        gamecontroller& g = game();
        char line[512];
        std::snprintf(line, sizeof line,
                      "%lld menu %d wait %d back %d word %d done %d play %d level %d coins %d stars %.4f/%zu",
                      static_cast<long long>(session->scene().frameCount), static_cast<int>(g.menuState),
                      g.isWaiting, g.isAnimatingBackToPrepare, g.isAnimatingWordCompleted,
                      g.gameIsPlayingLevelCompletedAnimations, g.isWaitingForPlayButton,
                      g.currentLevel ? g.currentLevel->Number : 0, Coins(),
                      static_cast<double>(g.flickerCountDown), g.multipliers.size());
        std::string text = line;
        text += " sounds " + std::to_string(session->audio().CommandCount());
        for (GameObject* star : g.multipliers) {
            if (const auto* animator = star->GetComponent<Animator>())
                text += " " + animator->CurrentStateName();
        }
        text += " placed";
        for (GameObject* tile : g.placedPlayableTiles) {
            const TileState* state = StateOf(tile);
            text += " " + std::to_string(state->placedRow) + "," + std::to_string(state->placedColumn);
        }
        // Where the tiles are is part of the flow whenever none of them is on its way.
        const bool moving = std::any_of(g.puzzleTiles.begin(), g.puzzleTiles.end(), [](GameObject* tile) {
            const auto* mover = tile->GetComponent<MoveScript>();
            return mover && mover->isM;
        });
        if (!moving && !g.isAnimatingBackToPrepare) {
            for (GameObject* tile : g.puzzleTiles) {
                char at[48];
                std::snprintf(at, sizeof at, " %.3f/%.3f", static_cast<double>(tile->localPosition.x),
                              static_cast<double>(tile->localPosition.y));
                text += at + StateOf(tile)->Letter;
            }
        }
        return text;
    }

    void RecordEveryFrame(std::vector<std::string>& lines) {
        auto& recorder = game().gameObject().AddComponent<FlowRecorder>();
        recorder.lines = &lines;
        recorder.describe = [this] { return DescribeFrame(); };
    }
};

struct OptionSwitch {
    const char* name;
    const std::string& key;
    bool (*isOn)();
    GameObject* gamecontroller::*switchObject;
};

TEST_F(ShapeCuesAndCalmMotion, EachSwitchIsStoredAtOnceAppliedAtOnceAndSurvivesARestart) {
    const std::vector<OptionSwitch> switches = {
        {"ShapeCuesSwitch", AccessibilityOptions::KeyShapeCues, &AccessibilityOptions::ShapeCues,
         &gamecontroller::ShapeCuesSwitch},
        {"CalmMotionSwitch", AccessibilityOptions::KeyCalmMotion, &AccessibilityOptions::CalmMotion,
         &gamecontroller::CalmMotionSwitch},
    };
    for (const OptionSwitch& option : switches) {
        SCOPED_TRACE(option.name);
        session.reset();
        store.ResetTo({});
        KillAndRestart();
        ConnectAnalytics();
        const auto picture = [&] { return (game().*option.switchObject)->GetComponent<UIImage>()->picture; };
        InAccessibility();
        EXPECT_FALSE(store.contains(option.key)) << "nothing is written at the default";
        EXPECT_EQ(picture(), game().ToggleOff);
        EXPECT_FALSE(session->scene().CalmMotion());
        const StoreValues before = store.snapshot();
        const size_t sounds = ButtonSounds();

        Tap(option.name);
        EXPECT_EQ(store.Flushed().at(option.key), StoreValue{1}) << "flushed at once";
        StoreValues after = store.snapshot();
        after.erase(option.key);
        EXPECT_EQ(after, before) << "the switch writes its own key only";
        EXPECT_EQ(picture(), game().ToggleOn);
        EXPECT_TRUE(option.isOn());
        EXPECT_EQ(ButtonSounds(), sounds + 1);
        EXPECT_EQ(session->scene().CalmMotion(), option.key == AccessibilityOptions::KeyCalmMotion)
            << "calm motion reaches the scene with the tap";

        KillAndRestart();
        ConnectAnalytics();
        session->Step();
        EXPECT_EQ(session->scene().CalmMotion(), option.key == AccessibilityOptions::KeyCalmMotion)
            << "after a restart before any menu opens";
        InAccessibility();
        EXPECT_EQ(picture(), game().ToggleOn) << "the page shows the stored option";
        EXPECT_TRUE(option.isOn());
        Tap(option.name);
        EXPECT_EQ(store.Flushed().at(option.key), StoreValue{0});
        EXPECT_EQ(picture(), game().ToggleOff);
        EXPECT_FALSE(session->scene().CalmMotion());
        KillAndRestart();
        EXPECT_FALSE(option.isOn());
    }
}

// The decision: a stored 0 or 1 wins; without one (or with a damaged one) the system's wish
// counts; reading never writes.
TEST_F(ShapeCuesAndCalmMotion, CalmMotionFollowsTheStoredChoiceElseTheSystemsWish) {
    struct Case {
        const char* name;
        std::optional<StoreValue> stored;
        bool systemPrefers;
        bool calm;
    };
    const std::vector<Case> cases = {
        {"nothing stored, no wish", std::nullopt, false, false},
        {"nothing stored, the system wishes less motion", std::nullopt, true, true},
        {"switched off against the wish", StoreValue{0}, true, false},
        {"switched on without a wish", StoreValue{1}, false, true},
        {"switched on with the wish", StoreValue{1}, true, true},
        {"damaged text, the wish counts", StoreValue{std::string("yes")}, true, true},
        {"damaged number, no wish", StoreValue{7}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreValues values;
        if (c.stored) values[AccessibilityOptions::KeyCalmMotion] = *c.stored;
        session.reset();
        store.ResetTo(values);
        AccessibilityOptions::SetSystemPrefersCalmMotion(c.systemPrefers);
        Restart();
        session->StepSeconds(1.0);
        EXPECT_EQ(AccessibilityOptions::CalmMotion(), c.calm);
        EXPECT_EQ(session->scene().CalmMotion(), c.calm) << "the scene plays the decision";
        EXPECT_EQ(store.contains(AccessibilityOptions::KeyCalmMotion), c.stored.has_value())
            << "the system's wish is never stored";
        if (c.stored) {
            EXPECT_EQ(store.snapshot().at(AccessibilityOptions::KeyCalmMotion), *c.stored);
        }
    }
    // The wish changing while the game runs is followed at once, and a stored choice stays.
    session.reset();
    store.ResetTo({});
    AccessibilityOptions::SetSystemPrefersCalmMotion(false);
    Restart();
    session->StepSeconds(0.5);
    ASSERT_FALSE(session->scene().CalmMotion());
    AccessibilityOptions::SetSystemPrefersCalmMotion(true);
    session->Step();
    EXPECT_TRUE(session->scene().CalmMotion());
    InAccessibility();
    EXPECT_EQ(game().CalmMotionSwitch->GetComponent<UIImage>()->picture, game().ToggleOn)
        << "the page shows what is played";
    Tap("CalmMotionSwitch");
    EXPECT_FALSE(session->scene().CalmMotion()) << "the player's choice beats the wish";
    EXPECT_EQ(store.Flushed().at(AccessibilityOptions::KeyCalmMotion), StoreValue{0});
}

// Both options are read every frame: a damaged value is told once, not every frame, and again
// when it changes.
TEST_F(ShapeCuesAndCalmMotion, ADamagedValueIsToldOnceWhileItIsThere) {
    session.reset();
    store.ResetTo({{AccessibilityOptions::KeyShapeCues, StoreValue{std::string("yes")}},
                   {AccessibilityOptions::KeyCalmMotion, StoreValue{5}}});
    Restart();
    StartPlaying();
    session->StepSeconds(1.0);
    const auto told = [&](const std::string& text) {
        return std::count_if(logLines.begin(), logLines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(told("shapes is neither 0 nor 1"), 1);
    EXPECT_EQ(told("calmmotion is neither 0 nor 1"), 1);
    EXPECT_FALSE(session->scene().CalmMotion());
    store.writeInt(AccessibilityOptions::KeyCalmMotion, 9);
    session->StepSeconds(0.5);
    EXPECT_EQ(told("calmmotion is neither 0 nor 1"), 2) << "another damage is told again";
    EXPECT_EQ(store.readText(AccessibilityOptions::KeyShapeCues), "yes") << "nothing is lost by reading";
}

TEST_F(ShapeCuesAndCalmMotion, ShapeCuesMarkACompletedWordTheStarSquaresAndALiftedTile) {
    PrepareStore("0000000000", 120);
    store.writeInt(AccessibilityOptions::KeyShapeCues, 1);
    StartAtLevel(2);
    ASSERT_FALSE(game().multipliers.empty());
    for (GameObject* star : game().multipliers) EXPECT_TRUE(Active(star, "StarOutline"));

    // A tile in the finger is ringed.
    GameObject* tile = Tile(0);
    const Vec2 at = session->ScreenPointOfWorld(tile->WorldPosition());
    session->PointerDown(at);
    session->Step();
    session->PointerMove({at.x, at.y - 30.0f});
    session->Step(2);
    ASSERT_EQ(game().draggingPlayableTile, tile);
    EXPECT_TRUE(Active(tile, "SelectionRing"));
    session->PointerUp({at.x, at.y - 30.0f});
    session->StepSeconds(1.0);
    EXPECT_EQ(game().draggingPlayableTile, nullptr);
    EXPECT_FALSE(Active(tile, "SelectionRing"));

    // A completed word: every piece of its row shows the check, no other piece does.
    int row = 0;
    while (row < game().currentLevel->NumberOfWords() && row == game().currentLevel->LineMultiplier) ++row;
    CompleteRow(row);
    session->StepSeconds(1.0);
    ASSERT_EQ(game().indexesOfCorrectWords.size(), 1u);
    int marked = 0;
    for (GameObject* piece : game().puzzleTiles) {
        const TileState* state = StateOf(piece);
        const bool inRow = std::find(game().placedPlayableTiles.begin(), game().placedPlayableTiles.end(),
                                     piece) != game().placedPlayableTiles.end() &&
                           state->placedRow == row;
        EXPECT_EQ(Active(piece, "CompletedMark"), inRow) << state->Letter;
        marked += inRow;
    }
    for (GameObject* piece : game().boardTiles.at(static_cast<size_t>(row))) {
        if (piece->Find("CompletedMark")) {
            EXPECT_TRUE(Active(piece, "CompletedMark"));
            ++marked;
        }
    }
    EXPECT_GE(marked, 3);

    // Switched off, every mark goes at once; the completed look stays.
    store.writeInt(AccessibilityOptions::KeyShapeCues, 0);
    session->Step();
    for (GameObject* piece : game().puzzleTiles) EXPECT_FALSE(Active(piece, "CompletedMark"));
    for (GameObject* star : game().multipliers) EXPECT_FALSE(Active(star, "StarOutline"));
    session->PointerDown(session->ScreenPointOfWorld(Tile(game().puzzleTiles.size() - 1)->WorldPosition()));
    session->Step(3);
    EXPECT_FALSE(Active(Tile(game().puzzleTiles.size() - 1), "SelectionRing")) << "a drag without the cue";
}

TEST_F(ShapeCuesAndCalmMotion, ShapeCuesOffLeaveNoMarkAnywhere) {
    PrepareStore("0000000000", 120);
    StartAtLevel(2);
    CompleteRow(game().currentLevel->LineMultiplier);
    session->StepSeconds(1.0);
    session->scene().ForEachObject([&](GameObject& object) {
        if (object.name == "CompletedMark" || object.name == "StarOutline") {
            EXPECT_FALSE(object.IsActiveInHierarchy()) << object.name;
        }
    });
    EXPECT_FALSE(store.contains(AccessibilityOptions::KeyShapeCues));
}

// Under calm motion the shake is a dip of alpha over the same time, with nothing moved; the
// send-back fades out and in and arrives in the frame a glide would.
TEST_F(ShapeCuesAndCalmMotion, CalmMotionTurnsTheShakeAndTheSendBackIntoFades) {
    store.writeInt(AccessibilityOptions::KeyCalmMotion, 1);
    PrepareStore("9999999999", 120);
    StartAtLevel(7);
    GameObject* square = EmptySquare(0, 2);
    ASSERT_NE(square, nullptr);
    GameObject* wrong = WrongTileFor(square);
    ASSERT_NE(wrong, nullptr);
    session->DragTileTo(*wrong, square->WorldPosition());
    auto* shake = wrong->GetComponent<ShakeMotion>();
    ASSERT_TRUE(shake->IsShaking());
    GameObject* face = wrong->Find("Tile");
    const float restX = face->localPosition.x;
    session->StepSeconds(ShakeMotion::kShakeSeconds * 0.5);
    EXPECT_EQ(face->localPosition.x, restX) << "nothing swings";
    EXPECT_LT(face->GetComponent<SpriteRenderer>()->color.a, 0.7f) << "the look dims instead";
    session->StepSeconds(ShakeMotion::kShakeSeconds);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FLOAT_EQ(face->GetComponent<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_EQ(face->localPosition.x, restX);

    // A tile dropped far from every square: it stays, fades, and is home when a glide would be.
    GameObject* tile = WrongTileFor(EmptySquare(1, 0) ? EmptySquare(1, 0) : square);
    ASSERT_NE(tile, nullptr);
    const Vec3 home = StateOf(tile)->originalPosition;
    session->DragTileTo(*tile, {home.x, home.y + 6.0f, home.z});
    auto* mover = tile->GetComponent<MoveScript>();
    ASSERT_TRUE(mover->isM);
    const Vec3 droppedAt = tile->localPosition;
    session->Step();
    EXPECT_EQ(tile->localPosition, droppedAt) << "no glide";
    EXPECT_TRUE(session->StepUntil([&] { return tile->localPosition == home; }, 2.0));
    EXPECT_TRUE(session->StepUntil([&] { return !mover->isM; }, 2.0));
    EXPECT_FLOAT_EQ(tile->Find("Tile")->GetComponent<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(tile->Find("LetterText")->GetComponent<TextComponent>()->color.a, 1.0f);
}

// The first level's finger hint glides from a tile to its square; under calm motion it shows the
// hand on the tile and then on the square, fading between them, with nothing gliding.
TEST_F(ShapeCuesAndCalmMotion, UnderCalmMotionTheFingerHintFadesBetweenTileAndSquare) {
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "as always");
        session.reset();
        store.ResetTo({});
        if (calm) store.writeInt(AccessibilityOptions::KeyCalmMotion, 1);
        Restart();
        StartPlaying();
        ASSERT_EQ(game().currentLevel->Number, 1);
        ASSERT_TRUE(session->StepUntil([&] { return game().isPlayingFingerAnimation; }, 5.0));
        GameObject* progress = game().FingerAndTile->Find("Progress");
        GameObject* hand = game().FingerAndTile->Find("Hand");
        ASSERT_NE(progress, nullptr);
        ASSERT_NE(hand, nullptr);
        int between = 0, onTile = 0, onSquare = 0;
        for (int frame = 0; frame < 300; ++frame) {
            session->Step();
            if (hand->GetComponent<SpriteRenderer>()->color.a < 0.5f) continue;
            const float x = progress->localPosition.x;
            if (x < 0.02f)
                ++onTile;
            else if (x > 0.98f)
                ++onSquare;
            else
                ++between;
        }
        EXPECT_GT(onTile, 10);
        EXPECT_GT(onSquare, 10);
        if (calm) {
            EXPECT_EQ(between, 0) << "no glide while the hand is seen";
        } else {
            EXPECT_GT(between, 20);
        }
    }
}

// The settings card: it pops and slides in as always, and under calm motion it only fades in, in
// its place; either way it is open and takes taps after the same time.
TEST_F(ShapeCuesAndCalmMotion, UnderCalmMotionAMenuFadesInInItsPlace) {
    std::vector<double> openedAfter;
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "as always");
        session.reset();
        store.ResetTo({});
        if (calm) store.writeInt(AccessibilityOptions::KeyCalmMotion, 1);
        Restart();
        ConnectAnalytics();
        InGame();
        ASSERT_FALSE(HasFatalFailure());
        Tap("SettingsButton");
        session->Step(4);
        GameObject* motion = Named("SettingsMenuMotion");
        ASSERT_NE(motion, nullptr);
        const Vec2 offset = motion->GetComponent<RectTransform>()->anchoredPosition;
        const float alpha = game().SettingsMenu2->GetComponent<CanvasGroup>()->alpha;
        EXPECT_GT(alpha, 0.0f);
        EXPECT_LT(alpha, 1.0f) << "fading in";
        if (calm) {
            EXPECT_EQ(offset, Vec2(0.0f, 0.0f)) << "in its place from the start";
            EXPECT_EQ(motion->localScale, Vec3(1.0f, 1.0f, 1.0f));
        } else {
            EXPECT_NE(offset, Vec2(0.0f, 0.0f)) << "sliding in";
        }
        const double start = session->time();
        ASSERT_TRUE(session->StepUntil([&] { return !game().isAnimatingAMenu; }, 3.0));
        openedAfter.push_back(session->time() - start);
        EXPECT_EQ(game().menuState, MenuState::Settings);
    }
    EXPECT_EQ(openedAfter.at(1), openedAfter.at(0));
}

// The same level played the same way, with and without calm motion, frame by frame: the flow's
// waits, the star count-down and its blink states, coins, sounds and where the tiles rest agree
// in every frame, through a send-back, the star bonus running out and the next level's start.
// Each run plays in a child process of its own, so that both start from the very same state.
TEST_F(ShapeCuesAndCalmMotion, CalmMotionKeepsEveryTimingOfTheLevelFlow) {
    const auto play = [&](bool calm, std::vector<std::string>& lines) {
        session.reset();
        store.ResetTo({});
        if (calm) store.writeInt(AccessibilityOptions::KeyCalmMotion, 1);
        PrepareStore("0000000000", 120);
        store.writeInt("completedlevel", 1);
        Restart();
        RecordEveryFrame(lines);
        StartPlaying();
        ASSERT_EQ(game().currentLevel->Number, 2);
        ASSERT_FALSE(game().multipliers.empty());
        ASSERT_EQ(session->scene().CalmMotion(), calm);
        // A drop far from every square sends the tile home.
        GameObject* tile = Tile(0);
        DropAt(tile, {tile->WorldPosition().x, tile->WorldPosition().y + 6.0f, 0.0f});
        // Into the fast blink, then past the end of the bonus.
        session->StepSeconds(game().kSTARS_TIME - game().kSTARS_STARTS_FLICKERING_FAST_TIMELEFT);
        session->StepSeconds(game().kSTARS_STARTS_FLICKERING_FAST_TIMELEFT + 1.0f);
        CompleteLevel();
        PressNextAndWait();
        session->StepSeconds(1.0);
    };
    std::vector<std::vector<std::string>> runs;
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "as always");
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("wordfill-flow-" + std::to_string(::getpid()) + (calm ? "-calm" : "-plain"));
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::vector<std::string> lines;
            play(calm, lines);
            std::ofstream out(file);
            for (const std::string& line : lines) out << line << '\n';
            out.close();
            std::_Exit(HasFailure() || !out ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed in its process";
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::filesystem::remove(file);
        runs.push_back(std::move(lines));
    }
    ASSERT_GT(runs[0].size(), 3000u);
    ASSERT_EQ(runs[1].size(), runs[0].size());
    for (size_t i = 0; i < runs[0].size(); ++i) {
        ASSERT_EQ(runs[1][i], runs[0][i]) << "frame line " << i;
    }
    // The run went through what it meant to.
    const auto seen = [&](const std::string& text) {
        return std::any_of(runs[0].begin(), runs[0].end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(seen(" FlickerFast"));
    EXPECT_TRUE(seen(" back 1 "));
    EXPECT_TRUE(seen("level 3 "));
}

}  // namespace
}  // namespace wordfill
