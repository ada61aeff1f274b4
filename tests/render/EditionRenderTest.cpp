// What a player of this build's edition sees: the start screen, level 1 and the level-completed
// menu drawn offscreen, with the edition's name and its interface words in capitals, every label
// fitting its box. WORDFILL_SAVE_RENDER_DIR=DIR keeps the pictures (edition_CODE_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LabelFit.h"
#include "OffscreenRender.h"
#include "SdlTestSupport.h"
#include "engine/RectTransform.h"
#include "engine/TextComponent.h"
#include "engine/sdl/FontLibrary.h"
#include "progress/Edition.h"
#include "scenario/ScenarioFixture.h"

namespace wordfill {
namespace {

// The labels of each edition, in capitals by its language's rules.
struct EditionTexts {
    std::string code;
    std::string title;
    std::string play;
    std::string levelOne;
    std::string next;
    std::string completed;
};

// Scans the table for the code of ThisEdition(). With no match it records a failure that does not
// stop the test and returns the first entry, so the caller still holds a valid reference. The
// table is static, so that reference outlives the call. Texts are compared exactly, down to the
// space in "COMPLETED !".
const EditionTexts& Expected() {
    static const std::vector<EditionTexts> editions = {
        {"ru", "СЛОВОБУКВА", "ИГРАТЬ", "УРОВЕНЬ 1", "ДАЛЕЕ", "УРОВЕНЬ ПРОЙДЕН!"},
        {"en", "WORDFILL", "PLAY", "LEVEL 1", "NEXT", "COMPLETED !"},
        {"nl", "WOORDVULLER", "SPEEL", "NIVEAU 1", "VOLGENDE", "VOLTOOID!"},
    };
    for (const auto& edition : editions) {
        if (edition.code == ThisEdition().code) return edition;
    }
    ADD_FAILURE() << "no expectations for edition " << ThisEdition().code;
    return editions.front();
}

class EditionRenderTest : public testing::ScenarioFixture {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();  // before the fonts: they need the font library started
        fonts = std::make_unique<FontLibrary>();
        ScenarioFixture::SetUp();
    }

    // The edition's code goes into the picture's name: "start" becomes "edition_en_start" in the
    // English edition, so pictures of different editions do not overwrite each other.
    PixelImage Render(const std::string& name) {
        return testing::RenderOffscreen(
            session->scene(), *fonts,
            testing::SavedRenderPath("edition_" + std::string(ThisEdition().code) + "_" + name));
    }

    // A null object records a failure and gives an empty text instead of stopping the test. An
    // object without a UILabel gives an empty text too, which then fails the comparison with the
    // expected word.
    std::string TextOf(GameObject* object) {
        EXPECT_NE(object, nullptr);
        const UILabel* label = object ? object->GetComponent<UILabel>() : nullptr;
        return label ? label->text : std::string();
    }

    // A drawn label or picture differs clearly from the colour just outside its box in many pixels.
    static int DistinctPixels(const PixelImage& image, const GameObject& element) {
        const Rect rect = element.GetComponent<RectTransform>()->ScreenRect();
        // The backdrop is a single pixel, four to the left of the box at mid height. A box at x
        // 100.6 is sampled at 96; one at x 2 is clamped to 0, which is the image's edge. Whatever
        // lies at that pixel decides the whole count, so a neighbour drawn there would distort it.
        const int outsideX = std::max(0, static_cast<int>(rect.x) - 4);
        const uint32_t backdrop =
            image.At(outsideX, std::clamp(static_cast<int>(rect.Center().y), 0, image.height - 1));
        int count = 0;
        // Both loops are cut to the image, so a box partly off the screen counts just its visible
        // pixels, and one wholly outside gives 0.
        for (int y = std::max(0, static_cast<int>(rect.y));
             y < static_cast<int>(rect.YMax()) && y < image.height; ++y) {
            for (int x = std::max(0, static_cast<int>(rect.x));
                 x < static_cast<int>(rect.XMax()) && x < image.width; ++x) {
                if (testing::ChannelDistance(image.At(x, y), backdrop) > 60) ++count;
            }
        }
        return count;
    }

    // The ASSERTs here leave this helper but not the test that called it, so a caller cannot rely
    // on root being non-null afterwards.
    void ExpectEveryLabelFits(GameObject* root) {
        ASSERT_NE(root, nullptr);
        ASSERT_NE(fonts->Get(40.0f, true), nullptr) << "without fonts no label could be measured";
        const auto overflowing = testing::LabelsThatOverflow(*root, *fonts);
        std::string named;
        // The labels are gathered into one message, so a single run names each one that overflows.
        for (const auto& label : overflowing) named += "\n  " + label;
        EXPECT_TRUE(overflowing.empty()) << "labels that do not fit:" << named;
    }

    std::unique_ptr<FontLibrary> fonts;
};

TEST_F(EditionRenderTest, TheStartScreenShowsTheEditionsNameAndPlayButton) {
    const EditionTexts& texts = Expected();
    ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0));
    // One more second passes after the game starts waiting for the button, so the picture is not
    // taken on the very frame the flag turns true.
    session->StepSeconds(1.0);
    const PixelImage shot = Render("start");
    GameObject* title = Named("AppNameText");
    GameObject* play = Named("StartButtonText");
    EXPECT_EQ(TextOf(title), texts.title);
    EXPECT_EQ(TextOf(play), texts.play);
    // TextOf tolerates null, but DistinctPixels dereferences its element, so the test has to stop
    // here if either object is absent.
    ASSERT_TRUE(title && play);
    EXPECT_GT(DistinctPixels(shot, *title), 200) << "the name is drawn";
    EXPECT_GT(DistinctPixels(shot, *play), 200) << "the button's word is drawn";
    ExpectEveryLabelFits(Named("StartScreenParent"));
}

TEST_F(EditionRenderTest, LevelOneShowsItsCaptionAndCapitalTiles) {
    const EditionTexts& texts = Expected();
    StartPlaying();
    session->StepSeconds(1.5);
    const PixelImage shot = Render("level1");
    EXPECT_EQ(TextOf(game().LevelsText), texts.levelOne);
    // Every letter on the board and on the loose tiles is a capital of the edition's alphabet.
    int letters = 0;
    for (TextComponent* text : game().TilesHolder->GetComponentsInChildren<TextComponent>()) {
        // Empty texts and the "_" placeholder hold no letter; counting them would let the minimum
        // below be met without real letters.
        if (text->text.empty() || text->text == "_") continue;
        ++letters;
        // Upper-casing leaves capitals as they are, so the two sides are equal just when the text
        // has no lower-case letter left to change.
        EXPECT_EQ(text->text, Utf8ToUpper(text->text)) << "a letter in lower case";
    }
    // Without this minimum the loop above would also pass on a board where it found no letters at
    // all.
    EXPECT_GE(letters, 8) << "the level's letters are on screen";
    ASSERT_NE(game().LevelsText, nullptr);
    EXPECT_GT(DistinctPixels(shot, *game().LevelsText), 100) << "the caption is drawn";
    ExpectEveryLabelFits(game().UICanvas);
}

TEST_F(EditionRenderTest, TheLevelCompletedMenuShowsTheEditionsWords) {
    const EditionTexts& texts = Expected();
    StartPlaying();
    CompleteLevel();
    // Completing the level does not enable the next button at once, so the test steps until it is,
    // for at most ten seconds, and only then takes the picture.
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    session->StepSeconds(0.5);
    const PixelImage shot = Render("completed");
    GameObject* caption = Named("GameOverCompletedCaption");
    GameObject* next = Named("GameOverNextButtonText");
    EXPECT_EQ(TextOf(caption), texts.completed);
    EXPECT_EQ(TextOf(next), texts.next);
    ASSERT_TRUE(caption && next);
    EXPECT_GT(DistinctPixels(shot, *caption), 200) << "the banner's words are drawn";
    EXPECT_GT(DistinctPixels(shot, *next), 100) << "the button's word is drawn";
    ExpectEveryLabelFits(game().GameOverMenu);
}

}  // namespace
}  // namespace wordfill
