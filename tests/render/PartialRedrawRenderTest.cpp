// Redrawing only where a frame changed saves work, never pixels: the real game played by the bot
// (the start menu, levels 4 to 6 with tiles flying in, drags, locked words, level ends with their
// menu, the switch to the next background at level 5, the settings menu opened and closed) is
// drawn every frame by a renderer that keeps its frame and its static layer and by one that draws
// every frame whole, and every frame is compared pixel for pixel.
#include <gtest/gtest.h>

#include <memory>

#include "SdlTestSupport.h"
#include "app/GameSession.h"
#include "app/SimulationBot.h"
#include "engine/Engine.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "gameplay/gamecontroller.h"
#include "platform/MemoryPreferenceStore.h"

namespace wordfill {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class TwiceDrawnSession final : public GameSession {
  public:
    explicit TwiceDrawnSession(GameSessionOptions options) : GameSession(std::move(options)) {
        partial_ = OffscreenTarget::Create(kWidth, kHeight);
        whole_ = OffscreenTarget::Create(kWidth, kHeight);
        partialRenderer_ = std::make_unique<SceneRenderer>(partial_->Renderer(), fonts_);
        wholeRenderer_ = std::make_unique<SceneRenderer>(whole_->Renderer(), fonts_);
        wholeRenderer_->SetPartialRedrawEnabled(false);
        wholeRenderer_->SetStaticLayerEnabled(false);
        // Settled on a worker, a picture would land in the two renderers in different frames.
        for (SceneRenderer* renderer : {partialRenderer_.get(), wholeRenderer_.get()}) {
            renderer->Textures().SettleInBackground(false);
            renderer->SetDrawingAhead(false);
        }
    }

    int frames = 0;
    int framesDrawnInPart = 0;  // some boxes redrawn
    int framesUntouched = 0;    // nothing redrawn
    int framesDrawnWhole = 0;
    int framesFromLayer = 0;
    int maxBoxes = 0;
    int firstDifferentFrame = -1;
    int64_t pixelsRedrawn = 0;

  protected:
    void StepFrame() override {
        GameSession::StepFrame();
        const Viewport viewport = Viewport::Fit(kWidth, kHeight, kWidth, kHeight);
        partialRenderer_->Render(scene(), viewport);
        wholeRenderer_->Render(scene(), viewport);
        ++frames;
        const RenderStats& stats = partialRenderer_->LastFrame();
        pixelsRedrawn += stats.pixelsRedrawn;
        if (stats.wholeFrame) {
            ++framesDrawnWhole;
        } else if (stats.pixelsRedrawn == 0) {
            ++framesUntouched;
            // Nothing drawn, but into the static layer when it grew.
            if (!stats.staticLayerRedrawn) {
                EXPECT_EQ(stats.itemsDrawn, 0);
            }
        } else {
            ++framesDrawnInPart;
            maxBoxes = std::max(maxBoxes, stats.boxesRedrawn);
        }
        if (stats.fromStaticLayer > 0) ++framesFromLayer;
        EXPECT_EQ(wholeRenderer_->LastFrame().pixelsRedrawn, int64_t(kWidth) * kHeight);
        if (firstDifferentFrame < 0 && partial_->ReadPixels().pixels != whole_->ReadPixels().pixels) {
            firstDifferentFrame = frames;
        }
    }

  private:
    bool sdlStarted_ = (testing::HeadlessSdl(), true);  // before the fonts are opened
    FontLibrary fonts_;
    std::unique_ptr<OffscreenTarget> partial_;
    std::unique_ptr<OffscreenTarget> whole_;
    std::unique_ptr<SceneRenderer> partialRenderer_;
    std::unique_ptr<SceneRenderer> wholeRenderer_;
};

TEST(PartialRedrawRenderTest, EveryFrameDrawnInPartIsPixelForPixelTheWholeOne) {
    // Level 5 brings the next background.
    MemoryPreferenceStore store({{"completedlevel", 3}, {"backgroundcounter", 0}});
    GameSessionOptions options;
    options.seed = 5;
    options.sharedStore = &store;
    options.device.widthPixels = kWidth;
    options.device.heightPixels = kHeight;
    options.device.dpi = 160.0f;
    TwiceDrawnSession session(options);
    SimulationOptions play;
    play.levels = 3;
    SimulationBot bot(session, play, [](const std::string&) {});
    ASSERT_TRUE(bot.Run()) << bot.StuckReport();
    EXPECT_EQ(store.readInt("completedlevel"), 6);
    // The settings menu slides in over the level and goes again.
    session.controller().OpenSettings();
    session.StepSeconds(1.5);
    session.controller().CloseSettings();
    session.StepSeconds(1.5);

    EXPECT_EQ(session.firstDifferentFrame, -1);
    // Most frames were drawn in part or not at all, with the layer and several boxes at once.
    EXPECT_GT(session.framesDrawnInPart, session.frames / 3);
    EXPECT_GT(session.framesUntouched, 10);
    EXPECT_GT(session.framesDrawnWhole, 2);
    EXPECT_GT(session.framesFromLayer, 20);
    EXPECT_GT(session.maxBoxes, 2);
    EXPECT_LT(session.pixelsRedrawn, int64_t(session.frames) * kWidth * kHeight / 2);
}

PicturePtr SolidPicture(const std::string& key, float size, uint32_t argb) {
    auto picture = std::make_shared<Picture>();
    picture->key = key;
    picture->width = picture->height = size;
    picture->draw = [argb](PixelImage& image) { std::fill(image.pixels.begin(), image.pixels.end(), argb); };
    return picture;
}

// A 200 × 400 screen, 40 pixels a world unit, the world origin in the middle.
class KeptFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();
        target = OffscreenTarget::Create(200, 400);
        ASSERT_TRUE(target);
        fonts = std::make_unique<FontLibrary>();
        renderer = std::make_unique<SceneRenderer>(target->Renderer(), *fonts);
        scene.SetScreenSize(200, 400);
        auto& camera = scene.CreateObject("Camera").AddComponent<OrthographicCamera>();
        camera.orthographicSize = 5.0f;
        camera.backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    }

    void Draw() { renderer->Render(scene, Viewport::Fit(200, 400, 200, 400)); }

    // Every pixel of the output set to one value nothing draws.
    void Poison() {
        SDL_Surface* surface = OffscreenTarget::SurfaceOf(target->Renderer());
        SDL_FillRect(surface, nullptr, kPoison);
    }

    SpriteRenderer& Sprite(const char* name, Vec2 at, float size, uint32_t argb, int order) {
        GameObject& object = scene.CreateObject(name);
        object.localPosition = Vec3(at, 0.0f);
        return object.AddComponent<SpriteRenderer>(SolidPicture(name, size, argb), order);
    }

    static constexpr uint32_t kPoison = 0xFF123456u;
    Scene scene;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SceneRenderer> renderer;
};

TEST_F(KeptFrameTest, AFrameWhereNothingChangedTouchesNoPixelAndAMoveOnlyItsBoxes) {
    Sprite("Red", {1.0f, 1.0f}, 1.0f, 0xFFFF0000, 0);
    SpriteRenderer& green = Sprite("Green", {-1.0f, -1.0f}, 1.0f, 0x8000FF00, 1);
    SpriteRenderer& white = Sprite("White", {0.0f, 3.0f}, 0.5f, 0xFFFFFFFF, 2);
    for (int i = 0; i < 5; ++i) Draw();  // the static layer settles
    Poison();
    Draw();
    EXPECT_EQ(renderer->LastFrame().pixelsRedrawn, 0);
    EXPECT_EQ(renderer->LastFrame().itemsDrawn, 0);
    EXPECT_FALSE(renderer->LastFrame().wholeFrame);
    const PixelImage untouched = target->ReadPixels();
    EXPECT_TRUE(std::all_of(untouched.pixels.begin(), untouched.pixels.end(),
                            [](uint32_t pixel) { return pixel == kPoison; }));

    // The half see-through green moves a pixel and turns: only around its old and new place, and
    // only there, is anything drawn again; the white one far away stays poisoned.
    green.gameObject().localPosition = Vec3(-1.0f + 1.0f / 40.0f, -1.0f, 0.0f);
    green.flipX = true;
    Draw();
    const RenderStats stats = renderer->LastFrame();
    EXPECT_FALSE(stats.wholeFrame);
    EXPECT_EQ(stats.boxesRedrawn, 1);
    EXPECT_LE(stats.pixelsRedrawn, 44 * 43);
    const PixelImage moved = target->ReadPixels();
    // World (-1, -1) is screen (60, 240): the green over the blue background there.
    EXPECT_NE(moved.At(62, 240), kPoison);
    EXPECT_NE(moved.At(60 + 20, 240), kPoison);
    EXPECT_EQ(moved.At(140, 160), kPoison);  // the red one
    EXPECT_EQ(moved.At(100, 80), kPoison);   // the white one
    (void)white;

    // Drawn whole from nothing, the very same pixels where it was redrawn.
    auto fresh = OffscreenTarget::Create(200, 400);
    SceneRenderer freshRenderer(fresh->Renderer(), *fonts);
    freshRenderer.Render(scene, Viewport::Fit(200, 400, 200, 400));
    const PixelImage whole = fresh->ReadPixels();
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (moved.At(x, y) != kPoison) {
                ASSERT_EQ(moved.At(x, y), whole.At(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(KeptFrameTest, AnythingElseDecidingTheFrameDrawsItWhole) {
    Sprite("Red", {1.0f, 1.0f}, 1.0f, 0xFFFF0000, 0);
    for (int i = 0; i < 5; ++i) Draw();
    // A new background colour.
    scene.MainCamera()->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
    Draw();
    EXPECT_TRUE(renderer->LastFrame().wholeFrame);
    EXPECT_EQ(target->ReadPixels().At(10, 10), 0xFF00FF00u);
    // Something else drew into the output and says so.
    Draw();
    EXPECT_FALSE(renderer->LastFrame().wholeFrame);
    Poison();
    renderer->ForgetLastFrame();
    Draw();
    EXPECT_TRUE(renderer->LastFrame().wholeFrame);
    EXPECT_EQ(target->ReadPixels().At(10, 10), 0xFF00FF00u);
    // Partial redraw turned off: every frame whole.
    renderer->SetPartialRedrawEnabled(false);
    Draw();
    EXPECT_TRUE(renderer->LastFrame().wholeFrame);
}

}  // namespace
}  // namespace wordfill
