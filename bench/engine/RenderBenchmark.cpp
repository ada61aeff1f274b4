// The SDL backend at the size of a busy level on a 1080 × 1920 phone: 150 sprites (letter tiles
// with their letters' looks, board squares, stars) gliding a little every frame and 40 UI labels,
// updated and rendered offscreen with the software renderer.
//
//   BM_UpdateAndRenderFrame: one frame, Scene::Step plus SceneRenderer::Render, in ms.
//   BM_StaticLabels600Frames: 600 frames from a cold text cache; its counter text_cache_hit_rate
//       is the share of label draws served from the cache (a label whose text did not change is
//       not rendered again: 40 misses in the first frame, hits afterwards).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "HeadlessSdl.h"
#include "engine/Engine.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlSystem.h"
#include "scene/SceneArt.h"

namespace wordfill {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

class Glide : public Cloneable<Glide, Behaviour> {
  public:
    void LateUpdate(float dt) override {
        phase += dt;
        gameObject().localPosition.x = base + 0.05f * std::sin(phase * 6.0f);
    }
    float base = 0.0f;
    float phase = 0.0f;
};

void BuildBusyLevel(Scene& scene) {
    scene.SetScreenSize(kWidth, kHeight);
    auto& camera = scene.CreateObject("Camera").AddComponent<OrthographicCamera>();
    camera.orthographicSize = 8.0f;
    using art::Rgba;
    const PicturePtr looks[] = {
        art::LetterTile("bench/tile", 0.9f,
                        {Rgba::FromRgb(0xFFF8E6), Rgba::FromRgb(0xF9DFAF), Rgba::FromRgb(0xD9A35F)}),
        art::TileSlot("bench/slot", 0.9f, Rgba::FromRgb(0xFFFFFF, 0.45f)),
        art::Star("bench/star", 0.9f, Rgba::FromRgb(0xFFE36E), Rgba::FromRgb(0xFFA41B)),
    };
    // 15 columns by 10 rows over the screen.
    for (int i = 0; i < 150; ++i) {
        GameObject& sprite = scene.CreateObject("Sprite" + std::to_string(i));
        const float x = -4.0f + 0.57f * float(i % 15), y = -6.0f + 1.3f * float(i / 15);
        sprite.localPosition = {x, y, 0.0f};
        sprite.AddComponent<SpriteRenderer>(looks[i % 3], i % 3 == 1 ? 2 : 6);
        auto& glide = sprite.AddComponent<Glide>();
        glide.base = x;
        glide.phase = 0.1f * float(i);
    }
    GameObject& ui = scene.CreateObject("Canvas");
    ui.AddComponent<Canvas>().sortingOrder = 10;
    for (int i = 0; i < 40; ++i) {
        GameObject& object = scene.CreateObject("Label" + std::to_string(i), &ui);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.25f + 0.5f * float(i % 2), 1.0f - 0.024f * float(i / 2 + 1)};
        rect.sizeDelta = {480.0f, 44.0f};
        auto& label = object.AddComponent<UILabel>(
            i % 4 == 0 ? "Словесная игра " + std::to_string(i) : "Level " + std::to_string(i), 36.0f);
        label.color = {0.17f, 0.23f, 0.4f, 1.0f};
        label.bold = i % 3 == 0;
    }
}

struct Rig {
    Rig() {
        bench::HeadlessSdl();
        target = OffscreenTarget::Create(kWidth, kHeight);
        fonts = std::make_unique<FontLibrary>();
        renderer = std::make_unique<SceneRenderer>(target->Renderer(), *fonts);
        BuildBusyLevel(scene);
    }
    void Frame() {
        scene.Step(1.0f / 60.0f);
        renderer->Render(scene, Viewport::Fit(kWidth, kHeight, kWidth, kHeight));
    }
    Scene scene;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SceneRenderer> renderer;
};

void BM_UpdateAndRenderFrame(benchmark::State& state) {
    Rig rig;
    rig.Frame();  // pictures rasterised and labels rendered once, as after the first frame of a level
    const int64_t rasterisedBefore = rig.renderer->Textures().RasterisedCount();
    for (auto _ : state) rig.Frame();
    state.counters["sprites"] = rig.renderer->LastFrame().sprites;
    state.counters["labels"] = rig.renderer->LastFrame().texts;
    state.counters["rasterised_while_running"] =
        double(rig.renderer->Textures().RasterisedCount() - rasterisedBefore);
    state.counters["text_cache_hit_rate"] = rig.renderer->Texts().HitRate();
}
BENCHMARK(BM_UpdateAndRenderFrame)->Unit(benchmark::kMillisecond);

void BM_StaticLabels600Frames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Rig rig;
        state.ResumeTiming();
        for (int frame = 0; frame < 600; ++frame) rig.Frame();
        state.counters["text_cache_hit_rate"] = rig.renderer->Texts().HitRate();
        state.counters["text_renders"] = double(rig.renderer->Texts().Misses());
        state.counters["label_draws"] = double(rig.renderer->Texts().Hits() + rig.renderer->Texts().Misses());
    }
}
BENCHMARK(BM_StaticLabels600Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wordfill
