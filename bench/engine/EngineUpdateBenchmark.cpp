// One frame of Scene::Step (update only, no drawing) for a scene the size of a busy level: 150
// sprites (tiles with their looks, board squares, stars), animators on the tiles, timelines
// running, 40 UI labels, a particle effect and a few timed sequences.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace wordfill {
namespace {

// Glides back and forth, like a tile's move step.
class Mover : public Cloneable<Mover, Behaviour> {
  public:
    void LateUpdate(float dt) override {
        phase += dt;
        gameObject().localPosition.x = base + 0.05f * std::sin(phase * 6.0f);
    }
    float base = 0.0f;
    float phase = 0.0f;
};

// Keeps a few timed sequences going all the time.
class Sequencer : public Cloneable<Sequencer, Behaviour> {
  public:
    void Start() override {
        for (int i = 0; i < 6; ++i) StartCoroutine(Loop(0.1f * float(i + 1)));
        InvokeRepeating(2.0f, 2.0f, [this] { ++polls; });
    }
    Coroutine Loop(float seconds) {
        while (true) {
            co_await WaitForSeconds(seconds);
            ++ticks;
        }
    }
    int ticks = 0;
    int polls = 0;
};

PicturePtr MakePicture(const std::string& key) {
    auto picture = std::make_shared<Picture>();
    picture->key = key;
    picture->width = 0.68f;
    picture->height = 0.68f;
    return picture;
}

std::shared_ptr<AnimatorController> TileController() {
    auto flicker = std::make_shared<AnimationClip>();
    flicker->AddTrack("Tile", AnimatedProperty::Alpha,
                      {Keyframe::At(0.0f, 1.0f), Keyframe::At(0.3f, 0.3f), Keyframe::At(0.6f, 1.0f)});
    auto jump = std::make_shared<AnimationClip>();
    jump->AddTrack("", AnimatedProperty::LocalScale,
                   {Keyframe::At(0.0f, Vec3(0, 0, 1), Ease::EaseOutBack), Keyframe::At(0.4f, Vec3(1, 1, 1))});
    auto controller = std::make_shared<AnimatorController>();
    controller->initialState = "Idle";
    controller->states = {
        {"Idle", nullptr, false, ""}, {"Flicker", flicker, true, ""}, {"JumpIn", jump, false, "Idle"}};
    controller->transitions = {{"", "FlickerTrigger", "Flicker"}, {"", "StartJumpInTrigger", "JumpIn"}};
    return controller;
}

struct BusyScene {
    Scene scene;
    std::vector<Animator*> jumpers;

    BusyScene() {
        scene.SetScreenSize(1080, 1920);
        scene.CreateObject("Main Camera").AddComponent<OrthographicCamera>().orthographicSize = 4.6f;
        scene.CreateObject("gamecontroller").AddComponent<Sequencer>();
        GameObject& holder = scene.CreateObject("TilesHolder");
        const auto controller = TileController();
        const PicturePtr tilePicture = MakePicture("tile");

        // 75 tiles, each an object with a collider and an animator, its look on a child: 150 sprites
        // with the squares below.
        for (int i = 0; i < 50; ++i) {
            GameObject& tile = holder.CreateChild("PlayableTile");
            tile.localPosition = {float(i % 6) * 0.7f - 1.8f, float(i / 6) * 0.9f - 3.0f, -2.0f};
            tile.AddComponent<BoxCollider2D>(Vec2{0.68f, 0.68f});
            auto& look = tile.CreateChild("Tile").AddComponent<SpriteRenderer>(tilePicture, 6);
            look.color = Color::White();
            tile.CreateChild("LetterText").AddComponent<TextComponent>("Ж", 0.45f).sortingOrder = 7;
            auto& animator = tile.AddComponent<Animator>(controller);
            if (i % 2 == 0)
                animator.SetTrigger("FlickerTrigger");
            else
                jumpers.push_back(&animator);
            tile.AddComponent<Mover>().base = tile.localPosition.x;
        }
        for (int i = 0; i < 100; ++i) {
            GameObject& square = holder.CreateChild("EmptyTileGame");
            square.localPosition = {float(i % 10) * 0.5f - 2.5f, float(i / 10) * 0.5f, 0.0f};
            square.AddComponent<SpriteRenderer>(tilePicture, 1);
        }

        // Three directors running on loop.
        for (int d = 0; d < 3; ++d) {
            auto clip = std::make_shared<AnimationClip>();
            clip->AddTrack(
                holder, AnimatedProperty::LocalPosition,
                {Keyframe::At(0.0f, Vec3(0, 0, 0)), Keyframe::At(1.0f, Vec3(0, 0.1f, 0), Ease::EaseInOut),
                 Keyframe::At(2.0f, Vec3(0, 0, 0))});
            clip->AddTrack(holder, AnimatedProperty::LocalScale,
                           {Keyframe::At(0.0f, Vec3(1, 1, 1)), Keyframe::At(2.0f, Vec3(1, 1, 1))});
            auto& director = scene.CreateObject("Director" + std::to_string(d)).AddComponent<Timeline>(clip);
            director.loop = true;
            director.Play();
        }

        // The UI: 40 labels under a canvas, with a group fading.
        GameObject& canvasObject = scene.CreateObject("UICanvas");
        auto& canvas = canvasObject.AddComponent<Canvas>();
        canvas.referenceResolution = {930, 600};
        for (int i = 0; i < 40; ++i) {
            GameObject& label = canvasObject.CreateChild("Label" + std::to_string(i));
            auto& rect = label.AddComponent<RectTransform>();
            rect.anchoredPosition = {0.0f, float(i) * 30.0f - 600.0f};
            rect.sizeDelta = {400, 28};
            label.AddComponent<UILabel>("level " + std::to_string(i), 24.0f);
        }

        auto& fireflies = scene.CreateObject("FireFliesParticles").AddComponent<ParticleSystem>();
        fireflies.looping = true;
        fireflies.ratePerSecond = 20.0f;
        fireflies.lifetimeMinSeconds = 2.0f;
        fireflies.lifetimeMaxSeconds = 3.0f;
        fireflies.Play();

        // Warm up: every behaviour started, the particle count settled.
        for (int i = 0; i < 240; ++i) scene.Step(1.0f / 60.0f);
    }
};

void BM_SceneStep(benchmark::State& state) {
    BusyScene busy;
    int frame = 0;
    for (auto _ : state) {
        // Every 30 frames a jump-in starts on some tiles, as when tiles come in.
        if (++frame % 30 == 0) {
            for (size_t i = 0; i < busy.jumpers.size(); i += 5)
                busy.jumpers[i]->SetTrigger("StartJumpInTrigger");
        }
        busy.scene.Step(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = double(busy.scene.FindComponents<SpriteRenderer>().size());
}
BENCHMARK(BM_SceneStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wordfill
