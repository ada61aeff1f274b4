/*
 * Sets up a complete game without a window and takes it down again. The constructor keeps a fixed
 * order: seeds, clock, services and the reset of the singletons come first, and the scene is built
 * and woken when they are in place. Each StepFrame then polls the settings file if there is one,
 * steps the scene by a fixed time, moves the clock along and delivers a trip to the background
 * that was asked for. The platform services and the singletons are shared by the whole process, so
 * one session must end before the next begins.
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
// A chosen file wins over the data folder. With neither there is no path, and the constructor
// leaves that service out.
std::optional<std::filesystem::path> ServiceFile(const std::optional<std::filesystem::path>& chosen,
                                                 const std::filesystem::path& dataDir, const char* name) {
    if (chosen) return chosen;
    if (dataDir.empty()) return std::nullopt;
    return dataDir / name;
}

std::unique_ptr<PreferenceStore> OwnStoreFor(const GameSessionOptions& options) {
    if (options.sharedStore) return nullptr;
    if (options.dataDir.empty()) return std::make_unique<MemoryPreferenceStore>();
    return std::make_unique<FilePreferenceStore>(options.dataDir);
}
}  // namespace

// The store members depend on their order of declaration: the owned store, then the pointer to it
// or to the caller's store, then the observer around that.
GameSession::GameSession(GameSessionOptions options)
    : ownStore_(OwnStoreFor(options)),
      store_(options.sharedStore ? options.sharedStore : ownStore_.get()),
      observedStore_(*store_),
      device_(options.device),
      frameDelay_(options.frameDelay) {
    if (options.seed) {
        GlobalRandom::Seed(*options.seed);
        RandomGenerator::SetSeedForNewGenerators(*options.seed);
        Level::RestartGenerator();
    }
    SyncClock();
    PlatformServices services{&observedStore_, &device_, &clock_, &shell_};
    if (const auto file = ServiceFile(options.remoteSettingsFile, options.dataDir, "remote-settings.json")) {
        remoteSettings_ = std::make_unique<FileRemoteSettings>(*file);
        services.remoteSettings = remoteSettings_.get();
    }
    if (const auto file = ServiceFile(options.analyticsFile, options.dataDir, "analytics.jsonl")) {
        analytics_ = std::make_unique<JsonLinesAnalytics>(*file, [this] { return scene_.time; });
        services.analytics = analytics_.get();
    }
    // These come after the file services so that the caller's pointers win. A replaced
    // FileRemoteSettings still exists and is still polled.
    if (options.adService) services.ads = options.adService;
    if (options.ratingPrompt) services.ratingPrompt = options.ratingPrompt;
    if (options.remoteSettingsService) services.remoteSettings = options.remoteSettingsService;
    if (options.analyticsService) services.analytics = options.analyticsService;
    services.haptics = options.haptics;
    services.screenReader = options.screenReader;
    Platform::Install(services);
    // The game's singletons belong to one run of the app.
    SettingsHelper::ResetInstance();
    LevelHelper::ResetInstance();
    LocalizationHelper::ResetInstance();
    ObjectPool::Instance = nullptr;

    scene_.SetAudioOutput(&audio_);
    scene_.SetScreenSize(device_.info.widthPixels, device_.info.heightPixels);
    const GameSceneObjects objects = BuildGameScene(scene_);
    Drive(scene_, *objects.controller);
    scene_.Awake();
}

// The installed services point into this session, so they are withdrawn before its members go. The
// scene is destroyed after this body but ahead of the audio, clock and stores, being declared
// after them.
GameSession::~GameSession() {
    scene_.SetAudioOutput(nullptr);
    ObjectPool::Instance = nullptr;
    LocalizationHelper::ResetInstance();
    LevelHelper::ResetInstance();
    SettingsHelper::ResetInstance();
    Platform::Install({});
    RandomGenerator::SetSeedForNewGenerators(std::nullopt);
}

// Set from the total rather than advanced by steps, so it cannot drift from game time: after 90 s
// of play it reads 1700000090.
void GameSession::SyncClock() { clock_.seconds = clockStart_ + scene_.time; }

void GameSession::StepFrame() {
    if (remoteSettings_) remoteSettings_->Poll();
    scene_.Step(kFrameSeconds);
    SyncClock();
    if (shell_.sentToBackground) {
        // Cleared first, so that a request made during the pause or the return would be kept for
        // the next frame.
        shell_.sentToBackground = false;
        Pause(true);
        Pause(false);
    }
    if (frameDelay_.count() > 0) std::this_thread::sleep_for(frameDelay_);
}

}  // namespace wordfill
