#include "app/GameSession.h"

#include "engine/OrthographicCamera.h"
#include "engine/RectTransform.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelHelper.h"
#include "platform/FilePreferenceStore.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "progress/SettingsHelper.h"
#include "scene/GameScene.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {

GameSession::GameSession(GameSessionOptions options) : device_(options.device) {
    if (options.sharedStore) {
        store_ = options.sharedStore;
    } else {
        if (options.dataDir.empty()) {
            ownStore_ = std::make_unique<MemoryPreferenceStore>();
        } else {
            ownStore_ = std::make_unique<FilePreferenceStore>(options.dataDir);
        }
        store_ = ownStore_.get();
    }
    if (options.seed) {
        GlobalRandom::Seed(*options.seed);
        RandomGenerator::SetSeedForNewGenerators(*options.seed);
    }
    SyncClock();
    Platform::Install({store_, &device_, &clock_, &shell_});
    // The game's singletons belong to one run of the app.
    SettingsHelper::ResetInstance();
    LevelHelper::ResetInstance();
    LocalizationHelper::ResetInstance();
    ObjectPool::Instance = nullptr;

    scene_.SetAudioOutput(&audio_);
    scene_.SetScreenSize(device_.info.widthPixels, device_.info.heightPixels);
    const GameSceneObjects objects = BuildGameScene(scene_);
    FrameGameScene(objects);
    controller_ = objects.controller;
    scene_.Awake();
}

GameSession::~GameSession() {
    scene_.SetAudioOutput(nullptr);
    ObjectPool::Instance = nullptr;
    LocalizationHelper::ResetInstance();
    LevelHelper::ResetInstance();
    SettingsHelper::ResetInstance();
    Platform::Install({});
    RandomGenerator::SetSeedForNewGenerators(std::nullopt);
}

void GameSession::SyncClock() { clock_.seconds = clockStart_ + scene_.time; }

void GameSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        scene_.Step(kFrameSeconds);
        SyncClock();
    }
}

void GameSession::StepSeconds(double seconds) {
    const double end = scene_.time + seconds - 1e-6;
    while (scene_.time < end) Step();
}

Vec2 GameSession::ScreenPointOfWorld(Vec3 world) const {
    const OrthographicCamera* camera = scene_.MainCamera();
    return camera ? camera->WorldToScreenPoint(world) : Vec2{};
}

Vec2 GameSession::ScreenPointOfUI(const GameObject& element) const {
    if (const auto* rect = element.GetComponent<RectTransform>()) return rect->ScreenRect().Center();
    return ScreenPointOfWorld(element.WorldPosition());
}

void GameSession::PointerDown(Vec2 screen) { scene_.QueueInput(InputEvent::Down(screen.x, screen.y)); }
void GameSession::PointerMove(Vec2 screen) { scene_.QueueInput(InputEvent::Move(screen.x, screen.y)); }
void GameSession::PointerUp(Vec2 screen) { scene_.QueueInput(InputEvent::Up(screen.x, screen.y)); }
void GameSession::BackKey() { scene_.QueueInput(InputEvent::BackKey()); }

void GameSession::TapUI(const GameObject& element) {
    const Vec2 at = ScreenPointOfUI(element);
    PointerDown(at);
    Step();
    PointerUp(at);
    Step();
}

void GameSession::Drag(Vec2 from, Vec2 to, int moveFrames) {
    PointerDown(from);
    Step();
    for (int i = 1; i <= moveFrames; ++i) {
        PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)));
        Step();
    }
    PointerUp(to);
    Step();
}

void GameSession::DragTileTo(const GameObject& tile, Vec3 worldTarget, int moveFrames) {
    const Vec3 lift = gamecontroller::playableTileOffset;
    const Vec2 from = ScreenPointOfWorld(tile.WorldPosition());
    const Vec2 to = ScreenPointOfWorld({worldTarget.x - lift.x, worldTarget.y - lift.y, 0.0f});
    Drag(from, to, moveFrames);
}

}  // namespace wordfill
