// The edition this build was made as: its language and words, the level ramp it hands out, and a
// first level that a new player can finish with the move the finger hint shows. Runs in every
// edition's build (scripts/test.sh builds the English and the Dutch one beside the Russian).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LevelPreview.h"
#include "progress/Configuration.h"
#include "progress/Edition.h"
#include "progress/SettingsHelper.h"
#include "scenario/ScenarioFixture.h"
#include "scene/FingerGuide.h"

namespace wordfill {
namespace {

// What a player of each edition meets first.
struct EditionExpectation {
    std::string code;
    SettingsHelper::Language appLanguage;
    int32_t fixedLevels;
    std::vector<std::string> levelOneWords;
    std::vector<std::string> levelOneTiles;  // the prepare area from left to right
    std::vector<std::string> firstWords;     // of three, four, five and six letters
};

const EditionExpectation& Expected() {
    static const std::vector<EditionExpectation> editions = {
        {"ru",
         SettingsHelper::Language::Russian,
         12,
         {"САД", "ЯХТА", "БЕРЕГ"},
         {"Я", "Р", "А"},
         {"БАР", "АРКА", "АВТОР", "АККОРД"}},
        {"en",
         SettingsHelper::Language::English,
         8,
         {"sun", "game", "plant"},
         {"a", "e", "p", "a", "u"},
         {"age", "also", "about", "aboard"}},
        {"nl",
         SettingsHelper::Language::Dutch,
         12,
         {"zon", "spel", "plant"},
         {"s", "a", "o"},
         {"aal", "accu", "aaien", "aanbod"}},
    };
    for (const auto& edition : editions) {
        if (edition.code == ThisEdition().code) return edition;
    }
    ADD_FAILURE() << "no expectations for edition " << ThisEdition().code;
    return editions.front();
}

class EditionScenarioTest : public testing::ScenarioFixture {};

TEST_F(EditionScenarioTest, TheBuildPlaysItsEditionsLanguageAndWords) {
    const EditionExpectation& edition = Expected();
    ASSERT_TRUE(Configuration::OnlyOneLanguage.has_value());
    EXPECT_EQ(*Configuration::OnlyOneLanguage, edition.code);
    EXPECT_TRUE(Configuration::IsOneLanguageApp());
    // English is reached through the code table's miss, Dutch and Russian through their entries.
    EXPECT_EQ(SettingsHelper::Instance().AppLanguage, edition.appLanguage);
    EXPECT_FALSE(store.contains(SettingsHelper::KeyAppLanguage) &&
                 store.readInt(SettingsHelper::KeyAppLanguage) != static_cast<int32_t>(edition.appLanguage))
        << "the edition's language is not overruled by a stored one";
    const auto words = SettingsHelper::Instance().WordsList();
    EXPECT_EQ(words->GetNumberOfFixedLevels(), edition.fixedLevels);
    const std::vector<std::string> firstWords = {
        words->setup_3letters().front(), words->setup_4letters().front(), words->setup_5letters().front(),
        words->setup_6letters().front()};
    EXPECT_EQ(firstWords, edition.firstWords);
}

// A stored app language of another edition (a store carried over from a multi-language build)
// does not change the edition's language.
TEST_F(EditionScenarioTest, AStoredLanguageOfAnotherEditionIsIgnored) {
    store.writeInt(SettingsHelper::KeyAppLanguage, static_cast<int32_t>(SettingsHelper::Language::German));
    store.flush();
    Restart();
    EXPECT_EQ(SettingsHelper::Instance().AppLanguage, Expected().appLanguage);
}

// Fixed levels first, then the medium patterns up to 19 (so English plays medium levels from 9 on),
// medium and hard alternating to 39, one medium in three to 59, hard from 60.
TEST_F(EditionScenarioTest, TheRampServesTheFixedLevelsThenTheCatalogues) {
    const int32_t fixed = Expected().fixedLevels;
    LevelHelper& helper = LevelHelper::Instance();
    for (int32_t number = 1; number <= 90; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        const auto level = helper.GetNextLevel(number);
        ASSERT_NE(level, nullptr);
        std::string expected = "hard";
        if (number <= fixed) {
            expected = "fixed";
        } else if (number < 20) {
            expected = "medium";
        } else if (number < 40) {
            expected = number % 2 == 1 ? "medium" : "hard";
        } else if (number < 60) {
            expected = number % 3 == 2 ? "medium" : "hard";
        }
        EXPECT_EQ(LevelSource(helper, *level), expected);
        if (number <= fixed) {
            EXPECT_EQ(level->LevelId, 1000 + number);
        } else {
            EXPECT_EQ(level->NumberOfWords(), 4) << "catalogue levels have four words";
        }
        EXPECT_EQ(level->Number, number);
    }
}

// A new player's first level: its tiles lie in the same order on every run, the finger hint takes
// the first of them to a square that wants its letter, that move is accepted, and the rest finish it.
TEST_F(EditionScenarioTest, LevelOneShowsACorrectMoveAndCanBeFinished) {
    const EditionExpectation& edition = Expected();
    StartPlaying();
    ASSERT_EQ(game().currentLevel->Number, 1);
    EXPECT_EQ(game().currentLevel->puzzleWords, edition.levelOneWords);
    EXPECT_EQ(game().currentLevel->randomSequenceOfLettersInPrepare, edition.levelOneTiles);

    ASSERT_TRUE(session->StepUntil([&] { return game().isPlayingFingerAnimation; }, 3.0));
    session->StepSeconds(0.2);
    ASSERT_NE(game().FingerAndTile, nullptr);
    FingerGuide* guide = game().FingerAndTile->GetComponent<FingerGuide>();
    ASSERT_NE(guide, nullptr);
    GameObject* first = game().AllPlayableTilesToBePLacedInPrepare.front();
    EXPECT_EQ(guide->From().XY(), first->WorldPosition().XY());
    GameObject* target = nullptr;
    for (GameObject* square : game().emptyTilesOnBoard) {
        if (square->WorldPosition().XY() == guide->To().XY()) target = square;
    }
    ASSERT_NE(target, nullptr) << "the hint ends on an empty square";
    EXPECT_EQ(Utf8ToUpper(StateOf(target)->Letter), Utf8ToUpper(StateOf(first)->Letter));

    Place(first, target);
    EXPECT_TRUE(Occupied(target)) << "the move the hint shows is accepted";
    EXPECT_FALSE(game().isPlayingFingerAnimation) << "the first drop ends the hint";
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    EXPECT_EQ(store.readInt("completedlevel"), 1);
    PressNextAndWait();
    EXPECT_EQ(game().currentLevel->Number, 2);
}

}  // namespace
}  // namespace wordfill
