/*
 * Runs the whole game headless: the constructor installs the platform services, clears the shared
 * singletons and builds the scene before waking it, and the destructor withdraws those globals
 * again. A frame steps the scene first, then sets the clock from scene time, then delivers a
 * background request as a pause and a resume. Services and singletons are process-wide, so two
 * sessions alive at once would replace each other's.
 */
#include "app/GameSession.h"

#include <thread>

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

namespace {
std::unique_ptr<PreferenceStore> OwnStoreFor(const GameSessionOptions& options) {
    if (options.sharedStore) return nullptr;
    if (options.dataDir.empty()) return std::make_unique<MemoryPreferenceStore>();
    return std::make_unique<FilePreferenceStore>(options.dataDir);
}
}  // namespace

// Members initialise in declaration order: ownStore_ stays null when the caller shares a store,
// and observedStore_ then wraps whichever store store_ points to.
GameSession::GameSession(GameSessionOptions options)
    : ownStore_(OwnStoreFor(options)),
      store_(options.sharedStore ? options.sharedStore : ownStore_.get()),
      observedStore_(*store_),
      device_(options.device),
      frameDelay_(options.frameDelay) {
    if (options.seed) {
        GlobalRandom::Seed(*options.seed);
        RandomGenerator::SetSeedForNewGenerators(*options.seed);
    }
    SyncClock();
    Platform::Install({&observedStore_, &device_, &clock_, &shell_});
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
    // Takes back the pointers to this session's members before those members are destroyed.
    Platform::Install({});
    RandomGenerator::SetSeedForNewGenerators(std::nullopt);
}

void GameSession::SyncClock() { clock_.seconds = clockStart_ + scene_.time; }

void GameSession::StepFrame() {
    scene_.Step(kFrameSeconds);
    SyncClock();
    if (shell_.sentToBackground) {
        // Cleared before the pause is delivered, so a request raised while pausing waits for the
        // next frame instead of being lost.
        shell_.sentToBackground = false;
        Pause(true);
        Pause(false);
    }
    if (frameDelay_.count() > 0) std::this_thread::sleep_for(frameDelay_);
}

}  // namespace wordfill
