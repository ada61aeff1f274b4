// Pictures and texts are drawn before the frames that show them: the bot plays three levels drawn
// offscreen every frame, and once a level has shown its first frame none of its frames rasterises a
// picture or sets a text on the game's thread (a count, not a time). Without drawing ahead the same
// play does, so the count tells. A new background (every five levels) is drawn ahead during the
// level's end that comes before it: not even the first frame of its level rasterises it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SdlTestSupport.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "engine/SpriteRenderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "gameplay/gamecontroller.h"
#include "levels/Level.h"
#include "platform/MemoryPreferenceStore.h"
#include "progress/AccessibilityOptions.h"
#include "progress/AssetProvider.h"

namespace wordfill {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class CountedSession final : public GameSession {
  public:
    CountedSession(GameSessionOptions options, bool drawingAhead)
        : GameSession(options), width_(options.device.widthPixels), height_(options.device.heightPixels) {
        target_ = OffscreenTarget::Create(width_, height_);
        renderer_ = std::make_unique<SceneRenderer>(target_->Renderer(), fonts_);
        renderer_->SetDrawingAhead(drawingAhead);
        renderer_->Textures().OnRasterisedHere([this](const std::string& key, int width, int height) {
            if (frame_ > 0)
                picturesDrawnHere.push_back(key + " " + std::to_string(width) + "x" + std::to_string(height));
        });
    }

    // "level N frame F" for every frame after a level's first that drew on this thread.
    std::vector<std::string> drewInPlay;
    int levelsShown = 0;
    int64_t framesInPlay = 0;
    int64_t drawnInFirstFrames = 0;
    // Every picture rasterised on this thread after the very first frame, first frames of levels
    // included: "key WxH".
    std::vector<std::string> picturesDrawnHere;
    // The keys of the backgrounds shown, in order.
    std::vector<std::string> backgroundsShown;

  protected:
    void StepFrame() override {
        GameSession::StepFrame();
        const int level = controller().currentLevel ? int(controller().currentLevel->Number) : 0;
        const bool firstOfLevel = level != 0 && level != level_;
        level_ = level;
        const int64_t before = DrawnHere();
        renderer_->Render(scene(), Viewport::Fit(width_, height_, width_, height_));
        ++frame_;
        if (const auto* sprite =
                controller().Background ? controller().Background->GetComponent<SpriteRenderer>() : nullptr;
            sprite && sprite->picture &&
            (backgroundsShown.empty() || backgroundsShown.back() != sprite->picture->key)) {
            backgroundsShown.push_back(sprite->picture->key);
        }
        const int64_t drawn = DrawnHere() - before;
        if (firstOfLevel) {
            ++levelsShown;
            drawnInFirstFrames += drawn;
        } else if (levelsShown > 0) {
            ++framesInPlay;
            if (drawn > 0)
                drewInPlay.push_back("level " + std::to_string(level) + " frame " + std::to_string(frame_));
        }
    }

  private:
    int64_t DrawnHere() const {
        return renderer_->Textures().RasterisedHereCount() + renderer_->Texts().RenderedHereCount();
    }

    bool sdlStarted_ = (testing::HeadlessSdl(), true);  // before the fonts are opened
    FontLibrary fonts_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<SceneRenderer> renderer_;
    int width_;
    int height_;
    int level_ = 0;
    int frame_ = 0;
};

GameSessionOptions Options(int width = kWidth, int height = kHeight) {
    GameSessionOptions options;
    options.seed = 5;
    options.device.widthPixels = width;
    options.device.heightPixels = height;
    options.device.dpi = 240.0f * float(width) / float(kWidth);
    return options;
}

std::unique_ptr<CountedSession> PlayThreeLevels(bool drawingAhead, PreferenceStore* store = nullptr,
                                                int32_t textSizePercent = 100, int width = kWidth,
                                                int height = kHeight) {
    GameSessionOptions options = Options(width, height);
    options.sharedStore = store;
    auto session = std::make_unique<CountedSession>(options, drawingAhead);
    if (textSizePercent != 100) {
        AccessibilityOptions::SetTextSizePercent(textSizePercent);
        session->controller().ApplyTextSize();
    }
    SimulationOptions play;
    play.levels = 3;
    SimulationBot bot(*session, play, [](const std::string&) {});
    EXPECT_TRUE(bot.Run()) << bot.StuckReport();
    return session;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(DrawingAheadTest, NoFrameAfterALevelsFirstDrawsOnTheGamesThread) {
    const auto session = PlayThreeLevels(true);
    // The press after the third level shows the fourth one's first frame too.
    EXPECT_GE(session->levelsShown, 3);
    EXPECT_GT(session->framesInPlay, 300);
    EXPECT_TRUE(session->drewInPlay.empty()) << Joined(session->drewInPlay);
}

// The shape cues' marks and the calm looks are drawn ahead like every other picture.
TEST(DrawingAheadTest, WithShapeCuesAndCalmMotionNoFrameAfterALevelsFirstDrawsOnTheGamesThread) {
    MemoryPreferenceStore store({{"shapes", 1}, {"calmmotion", 1}});
    const auto session = PlayThreeLevels(true, &store);
    EXPECT_GE(session->levelsShown, 3);
    EXPECT_GT(session->framesInPlay, 300);
    EXPECT_TRUE(session->scene().CalmMotion());
    EXPECT_TRUE(session->drewInPlay.empty()) << Joined(session->drewInPlay);
}

// Larger texts are other texts of the same labels: they are drawn ahead alike.
TEST(DrawingAheadTest, AtTheLargestTextSizeNoFrameAfterALevelsFirstDrawsOnTheGamesThread) {
    const auto session = PlayThreeLevels(true, nullptr, 150);
    EXPECT_GE(session->levelsShown, 3);
    EXPECT_TRUE(session->drewInPlay.empty()) << Joined(session->drewInPlay);
}

// From level 4 the play crosses a change of background (level 5 shows the next one), at both the
// test's size and a phone's, where the background is shown as the part of it the screen shows.
TEST(DrawingAheadTest, ANewBackgroundIsDrawnAheadDuringTheLevelsEndBeforeIt) {
    for (const auto& [width, height] : {std::pair{kWidth, kHeight}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        MemoryPreferenceStore store({{"completedlevel", 3}, {"backgroundcounter", 0}});
        const auto session = PlayThreeLevels(true, &store, 100, width, height);
        EXPECT_GE(session->levelsShown, 3);
        EXPECT_TRUE(session->drewInPlay.empty()) << Joined(session->drewInPlay);
        ASSERT_EQ(session->backgroundsShown.size(), 2u) << Joined(session->backgroundsShown);
        const AssetProvider& assets = *session->controller().assetProvider;
        EXPECT_EQ(session->backgroundsShown[0], assets.Backgrounds.at(0)->key);
        EXPECT_EQ(session->backgroundsShown[1], assets.Backgrounds.at(1)->key);
        for (const std::string& drawn : session->picturesDrawnHere) {
            for (const auto& background : assets.Backgrounds) {
                EXPECT_NE(drawn.rfind(background->key, 0), 0u) << "drawn on the game's thread: " << drawn;
            }
        }
    }
}

// Without drawing ahead the same play rasterises the new background in the frame it appears.
TEST(DrawingAheadTest, WithoutDrawingAheadTheNewBackgroundIsDrawnInItsFrame) {
    MemoryPreferenceStore store({{"completedlevel", 3}, {"backgroundcounter", 0}});
    const auto session = PlayThreeLevels(false, &store);
    ASSERT_EQ(session->backgroundsShown.size(), 2u) << Joined(session->backgroundsShown);
    const std::string& next = session->backgroundsShown[1];
    EXPECT_TRUE(std::any_of(session->picturesDrawnHere.begin(), session->picturesDrawnHere.end(),
                            [&](const std::string& drawn) { return drawn.rfind(next, 0) == 0; }))
        << Joined(session->picturesDrawnHere);
}

TEST(DrawingAheadTest, WithoutDrawingAheadThePlayDrawsAsItGoes) {
    const auto session = PlayThreeLevels(false);
    EXPECT_GE(session->levelsShown, 3);
    // Tiles growing in, settling and the level-completed menu: many frames of each level.
    EXPECT_GT(session->drewInPlay.size(), 30u);
}

// A renderer that goes while pictures are still queued for later frames (the second frame queues the
// menus' a few frames in) lets them go instead of waiting, or hanging, for them.
TEST(DrawingAheadTest, ARendererLeavingWithPicturesQueuedEndsAtOnce) {
    for (int frames : {1, 11, 12}) {
        auto session = std::make_unique<CountedSession>(Options(1080, 1920), true);
        session->Step(frames);
        session.reset();
    }
}

}  // namespace
}  // namespace wordfill
