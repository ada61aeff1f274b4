// The static layer changes how a frame is put together, never what it shows: the real game played
// by the bot through a level start, tiles flying in, drags and a completed word, drawn every frame
// by one renderer that keeps its static layer and by one that draws every item, frame for frame
// the same pixels.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "SdlTestSupport.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "engine/Engine.h"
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

// Dimmings settled into the layer are blended there (not by SDL's fill, which is much slower):
// over a backdrop of random colours, a dimming over the whole screen, one reaching past the screen
// and one off whole pixels (SDL's own fill) give the pixels of the renderer drawing every item.
TEST(StaticLayerRenderTest, DimmingsSettledInTheLayerAreTheDirectPixels) {
    testing::HeadlessSdl();
    constexpr int kSide = 320;  // more pixels than one band of blending
    auto layered = OffscreenTarget::Create(kSide, kSide);
    auto direct = OffscreenTarget::Create(kSide, kSide);
    ASSERT_TRUE(layered && direct);
    FontLibrary fonts;
    SceneRenderer layeredRenderer(layered->Renderer(), fonts);
    SceneRenderer directRenderer(direct->Renderer(), fonts);
    directRenderer.SetStaticLayerEnabled(false);

    Scene scene;
    scene.SetScreenSize(kSide, kSide);
    auto& camera = scene.CreateObject("Camera").AddComponent<OrthographicCamera>();
    camera.orthographicSize = 1.0f;
    camera.backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    auto backdrop = std::make_shared<Picture>();
    backdrop->key = "random backdrop";
    backdrop->width = backdrop->height = 2.0f;
    backdrop->draw = [](PixelImage& image) {
        std::mt19937 random(7);
        for (uint32_t& pixel : image.pixels) pixel = uint32_t(random());
    };
    scene.CreateObject("Backdrop").AddComponent<SpriteRenderer>(backdrop, 0);
    GameObject& ui = scene.CreateObject("Canvas");
    auto& canvas = ui.AddComponent<Canvas>();
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas.scaleFactor = 1.0f;
    const auto dimming = [&](const char* name, Vec2 at, Vec2 size, Color color) {
        GameObject& object = scene.CreateObject(name, &ui);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
        rect.pivot = {0.0f, 1.0f};
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        object.AddComponent<UIImage>().color = color;
    };
    dimming("Whole", {0.0f, 0.0f}, {float(kSide), float(kSide)}, {0.0f, 0.0f, 0.0f, 0.5f});
    dimming("Past the screen", {-20.0f, -50.0f}, {70.0f, 90.0f}, {1.0f, 0.5f, 0.25f, 0.3f});
    dimming("Off whole pixels", {10.5f, -10.25f}, {40.25f, 30.5f}, {0.2f, 0.9f, 0.4f, 0.6f});

    const Viewport viewport = Viewport::Fit(kSide, kSide, kSide, kSide);
    bool layerHeldThem = false;
    for (int frame = 0; frame < 8; ++frame) {
        // Drawn whole from the layer each time (else a still frame draws nothing).
        layeredRenderer.ForgetLastFrame();
        layeredRenderer.Render(scene, viewport);
        directRenderer.Render(scene, viewport);
        layerHeldThem = layerHeldThem || (layeredRenderer.LastFrame().staticLayerRedrawn &&
                                          layeredRenderer.LastFrame().fromStaticLayer == 4);
        ASSERT_EQ(layered->ReadPixels().pixels, direct->ReadPixels().pixels) << "frame " << frame;
    }
    EXPECT_TRUE(layerHeldThem);
}

}  // namespace
}  // namespace wordfill
