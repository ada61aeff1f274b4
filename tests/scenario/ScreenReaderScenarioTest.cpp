// What a screen reader hears from the game and what its presses do: level 1 told and played
// through the mirror's presses alone, the menus' buttons and switches, the star bonus's time, and
// nothing at all where nobody listens.
#include <algorithm>
#include <optional>

#include "MenuScenarioFixture.h"
#include "gameplay/HintInfo.h"
#include "gameplay/ScreenReaderMirror.h"
#include "platform/ScreenReader.h"
#include "platform/Utf8.h"
#include "progress/SettingsHelper.h"

namespace wordfill {
namespace {

// A reader that remembers everything it was told.
class RecordingScreenReader final : public ScreenReader {
  public:
    // Read from a plain field, so a test can switch the reader off on the running session without
    // building a new one.
    bool IsListening() const override { return listening; }
    // Nothing said is dropped, so a test can keep said.size() as a mark and later look just at
    // what came after it.
    void Announce(const std::string& text) override { said.push_back(text); }
    // Each handover replaces the list before it, so a control missing from the latest one counts
    // as not offered, even if an earlier screen had it.
    void ShowControls(const std::vector<ScreenReaderControl>& shown, const std::string& language) override {
        controls = shown;
        lastLanguage = language;
        ++handovers;
    }
    bool listening = true;
    std::vector<std::string> said;
    std::vector<ScreenReaderControl> controls;
    std::string lastLanguage;
    int handovers = 0;
};

// Gives the game a recording reader and acts through the mirror: a press goes in by control id,
// the session steps, and the outcome is read from the reader's last controls and from its
// sentences.
class ScreenReaderScenario : public testing::MenuScenarioFixture {
  protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which builds the first session through Restart. Set
        // afterwards, it would reach only sessions made by a later Restart.
        customizeSession = [&](GameSessionOptions& options) { options.screenReader = &reader; };
        MenuScenarioFixture::SetUp();
    }
    // Looked up on each call because Restart replaces the session and its controller. The
    // controller's object must carry the mirror, as the result is dereferenced unchecked.
    ScreenReaderMirror& Mirror() { return *game().gameObject().GetComponent<ScreenReaderMirror>(); }
    // Null if the last handover has no such id. The pointer goes into reader.controls and is good
    // only until the next ShowControls, so look the control up again after stepping the session.
    const ScreenReaderControl* Control(const std::string& id) {
        const auto found = std::find_if(reader.controls.begin(), reader.controls.end(),
                                        [&](const ScreenReaderControl& c) { return c.id == id; });
        return found == reader.controls.end() ? nullptr : &*found;
    }
    // Presses a control as the page's button does, once the mirror offers it.
    void PressControl(const std::string& id) {
        // A failed ASSERT here leaves this helper but not the test that called it; the test runs
        // on with the failure recorded.
        ASSERT_TRUE(session->StepUntil([&] { return Control(id) != nullptr; }, 5.0))
            << id << " is never offered";
        Mirror().Press(id);
        // Gives the game three frames to act on the press before the caller looks at the outcome.
        session->Step(3);
    }
    void WaitForTheRoutine() {
        // Running out of the five seconds is not reported here; the caller's own expectations have
        // to show it.
        session->StepUntil(
            [&] { return !game().isAnimatingBackToPrepare && !game().isAnimatingWordCompleted; }, 5.0);
    }
    // The id comes from the mirror itself, so the tests do not depend on how ids of tiles and
    // squares are formed.
    std::string IdOf(GameObject* object) { return Mirror().IdOf(*object); }
    // Everything said since `from`, one sentence after another.
    std::string SaidSince(size_t from) {
        std::string all;
        // The line break keeps sentences apart: a text without one is found only if it lies within
        // a single announcement, not across the end of one and the start of the next.
        for (size_t i = from; i < reader.said.size(); ++i) all += reader.said[i] + "\n";
        return all;
    }
    bool Said(const std::string& text, size_t from = 0) {
        return SaidSince(from).find(text) != std::string::npos;
    }

    RecordingScreenReader reader;
};

// The test reads the game's state to choose a square and a fitting tile, but makes the move by two
// mirror presses: the tile's control, then the square's.
TEST_F(ScreenReaderScenario, LevelOneIsToldAndPlayedByTheReadersPressesAlone) {
    OnStartScreen();
    session->Step(10);
    ASSERT_NE(Control("StartButton"), nullptr);
    EXPECT_EQ(Control("StartButton")->label, "играть");
    EXPECT_EQ(Control("SettingsButton"), nullptr) << "the start screen's controls only";
    EXPECT_EQ(reader.lastLanguage, "ru");
    ASSERT_TRUE(session->StepUntil([&] { return Control("StartButton") != nullptr; }, 5.0));
    // Pressed without PressControl's three extra frames: WaitForTilesIn notes the current level
    // number on entry and waits for a different one, so a level that had already started by then
    // would make it time out.
    Mirror().Press("StartButton");
    WaitForTilesIn();
    ASSERT_NE(game().currentLevel, nullptr);
    ASSERT_EQ(game().currentLevel->Number, 1);
    ASSERT_TRUE(session->StepUntil([&] { return Said("Уровень 1."); }, 5.0));
    // Level 1's rows as the board shows them, a blank for each hidden letter.
    EXPECT_TRUE(Said("Уровень 1. Ряд 1: ")) << SaidSince(0);
    // The expected text is built from the level's own letters. A row 1 of "к", "_", "т" would give
    // " Ряд 1: К, пусто, Т.", and the leading space joins it to the level's sentence or to the row
    // before.
    std::string rows;
    for (int r = 0; r < game().currentLevel->NumberOfWords(); ++r) {
        rows += " Ряд " + std::to_string(r + 1) + ": ";
        const auto& letters = game().currentLevel->letters[size_t(r)];
        for (size_t i = 0; i < letters.size(); ++i) {
            if (i) rows += ", ";
            rows += letters[i] == "_" ? "пусто" : Utf8ToUpper(letters[i]);
        }
        rows += ".";
    }
    // Since announcements are kept apart by line breaks, this holds only if the level number and
    // its full set of rows were told in one announcement.
    EXPECT_TRUE(Said("Уровень 1." + rows)) << SaidSince(0);
    EXPECT_TRUE(Said("пусто")) << "level 1 has blanks";
    ASSERT_NE(Control("Button_Hint"), nullptr);
    EXPECT_EQ(Control("Button_Hint")->label, "подсказка");
    EXPECT_EQ(Control("SettingsButton")->label, "настройки");

    const int coinsBefore = Coins();
    int words = 0;
    while (!game().gameIsPlayingLevelCompletedAnimations) {
        // Bounds the loop: if the level is not completed, the test fails after ten moves instead
        // of running on.
        ASSERT_LT(words, 10);
        GameObject* square = FirstFreeSquare();
        ASSERT_NE(square, nullptr);
        GameObject* tile = TileFor(square);
        ASSERT_NE(tile, nullptr);
        const std::string letter = Utf8ToUpper(StateOf(tile)->Letter);
        // Rows and columns are counted from 0 in the tile state and from 1 in speech: PuzzleRow 0
        // and PuzzleColumn 2 are told as row 1, square 3.
        const int row = StateOf(square)->PuzzleRow + 1;
        const int column = StateOf(square)->PuzzleColumn + 1;
        // Marked before the lift, so that the sentences for the lift, the placing and the word are
        // searched among this move's announcements and not among those of earlier moves.
        const size_t from = reader.said.size();
        // The result is left unchecked because the assertion below repeats the condition and, on
        // failure, lists the ids that were offered.
        session->StepUntil([&] { return Control(IdOf(tile)) != nullptr; }, 3.0);
        ASSERT_NE(Control(IdOf(tile)), nullptr) << IdOf(tile) << " among " << [&] {
            std::string ids;
            for (const auto& c : reader.controls) ids += c.id + " ";
            return ids;
        }();
        EXPECT_EQ(Control(IdOf(tile))->label, "Буква " + letter);
        PressControl(IdOf(tile));
        // The lifted tile stays in draggingPlayableTile between the two presses; the press on a
        // square then puts it down.
        EXPECT_EQ(game().draggingPlayableTile, tile) << "the press lifts the tile";
        EXPECT_TRUE(Said("Взята буква " + letter + ".", from)) << SaidSince(from);
        ASSERT_TRUE(session->StepUntil([&] { return Control(IdOf(square)) != nullptr; }, 2.0));
        EXPECT_EQ(Control(IdOf(square))->label,
                  "Ряд " + std::to_string(row) + ", клетка " + std::to_string(column));
        PressControl(IdOf(square));
        WaitForTheRoutine();
        EXPECT_TRUE(
            Said(letter + ": ряд " + std::to_string(row) + ", клетка " + std::to_string(column) + ".", from))
            << SaidSince(from);
        // row was raised by one for speech, so it is lowered again to index the words. Expecting a
        // finished word after each single tile relies on every word of level 1 having one blank.
        const std::string word = Utf8ToUpper(game().currentLevel->puzzleWords[size_t(row - 1)]);
        EXPECT_TRUE(Said("Слово " + word + " собрано.", from)) << SaidSince(from);
        ++words;
    }
    EXPECT_EQ(words, 3);
    // The completion sequence has to run until the next button is enabled before its sentences and
    // the new balance are checked.
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    EXPECT_TRUE(Said("уровень пройден!"));
    EXPECT_GT(Coins(), coinsBefore);
    EXPECT_TRUE(Said("Монет: " + std::to_string(Coins()) + ".")) << SaidSince(0);
    ASSERT_TRUE(session->StepUntil([&] { return Control("GameOverNextButton") != nullptr; }, 1.0));
    EXPECT_EQ(Control("GameOverNextButton")->label, "далее");
    // Taken before the press, so anything told while the boards change would come first in the
    // text checked below.
    const size_t beforeNext = reader.said.size();
    PressControl("GameOverNextButton");
    // This wait relies on the level number still being the old one after PressControl's three
    // frames.
    WaitForTilesIn();
    ASSERT_TRUE(session->StepUntil([&] { return Said("Уровень 2."); }, 5.0)) << SaidSince(0);
    // Between the levels nothing of the old board is told (its tiles leave, the new ones come).
    EXPECT_TRUE(SaidSince(beforeNext).rfind("Уровень 2.", 0) == 0) << SaidSince(beforeNext);
}

TEST_F(ScreenReaderScenario, ASwitchSaysItsStateAndItsPressGoesThroughTheTap) {
    InGame();
    PressControl("SettingsButton");
    Settle();
    ASSERT_EQ(game().menuState, MenuState::Settings);
    ASSERT_NE(Control("SwitchSound2Button"), nullptr);
    EXPECT_EQ(Control("SwitchSound2Button")->label, "звук");
    // The state is optional: an empty one and false are different, so this also checks that the
    // control is offered as a switch.
    EXPECT_EQ(Control("SwitchSound2Button")->pressed, std::optional<bool>(true));
    EXPECT_EQ(Control("SettingsMenuCloseButton")->label, "закрыть");
    EXPECT_EQ(Control("StartButton"), nullptr);
    const size_t sounds = ButtonSounds();
    PressControl("SwitchSound2Button");
    // Further frames after PressControl's own three, so that the changed state can reach the
    // reader in a new handover.
    session->Step(8);
    EXPECT_EQ(Control("SwitchSound2Button")->pressed, std::optional<bool>(false));
    EXPECT_EQ(store.readInt("soundon"), 0) << "switched off and stored";
    (void)sounds;
    PressControl("SettingsMenuAccessibilityButton");
    Settle();
    ASSERT_EQ(game().menuState, MenuState::SettingsAndAccessibility);
    ASSERT_NE(Control("TapToPlaceSwitch"), nullptr);
    EXPECT_EQ(Control("TapToPlaceSwitch")->label, "ход касанием");
    EXPECT_EQ(Control("TapToPlaceSwitch")->pressed, std::optional<bool>(false));
    ASSERT_NE(Control("SoundVolumeButton"), nullptr);
    EXPECT_EQ(Control("SoundVolumeButton")->label, "уровень звука, 100 %");
    // Every row of the page is offered: each switch with its name and state, each level button
    // with its name and level.
    const struct {
        const char* id;
        const char* label;
        // Empty for a button that steps through levels, whose level is part of its label; true or
        // false for a switch.
        std::optional<bool> pressed;
    } rows[] = {
        {"MusicVolumeButton", "уровень музыки, 100 %", std::nullopt},
        {"LargerTextButton", "крупный текст, 100 %", std::nullopt},
        {"ShapeCuesSwitch", "метки формой", false},
        {"CalmMotionSwitch", "без мельканий", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // The pointer may be kept for the checks below because the loop does not step the session,
        // so no handover comes between.
        const ScreenReaderControl* control = Control(row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->label, row.label);
        EXPECT_EQ(control->pressed, row.pressed);
    }
    PressControl("ShapeCuesSwitch");
    session->Step(8);
    EXPECT_EQ(Control("ShapeCuesSwitch")->pressed, std::optional<bool>(true));
    EXPECT_EQ(store.readInt("shapes"), 1) << "switched on and stored";
    PressControl("CalmMotionSwitch");
    session->Step(8);
    EXPECT_EQ(Control("CalmMotionSwitch")->pressed, std::optional<bool>(true));
    EXPECT_EQ(store.readInt("calmmotion"), 1);
    PressControl("LargerTextButton");
    session->Step(8);
    // One press goes from 100 to 125, and the stored number is the percentage told in the label.
    EXPECT_EQ(Control("LargerTextButton")->label, "крупный текст, 125 %");
    EXPECT_EQ(store.readInt("textsize"), 125);
    PressControl("AccessibilityMenuCloseButton");
    Settle();
    EXPECT_EQ(game().menuState, MenuState::Settings);
}

TEST_F(ScreenReaderScenario, APressOfAControlThatIsNotThereChangesNothing) {
    InGame();
    const MenuState before = game().menuState;
    // Cleared so that the line looked for at the end can come only from the presses below.
    logLines.clear();
    Mirror().Press("ShopMenuCloseButton");
    session->Step(3);
    Mirror().Press("tile-9999");
    session->Step(3);
    Mirror().Press("");
    session->Step(3);
    EXPECT_EQ(game().menuState, before);
    EXPECT_EQ(game().draggingPlayableTile, nullptr);
    EXPECT_TRUE(Logged("screen reader: no control \"tile-9999\" on the open screen; press skipped"));
}

TEST_F(ScreenReaderScenario, TheStarBonusTellsItsTimeAsItsLookChanges) {
    PrepareStore("0000000000", 120);
    store.writeInt("starexplanationshown", 1);
    StartAtLevel(2);
    ASSERT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Active);
    ASSERT_TRUE(session->StepUntil([&] { return Said("Уровень 2."); }, 5.0));
    // LineMultiplier counts rows from 0, so a value of 1 is told as row 2. The seconds left must
    // follow in the same announcement.
    EXPECT_TRUE(Said("Звёзды в ряду " + std::to_string(game().currentLevel->LineMultiplier + 1) +
                     ". Звёздный бонус: осталось 50 с."))
        << SaidSince(0);
    ASSERT_TRUE(session->StepUntil(
        [&] { return game().currentLevel->MultiplierMode == MultiplierMode::Over; }, 60.0));
    // The wait stops as soon as the mode reads Over; one more frame gives the closing sentence
    // time to be told.
    session->Step();
    EXPECT_TRUE(Said("Звёздный бонус: осталось 30 с.")) << SaidSince(0);
    EXPECT_TRUE(Said("Звёздный бонус: осталось 10 с.")) << SaidSince(0);
    EXPECT_TRUE(Said("Звёздный бонус закончился.")) << SaidSince(0);
}

TEST_F(ScreenReaderScenario, ATileSentHomeIsTold) {
    InGame();
    ASSERT_TRUE(session->StepUntil([&] { return Said("Уровень 1."); }, 5.0));
    GameObject* tile = Tile(0);
    const std::string letter = Utf8ToUpper(StateOf(tile)->Letter);
    PressControl(IdOf(tile));
    // Marked after the lift, so only what the second press brings about is searched.
    const size_t from = reader.said.size();
    PressControl(IdOf(tile));  // the lifted tile pressed again goes home
    WaitForTheRoutine();
    EXPECT_TRUE(Said("Буква " + letter + " вернулась под поле.", from)) << SaidSince(from);
}

TEST_F(ScreenReaderScenario, AHintIsToldWithTheLetterAndItsSquare) {
    // The balance must cover the price of a hint, or the press would buy nothing and the coin
    // check below would fail.
    PrepareStore("9999999999", 500);
    StartAtLevel(3);
    ASSERT_TRUE(session->StepUntil([&] { return Said("Уровень 3."); }, 5.0));
    const size_t from = reader.said.size();
    const int coins = Coins();
    PressControl("Button_Hint");
    session->StepSeconds(1.0);
    ASSERT_LT(Coins(), coins) << "the hint was bought";
    const auto shown = ShownHints();
    ASSERT_EQ(shown.size(), 1u);
    // The sentence is built from the hint tile actually shown, whose Row and Column count from 0,
    // so speech and board must agree.
    EXPECT_TRUE(Said("Подсказка: " + Utf8ToUpper(shown.front()->Letter) + ", ряд " +
                         std::to_string(shown.front()->Row + 1) + ", клетка " +
                         std::to_string(shown.front()->Column + 1) + ".",
                     from))
        << SaidSince(from);
    // Coins() is read again here, so the balance told has to be the one after the purchase.
    EXPECT_TRUE(Said("Монет: " + std::to_string(Coins()) + ".", from)) << SaidSince(from);
}

TEST_F(ScreenReaderScenario, NobodyListeningMeansNothingIsBuiltOrHandedOver) {
    // SetUp has already built the session with a listening reader, so the zero count below also
    // requires that nothing was handed over before this line.
    reader.listening = false;
    InGame();
    // Finishing a row gives the game something it would tell a listening reader.
    CompleteRow(0);
    session->Step(30);
    EXPECT_TRUE(reader.said.empty());
    // The count is checked rather than the list, because handing over an empty list would leave
    // controls empty as well.
    EXPECT_EQ(reader.handovers, 0);
}

}  // namespace
}  // namespace wordfill
