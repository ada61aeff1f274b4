// What a first-time player sees of the game's answers: a full wrong row shaking, the controls that
// do nothing dimmed on the level-completed card, and the settings menu in every language on the
// smallest phone. WORDFILL_SAVE_RENDER_DIR keeps the pictures.
#include <gtest/gtest.h>

#include <memory>

#include "LabelFit.h"
#include "OffscreenRender.h"
#include "SdlTestSupport.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/ShakeMotion.h"
#include "scene/HowToPlayPages.h"
#include "scene/StarBonusGuide.h"
#include "scenario/MenuScenarioFixture.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

using Language = SettingsHelper::Language;

class FirstTimeRender : public testing::MenuScenarioFixture {
protected:
    void SetUp() override {
        // SDL has to be started before the FontLibrary is made, and the fonts exist before the
        // fixture's own set-up runs.
        testing::HeadlessSdl();
        fonts = std::make_unique<FontLibrary>();
        testing::MenuScenarioFixture::SetUp();
    }
    PixelImage Render(const std::string& name) {
        return testing::RenderOffscreen(session->scene(), *fonts, testing::SavedRenderPath(name));
    }
    static int PixelsThatDiffer(const PixelImage& a, const PixelImage& b, const Rect& r) {
        int count = 0;
        // The loops are cut to the size of the first image alone, so the second must be at least
        // as large; the callers pass two pictures of the same screen.
        for (int y = std::max(0, int(r.y)); y < std::min(a.height, int(r.YMax())); ++y) {
            for (int x = std::max(0, int(r.x)); x < std::min(a.width, int(r.XMax())); ++x) {
                if (testing::ChannelDistance(a.At(x, y), b.At(x, y)) > 40) ++count;
            }
        }
        return count;
    }
    // The mean distance of the rectangle's pixels from a colour: how much stands out from it.
    static double Contrast(const PixelImage& image, const Rect& r, uint32_t colour) {
        // The sum runs over the part of the rectangle inside the image. If a tenth of the pixels
        // lie 200 away from the colour and the rest match it, the result is 20. A rectangle with
        // no pixels in the image gives 0 rather than a division by zero, so checks for a minimum
        // contrast fail on it.
        double sum = 0.0;
        int count = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(image.height, int(r.YMax())); ++y) {
            for (int x = std::max(0, int(r.x)); x < std::min(image.width, int(r.XMax())); ++x) {
                sum += testing::ChannelDistance(image.At(x, y), colour);
                ++count;
            }
        }
        return count ? sum / count : 0.0;
    }
    // Projects the object's centre and a point halfSize away on both axes, then uses the
    // horizontal distance for both sides, so the result is a square. A halfSize of 0.6 covers 1.2
    // world units across.
    Rect ScreenRectOfWorld(GameObject& object, float halfSize) {
        const Vec2 centre = session->ScreenPointOfWorld(object.WorldPosition());
        const Vec2 corner = session->ScreenPointOfWorld(object.WorldPosition() + Vec3{halfSize, halfSize, 0.0f});
        const float half = std::abs(corner.x - centre.x);
        return {centre.x - half, centre.y - half, 2.0f * half, 2.0f * half};
    }
    std::unique_ptr<FontLibrary> fonts;
};

TEST_F(FirstTimeRender, AFullWrongRowShakesMidWay) {
    PrepareStore("9999999999", 120);
    StartAtLevel(7);  // ЗВУК СЛОН АКУЛА ПТИЦА: one hidden У in ЗВУК
    // The 2 counts from zero, which makes it the third letter of ЗВУК, the hidden У.
    GameObject* square = EmptySquare(0, 2);
    ASSERT_NE(square, nullptr);
    GameObject* wrong = WrongTileFor(square);
    ASSERT_NE(wrong, nullptr);
    session->DragTileTo(*wrong, square->WorldPosition());
    ASSERT_TRUE(wrong->GetComponent<ShakeMotion>()->IsShaking());
    session->StepSeconds(ShakeMotion::kShakeSeconds * 0.1);
    const PixelImage midway = Render("wrong_row_shake_midway");
    // The first picture was taken a tenth of the way into the shake; a further full length brings
    // the total to 1.1 lengths, past its end, so the second picture shows the row at rest.
    session->StepSeconds(ShakeMotion::kShakeSeconds);
    const PixelImage rest = Render("wrong_row_at_rest");
    // The row's band moved; the rows below did not.
    const Rect row = ScreenRectOfWorld(*wrong, 0.6f);
    // The band spans the whole width of the picture at the dropped tile's height, so the movement
    // of the row's other tiles counts as well.
    const Rect band{0.0f, row.y, float(midway.width), row.height};
    // The bound grows with the tile's size on screen: a square 100 pixels wide asks for more than
    // 400 changed pixels.
    EXPECT_GT(PixelsThatDiffer(midway, rest, band), int(row.width * 4)) << "the row is drawn off its rest";
    GameObject* below = game().boardTiles.at(2).front();
    const Rect belowRow = ScreenRectOfWorld(*below, 0.6f);
    EXPECT_EQ(PixelsThatDiffer(midway, rest, {0.0f, belowRow.y, float(midway.width), belowRow.height}), 0);
}

TEST_F(FirstTimeRender, TheLevelCompletedCardDimsTheControlsThatDoNothing) {
    InGame();
    const PixelImage playing = Render("controls_in_play");
    GameObject* hintFace = Named("HintButtonFace");
    GameObject* gear = Named("SettingsIcon");
    ASSERT_TRUE(hintFace && gear);
    // Both rectangles are measured in play and used again on the later picture, so the comparison
    // holds only while the controls keep their places.
    const Rect hint = ScreenRectOf(*hintFace);
    const Rect gearRect = ScreenRectOf(*gear);
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    const PixelImage card = Render("level_completed_controls_dimmed");
    // Each control stands out less from what lies behind it than it did in play.
    for (const auto& [name, r] : {std::pair{"hint", hint}, std::pair{"gear", gearRect}}) {
        // What lies behind is sampled in each picture separately, three pixels left of the
        // control, because the card can change the background too. A single shared colour would
        // mix that change into the control's own contrast.
        const uint32_t behindInPlay = playing.At(int(r.x) - 3, int(r.Center().y));
        const uint32_t behindOnCard = card.At(int(r.x) - 3, int(r.Center().y));
        // The contrast has to drop by more than a fifth: a control that scored 50 in play must
        // score below 40 on the card.
        EXPECT_LT(Contrast(card, r, behindOnCard), Contrast(playing, r, behindInPlay) * 0.8) << name;
    }
}

TEST_F(FirstTimeRender, TheSettingsMenuInEachLanguageOnTheSmallestPhone) {
    // The device is described before Restart, so that the session started there already has the
    // small screen.
    device.widthPixels = 640;
    device.heightPixels = 960;
    device.dpi = 326;
    device.platform = PlatformKind::Android;
    Restart();
    ConnectAnalytics();
    InSettings();
    const struct {
        Language language;
        const char* name;
        const char* title;
    } languages[] = {{Language::English, "en", "SETTINGS"},   {Language::Dutch, "nl", "INSTELLINGEN"},
                     {Language::German, "de", "EINSTELLUNGEN"}, {Language::Greek, "el", "ΡΥΘΜΙΣΕΙΣ"},
                     {Language::Portugese, "pt", "CONFIGURAÇÕES"}, {Language::Polish, "pl", "USTAWIENIA"},
                     {Language::Hungarian, "hu", "BEÁLLÍTÁSOK"}, {Language::Russian, "ru", "НАСТРОЙКИ"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.name);
        // Choosing the language comes first, then SetLocalization puts it into the labels, and a
        // step passes before the picture is taken. Rendering earlier could show the previous
        // language's words.
        LocalizationHelper::Instance().SetSystemLanguage(l.language);
        game().SetLocalization();
        session->Step();
        const PixelImage image = Render(std::string("settings_640x960_") + l.name);
        EXPECT_EQ(game().SettingsMenu2Title->GetComponent<UILabel>()->text, l.title);
        const Rect title = ScreenRectOf(*game().SettingsMenu2Title);
        // The card's colour is read two pixels inside the corner of the title's box, which works
        // as long as no letter reaches that corner.
        const uint32_t card = image.At(int(title.x) + 2, int(title.y) + 2);
        EXPECT_GT(Contrast(image, title, card), 3.0) << "the title's letters are drawn";
        // The check covers everything under SubMenus, not just the title, and runs again for each
        // language; an overflow is reported without ending the loop.
        for (const std::string& overflow : testing::LabelsThatOverflow(*game().SubMenus, *fonts)) {
            ADD_FAILURE() << overflow;
        }
    }
}

TEST_F(FirstTimeRender, AStarLevelShowsItsBarAtFiveAndFortyFiveSeconds) {
    PrepareStore("0000000000", 120);
    // Written after PrepareStore and before the start screen opens: with level 1 completed, the
    // play button leads to level 2, which the wait below expects.
    store.writeInt("completedlevel", 1);
    OnStartScreen();
    session->TapUI(*PlayButton());
    ASSERT_TRUE(session->StepUntil([&] { return game().currentLevel && game().currentLevel->Number == 2; }, 5.0));
    const double start = session->time();
    ASSERT_EQ(game().currentLevel->MultiplierMode, MultiplierMode::Active);
    GameObject* fill = game().StarCountdown->Find("StarCountdownFill");
    ASSERT_NE(fill, nullptr);
    // Reads the fill's present position and scale on each call, so it must be called before the
    // session steps on from the picture it belongs to. Taking the smaller coordinate and the
    // absolute size keeps the rectangle valid whichever way the screen's y axis runs.
    const auto fillRect = [&] {
        const Vec3 centre = fill->WorldPosition();
        const float half = fill->localScale.x / 2.0f;
        const Vec2 a = session->ScreenPointOfWorld(centre - Vec3{half, StarCountdownBar::kHeightUnits / 2.0f, 0.0f});
        const Vec2 b = session->ScreenPointOfWorld(centre + Vec3{half, StarCountdownBar::kHeightUnits / 2.0f, 0.0f});
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    session->StepSeconds(start + 5.0 - session->time());
    const PixelImage early = Render("star_level_at_5s");
    const Rect earlyBar = fillRect();
    // Steps are counted from the level's start, not from the previous picture: with 5 seconds
    // gone, this moves on by 40.
    session->StepSeconds(start + 45.0 - session->time());
    const PixelImage late = Render("star_level_at_45s");
    const Rect lateBar = fillRect();
    // A bar shrinking evenly over 50 seconds has 45 left at the first picture and 5 at the second,
    // so the widths relate as 5 to 45, about 0.111. The tolerance accepts roughly 0.101 to 0.121.
    EXPECT_NEAR(lateBar.width / earlyBar.width, 5.0f / 45.0f, 0.01f);
    // The gold bar at 5 s and the red one at 45 s are drawn where they are.
    const auto centreOf = [](const PixelImage& image, const Rect& r) {
        return image.At(int(r.Center().x), int(r.Center().y));
    };
    EXPECT_LT(testing::ChannelDistance(centreOf(early, earlyBar), 0xFFFFC629u), 40);
    EXPECT_LT(testing::ChannelDistance(centreOf(late, lateBar), 0xFFEE4433u), 40);
    // Where the bar was at 5 s, the emptied track shows at 45 s.
    const int x = int(earlyBar.XMax()) - 6;
    const int y = int(earlyBar.Center().y);
    EXPECT_GT(testing::ChannelDistance(early.At(x, y), late.At(x, y)), 60);
}

TEST_F(FirstTimeRender, TheStarBonusExplanation) {
    starBonusMetBefore = false;
    PrepareStore("0000000000", 120);
    // Removed after PrepareStore, so nothing that call stores can mark the explanation as already
    // shown.
    store.remove("starexplanationshown");
    StartAtLevel(2);
    ASSERT_TRUE(game().isShowingStarExplanation);
    session->Step();
    const PixelImage image = Render("star_bonus_explanation");
    GameObject* card = Named("StarExplanationCard");
    ASSERT_NE(card, nullptr);
    for (const std::string& overflow : testing::LabelsThatOverflow(*card, *fonts)) ADD_FAILURE() << overflow;
    const Rect button = ScreenRectOf(*game().StarExplanationCloseButton);
    // At 420 dots per inch, 48 density-independent pixels are 126 real ones; a tenth of slack
    // brings the minimum to 113.4.
    EXPECT_GE(button.height, 48.0f * 420.0f / 160.0f * 0.9f) << "a finger-sized button";
    const Rect text = ScreenRectOf(*game().StarExplanationText);
    const uint32_t cardColour = image.At(int(text.x) + 2, int(text.y) + 2);
    EXPECT_GT(Contrast(image, text, cardColour), 4.0) << "the explanation is drawn";
    // The board behind is dimmed.
    GameObject* tile = Tile(0);
    // The tile's point is taken while the explanation is open and used for both pictures, so the
    // same spot of the board is compared with and without the card.
    const Vec2 at = session->ScreenPointOfWorld(tile->WorldPosition());
    session->TapUI(*game().StarExplanationCloseButton);
    session->Step();
    const PixelImage after = Render("star_bonus_explanation_closed");
    EXPECT_GT(testing::ChannelDistance(after.At(int(at.x), int(at.y)), image.At(int(at.x), int(at.y))), 30);
}

TEST_F(FirstTimeRender, TheRewardsScreenAfterTheFirstMedal) {
    PrepareStore("9999999999", 120);
    StartAtLevel(5);
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    PressNextAndWait();
    // The settings button is tapped only once shouldNotOpenShop has cleared, for which the game
    // gets at most three seconds after the next level was asked for.
    ASSERT_TRUE(session->StepUntil([&] { return !game().shouldNotOpenShop; }, 3.0));
    Tap("SettingsButton");
    Settle();
    Tap("SettingsMenuRewardsButton");
    Settle();
    const PixelImage image = Render("rewards_after_medal_1");
    for (const std::string& overflow : testing::LabelsThatOverflow(*game().RewardsMenu, *fonts)) {
        ADD_FAILURE() << overflow;
    }
    // The earned medal's mark and the next one's glow are drawn; no other medal has either.
    const Rect mark = ScreenRectOf(*game().RewardMenuMarks[0]);
    EXPECT_LT(testing::ChannelDistance(image.At(int(mark.Center().x), int(mark.Center().y) + int(mark.height / 3)),
                                       0xFF2FA84Fu),
              60);
    const Rect glow = ScreenRectOf(*game().RewardMenuHighlights[1]);
    // Sampled three pixels inside the left edge at mid height, where the glow shows beside the
    // medal rather than under it.
    const uint32_t ring = image.At(int(glow.x) + 3, int(glow.Center().y));
    EXPECT_LT(testing::ChannelDistance(ring, 0xFFF29A12u), 80);
    for (size_t i = 0; i < 15; ++i) {
        const Rect name = ScreenRectOf(*game().RewardMenuNames[i]);
        const uint32_t card = image.At(int(name.x) + 1, int(name.y) + 1);
        EXPECT_GT(Contrast(image, name, card), 2.0) << "the name of medal " << i << " is drawn";
    }
}

TEST_F(FirstTimeRender, EachHowToPlayPage) {
    InTutorial();
    auto* pages = game().TutorialMenu->GetComponentInChildren<HowToPlayPages>(true);
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < HowToPlayPages::kPages; ++page) {
        SCOPED_TRACE(page);
        // The first page is already open, so the next button is tapped before each later page
        // only.
        if (page > 0) Tap("HowToPlayNextButton");
        session->Step();
        const PixelImage image = Render("howtoplay_page_" + std::to_string(page + 1));
        for (const std::string& overflow : testing::LabelsThatOverflow(*game().TutorialMenu, *fonts)) {
            ADD_FAILURE() << overflow;
        }
        // Pages count from zero in the code, but the objects and saved pictures count from one:
        // page 0 is checked through HowToPlayPicture1.
        const Rect picture = ScreenRectOf(*Named("HowToPlayPicture" + std::to_string(page + 1)));
        const uint32_t card = image.At(int(picture.x) + 1, int(picture.y) + 1);
        EXPECT_GT(Contrast(image, picture, card), 8.0) << "the page's picture is drawn";
        const Rect text = ScreenRectOf(*pages->texts[size_t(page)]);
        EXPECT_GT(Contrast(image, text, image.At(int(text.x) + 1, int(text.y) + 1)), 3.0) << "the page's text";
    }
}

}  // namespace
}  // namespace wordfill
