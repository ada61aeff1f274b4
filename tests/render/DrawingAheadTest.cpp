// Pictures and texts are drawn before the frames that show them: the bot plays three levels drawn
// offscreen every frame, and once a level has shown its first frame none of its frames rasterises a
// picture or sets a text on the game's thread (a count, not a time). Without drawing ahead the same
// play does, so the count tells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "gameplay/gamecontroller.h"
#include "levels/Level.h"
#include "platform/MemoryPreferenceStore.h"
#include "progress/AccessibilityOptions.h"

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
    }

    // "level N frame F" for every frame after a level's first that drew on this thread.
    std::vector<std::string> drewInPlay;
    int levelsShown = 0;
    int64_t framesInPlay = 0;
    int64_t drawnInFirstFrames = 0;

  protected:
    void StepFrame() override {
        GameSession::StepFrame();
        const int level = controller().currentLevel ? int(controller().currentLevel->Number) : 0;
        const bool firstOfLevel = level != 0 && level != level_;
        level_ = level;
        const int64_t before = DrawnHere();
        renderer_->Render(scene(), Viewport::Fit(width_, height_, width_, height_));
        ++frame_;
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
                                                int32_t textSizePercent = 100) {
    GameSessionOptions options = Options();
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
