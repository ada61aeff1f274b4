// The static layer changes how a frame is put together, never what it shows: the real game played
// by the bot through a level start, tiles flying in, drags and a completed word, drawn every frame
// by one renderer that keeps its static layer and by one that draws every item, frame for frame
// the same pixels.
#include <gtest/gtest.h>

#include <memory>

#include "SdlTestSupport.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"

namespace wordfill {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// The session drawn by both renderers after every frame, compared every few frames.
class TwiceDrawnSession final : public GameSession {
  public:
    explicit TwiceDrawnSession(GameSessionOptions options) : GameSession(std::move(options)) {
        layered_ = OffscreenTarget::Create(kWidth, kHeight);
        direct_ = OffscreenTarget::Create(kWidth, kHeight);
        layeredRenderer_ = std::make_unique<SceneRenderer>(layered_->Renderer(), fonts_);
        directRenderer_ = std::make_unique<SceneRenderer>(direct_->Renderer(), fonts_);
        directRenderer_->SetStaticLayerEnabled(false);
        // Settled on a worker, a picture would land in the two renderers in different frames.
        layeredRenderer_->Textures().SettleInBackground(false);
        directRenderer_->Textures().SettleInBackground(false);
        layeredRenderer_->SetDrawingAhead(false);
        directRenderer_->SetDrawingAhead(false);
    }

    int framesCompared = 0;
    int framesFromLayer = 0;
    int layerRedraws = 0;
    int firstDifferentFrame = -1;

  protected:
    void StepFrame() override {
        GameSession::StepFrame();
        const Viewport viewport = Viewport::Fit(kWidth, kHeight, kWidth, kHeight);
        layeredRenderer_->Render(scene(), viewport);
        directRenderer_->Render(scene(), viewport);
        ++frame_;
        if (layeredRenderer_->LastFrame().staticLayerRedrawn) ++layerRedraws;
        if (layeredRenderer_->LastFrame().fromStaticLayer == 0 || frame_ % 4 != 0) return;
        ++framesFromLayer;
        ++framesCompared;
        if (firstDifferentFrame < 0 && layered_->ReadPixels().pixels != direct_->ReadPixels().pixels) {
            firstDifferentFrame = frame_;
        }
    }

  private:
    bool sdlStarted_ = (testing::HeadlessSdl(), true);  // before the fonts are opened
    FontLibrary fonts_;
    std::unique_ptr<OffscreenTarget> layered_;
    std::unique_ptr<OffscreenTarget> direct_;
    std::unique_ptr<SceneRenderer> layeredRenderer_;
    std::unique_ptr<SceneRenderer> directRenderer_;
    int frame_ = 0;
};

TEST(StaticLayerRenderTest, TheLayeredFrameIsPixelForPixelTheDirectOne) {
    GameSessionOptions options;
    options.seed = 5;
    options.device.widthPixels = kWidth;
    options.device.heightPixels = kHeight;
    options.device.dpi = 160.0f;
    TwiceDrawnSession session(options);
    SimulationOptions play;
    play.levels = 1;
    SimulationBot bot(session, play, [](const std::string&) {});
    ASSERT_TRUE(bot.Run()) << bot.StuckReport();
    EXPECT_EQ(session.firstDifferentFrame, -1);
    // The layer was really used, and made again as the board changed.
    EXPECT_GT(session.framesFromLayer, 20);
    EXPECT_GT(session.layerRedraws, 2);
}

}  // namespace
}  // namespace wordfill
