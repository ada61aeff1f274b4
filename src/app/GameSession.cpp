#include "app/GameSession.h"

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
    Drive(scene_, *objects.controller);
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

void GameSession::StepFrame() {
    scene_.Step(kFrameSeconds);
    SyncClock();
}

}  // namespace wordfill
