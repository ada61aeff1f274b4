// The game: in a window, or offscreen for a screenshot (see UsageText for the flags).

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/DataFolderCheck.h"
#include "app/FrameIntervals.h"
#include "app/GameDriver.h"
#include "app/InputScript.h"
#include "app/SimulationBot.h"
#include "app/StopRequest.h"
#include "app/TemporaryDataFolder.h"
#include "app/Timedemo.h"
#include "engine/FixedStepClock.h"
#include "engine/Scene.h"
#include "engine/audio/BackgroundSynthesis.h"
#include "engine/audio/LateAudioOutput.h"
#include "engine/raster/PreparedPictures.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FramePictures.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/PictureFileCache.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlShell.h"
#include "engine/sdl/SdlSystem.h"
#include "platform/AppShell.h"
#include "platform/Clock.h"
#include "platform/DataFolderLock.h"
#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "progress/Edition.h"
#include "scene/GameScene.h"
#include "services/FileRemoteSettings.h"
#include "services/JsonLinesAnalytics.h"

namespace wordfill {
namespace {

constexpr const char* kOrganisation = "Wordfill";

std::string DataFolder(const AppOptions& options) {
    if (options.dataDir) return *options.dataDir;
    // Each edition has a folder of its own: a level saved with one edition's words is never
    // restored by another.
    const std::string application(ThisEdition().desktopFolder);
    if (char* path = SDL_GetPrefPath(kOrganisation, application.c_str())) {
        std::string folder = path;
        SDL_free(path);
        return folder;
    }
    Log(std::string("no data folder from SDL (") + SDL_GetError() + "); using ./wordfill-data");
    return "wordfill-data";
}

DeviceInfo EmulatedDevice(const DeviceSpec& spec) {
    DeviceInfo info;
    info.widthPixels = spec.widthPixels;
    info.heightPixels = spec.heightPixels;
    info.dpi = spec.dpi;
    info.platform = spec.platform;
    info.systemLanguage = PreferredSystemLanguage();
    return info;
}

void SeedRandomSources(const AppOptions& options) {
    if (options.seed) {
        GlobalRandom::Seed(*options.seed);
        RandomGenerator::SetSeedForNewGenerators(*options.seed);
    } else {
        GlobalRandom::Seed(uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    }
}

// The game binary's own scene driven by the autoplay bot: each of the bot's frames is one frame of
// the window or of the offscreen run, and the run ends the bot's play by returning false.
class BinaryDriver final : public GameDriver {
  public:
    BinaryDriver(Scene& scene, gamecontroller& controller, std::function<bool()> frame)
        : frame_(std::move(frame)) {
        Drive(scene, controller);
    }

  private:
    void StepFrame() override {
        if (!frame_()) Stop();
    }

    std::function<bool()> frame_;
};

// Lets the simulation bot play from where the game is, level after level, until the run stops
// it; its events become log lines. False when the run stopped during the play (the window was
// closed), true when the bot ended by itself and the game goes on without it.
bool Autoplay(Scene& scene, gamecontroller& controller, const std::function<bool()>& frame) {
    BinaryDriver driver(scene, controller, frame);
    SimulationOptions options;
    options.levels = INT32_MAX;
    SimulationBot bot(driver, options, [](const std::string& event) { Log("autoplay: " + event); });
    const bool finished = bot.Run();
    if (driver.Stopped()) return false;
    if (!finished) Log("autoplay: the bot stopped: " + bot.StuckReport());
    return true;
}

// Tells the player once that progress will not outlive this run; the game plays on from memory.
void WarnWhenProgressCannotBeSaved(const std::string& folder, const FilePreferenceStore& store, AppShell& shell) {
    // The folder probe catches a folder that cannot be written; the store also knows when its file
    // could not be read now and is kept untouched for the run.
    auto problem = DataFolderProblem(folder);
    if (!problem && !store.canSave()) problem = store.saveProblem();
    if (!problem) return;
    Log("data folder: progress cannot be saved (" + *problem + "); playing on from memory");
    const EditionTexts& texts = ThisEdition().texts;
    shell.ShowMessage(std::string(texts.saveProblemTitle), FillIn(texts.desktopSaveProblem, *problem));
}

// The start screen's pictures as drawn by an earlier start of this build, kept beside the save:
// nothing for a run on a temporary folder (it leaves no trace) or when the build cannot be told.
std::unique_ptr<PictureFileCache> StartPictureCache(const std::string& folder, bool onTemporaryFolder) {
    if (onTemporaryFolder) return nullptr;
    std::string build = PictureFileCache::ExecutableIdentity();
    if (build.empty()) {
        Log("picture cache: this program's file cannot be told apart from other builds; nothing kept");
        return nullptr;
    }
    return std::make_unique<PictureFileCache>(std::filesystem::path(folder) / "picture-cache", std::move(build));
}

// Draws (or reads from the cache) the pictures of the start's first frame, on worker threads; the
// cache then keeps this start's pictures only.
void PrepareStartPictures(const std::vector<PreparedPictures::Request>& requests, PictureFileCache* cache) {
    PreparedPictures::Instance().Prepare(requests, 0, cache);
    if (cache) cache->RemoveUnused();
}

// Starts drawing (or reading) the start's pictures on a thread of its own and returns once they
// are claimed, so that a frame asking for one meanwhile waits for it instead of drawing it too.
std::future<void> StartPreparingPictures(std::vector<PreparedPictures::Request> requests, PictureFileCache* cache) {
    const PreparedPictures& prepared = PreparedPictures::Instance();
    // Any one picture tells: they are claimed all at once. One prepared already is no sign.
    const auto claimed = std::find_if(requests.begin(), requests.end(), [&](const PreparedPictures::Request& r) {
        return r.picture && !r.picture->key.empty() && r.picture->draw && r.width > 0 && r.height > 0 &&
               !prepared.Contains(r.picture->key, r.width, r.height);
    });
    const bool waitForClaim = claimed != requests.end();
    const std::string signKey = waitForClaim ? claimed->picture->key : std::string();
    const int signWidth = waitForClaim ? claimed->width : 0, signHeight = waitForClaim ? claimed->height : 0;
    std::future<void> pictures = std::async(std::launch::async, [requests = std::move(requests), cache] {
        PrepareStartPictures(requests, cache);
    });
    while (waitForClaim && !prepared.Contains(signKey, signWidth, signHeight) &&
           pictures.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        std::this_thread::yield();
    }
    return pictures;
}

// How long each step of the start took, for --exit-after-first-frame: milliseconds since main began.
class StartTimes {
  public:
    void Mark(const char* step) {
        const auto now = std::chrono::steady_clock::now();
        steps_.push_back({step, std::chrono::duration<double, std::milli>(now - last_).count()});
        last_ = now;
    }
    std::string Line() const {
        std::string line = "first frame after " + Milliseconds(Total()) + " ms in main (";
        for (size_t i = 0; i < steps_.size(); ++i) {
            line += (i ? ", " : "") + steps_[i].first + " " + Milliseconds(steps_[i].second);
        }
        return line + ")";
    }

  private:
    static std::string Milliseconds(double ms) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", ms);
        return text;
    }
    double Total() const {
        double total = 0;
        for (const auto& step : steps_) total += step.second;
        return total;
    }
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::vector<std::pair<std::string, double>> steps_;
};

// The start as a player's first frame shows it, offscreen, timed step by step: the frame's pictures
// are drawn (or read) side by side on worker threads while the renderer and the fonts open and
// the frame is rendered, then the run ends. No game time passes.
int RunFirstFrame(const Scene& scene, StartTimes& times, PictureFileCache* cache,
                  const std::optional<std::string>& savedAs) {
    const int width = scene.ScreenWidth(), height = scene.ScreenHeight();
    // The offscreen surface has the screen's size, so the screen maps onto it one to one.
    const Viewport viewport = Viewport::Fit(width, height, width, height);
    std::future<void> pictures = StartPreparingPictures(PicturesOfFrame(scene, viewport), cache);
    times.Mark("pictures started");
    const auto target = OffscreenTarget::Create(width, height);
    if (!target) return 1;
    FontLibrary fonts;
    SceneRenderer renderer(target->Renderer(), fonts);
    times.Mark("renderer");
    // As in a window: the frame's texts are set on the renderer's workers while it takes each
    // picture as soon as it is read (or drawn), waiting only for those not ready yet.
    renderer.Render(scene, viewport);
    // The software renderer batches its drawing; the frame is only done once flushed.
    SDL_RenderFlush(target->Renderer());
    times.Mark("first render");
    pictures.get();
    Log(times.Line());
    // Written after the line: the figures are the start's, not the PNG encoder's.
    if (savedAs && !target->SavePng(*savedAs)) return 1;
    return 0;
}

// Steps the game at 1/60 s up to the asked time (the bot playing, when asked), renders one frame
// into a surface and writes it. The local clock follows game time, so a screenshot shows the same
// moment on every run.
int RunScreenshot(const AppOptions& options, Scene& scene, gamecontroller& controller, InputScriptPlayer& script,
                  ManualClock& clock, FileRemoteSettings& remoteSettings) {
    const auto target = OffscreenTarget::Create(scene.ScreenWidth(), scene.ScreenHeight());
    if (!target) return 1;
    FontLibrary fonts;
    SceneRenderer renderer(target->Renderer(), fonts);
    // One frame and the run ends: nothing to draw ahead of later frames.
    renderer.SetDrawingAhead(false);
    const Viewport viewport =
        Viewport::Fit(scene.ScreenWidth(), scene.ScreenHeight(), target->Width(), target->Height());
    const float step = FixedStepClock::kDefaultStepSeconds;
    const int64_t steps = std::llround(*options.screenshotAtSeconds / double(step));
    int64_t stepped = 0;
    const auto frame = [&] {
        if (stepped >= steps || StopRequested()) return false;
        remoteSettings.Poll();
        script.QueueDue(scene, step);
        scene.Step(step);
        clock.seconds = scene.time;
        ++stepped;
        return true;
    };
    if (options.autoplay) Autoplay(scene, controller, frame);
    while (frame()) {
    }
    const auto stoppedBySignal = [&] {
        if (!StopRequested()) return false;
        Log("screenshot: stopped by a signal at " + std::to_string(scene.time) + " s; no picture written");
        return true;
    };
    if (stoppedBySignal()) return 1;
    PreparedPictures::Instance().Prepare(PicturesOfFrame(scene, viewport));
    renderer.Render(scene, viewport);
    // Drawing a large picture takes seconds: a signal meanwhile still means no picture.
    if (stoppedBySignal()) return 1;
    if (!target->SavePng(*options.screenshotPath)) return 1;
    Log("screenshot " + *options.screenshotPath + " at " + std::to_string(scene.time) + " s");
    return 0;
}

// The bot plays for the asked game time offscreen, every frame stepped, rendered and flushed, and
// each frame's work on this thread is timed; the figures close the run (see FinishTimedemo).
int RunTimedemoOffscreen(const AppOptions& options, Scene& scene, gamecontroller& controller, ManualClock& clock,
                         FileRemoteSettings& remoteSettings) {
    const int width = scene.ScreenWidth(), height = scene.ScreenHeight();
    const auto target = OffscreenTarget::Create(width, height);
    if (!target) return 1;
    FontLibrary fonts;
    SceneRenderer renderer(target->Renderer(), fonts);
    const Viewport viewport = Viewport::Fit(width, height, width, height);
    // As at a real start, the first frame's pictures are drawn side by side ahead of it.
    PreparedPictures::Instance().Prepare(PicturesOfFrame(scene, viewport));
    TimedemoRecorder recorder(renderer);
    const float step = FixedStepClock::kDefaultStepSeconds;
    const int64_t steps = std::max<int64_t>(1, std::llround(*options.timedemoSeconds / double(step)));
    int64_t stepped = 0;
    const auto frame = [&] {
        if (stepped >= steps || StopRequested()) return false;
        recorder.BeginFrame();
        remoteSettings.Poll();
        scene.Step(step);
        clock.seconds = scene.time;
        renderer.Render(scene, viewport);
        SDL_RenderFlush(target->Renderer());
        recorder.EndFrame();
        ++stepped;
        return true;
    };
    Autoplay(scene, controller, frame);
    while (frame()) {
    }
    if (StopRequested()) {
        Log("timedemo: stopped by a signal at " + std::to_string(scene.time) + " s; no figures");
        return 1;
    }
    return FinishTimedemo(recorder.Figures(), MedianFullScreenCopyMs(target->Renderer(), width, height),
                          options.plotPath);
}

// The same in a real window at its frame rate; closing the window ends the demo early.
int RunTimedemoInWindow(const AppOptions& options, Scene& scene, gamecontroller& controller, GameWindow& window,
                        const std::function<void(Scene&, float)>& beforeStep) {
    TimedemoRecorder recorder(window.Drawer());
    const float step = FixedStepClock::kDefaultStepSeconds;
    const int64_t steps = std::max<int64_t>(1, std::llround(*options.timedemoSeconds / double(step)));
    int64_t stepped = 0;
    bool closed = false;
    const auto frame = [&] {
        if (closed || stepped >= steps) return false;
        if (!window.StepFrame(scene, step, beforeStep)) {
            closed = true;
            return false;
        }
        recorder.AddFrame(window.LastFrameCpuMs(), window.LastFrameIntervalMs());
        ++stepped;
        return true;
    };
    Autoplay(scene, controller, frame);
    while (frame()) {
    }
    Log(FrameIntervalsLine(SummariseFrameIntervals(recorder.Intervals())));
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(window.Renderer(), &outputWidth, &outputHeight);
    return FinishTimedemo(recorder.Figures(), MedianFullScreenCopyMs(window.Renderer(), outputWidth, outputHeight),
                          options.plotPath);
}

int Run(const AppOptions& options) {
    StartTimes times;
    // A script that cannot play is refused before anything starts.
    std::vector<ScriptedEvent> events;
    if (options.inputScriptPath) {
        std::string error;
        auto loaded = LoadInputScript(*options.inputScriptPath, error);
        if (!loaded) {
            std::fprintf(stderr, "wordfill: %s\n", error.c_str());
            return 1;
        }
        events = std::move(*loaded);
    }
    InputScriptPlayer script(std::move(events));

    const bool offscreen = options.RunsOffscreen();
    // Before the folder is made, so that a signal at any moment after it still removes it. (A window
    // leaves SIGINT and SIGTERM to SDL, which turns them into a quit.)
    if (offscreen) StopOnInterrupt();
    // Made before the store and removed after it: such a run without --data-dir leaves no trace.
    const bool onTemporaryFolder = options.KeepsOffThePlayersSave() && !options.dataDir;
    std::string temporaryFolderError;
    const auto temporaryFolder = onTemporaryFolder ? TemporaryDataFolder::Create(temporaryFolderError)
                                                   : std::optional<TemporaryDataFolder>();
    if (onTemporaryFolder) {
        if (!temporaryFolder) {
            std::fprintf(stderr, "wordfill: %s\n", temporaryFolderError.c_str());
            return 1;
        }
        Log("data folder: " + temporaryFolder->Path().string() + ", a fresh one for this run, removed at exit");
    }
    const auto sdl = SdlSystem::Start({offscreen});
    if (!sdl) return 1;
    times.Mark("sdl");
    SeedRandomSources(options);

    const std::string folder = temporaryFolder ? temporaryFolder->Path().string() : DataFolder(options);
    // One copy at a time on a data folder: a second one stops before it reads or writes anything.
    const auto folderLock = DataFolderLock::Take(folder);
    if (folderLock.inUse) {
        std::fprintf(stderr, "wordfill: %s\n", folderLock.problem.c_str());
        return 1;
    }
    FilePreferenceStore store(folder);

    Scene scene;
    // The desktop's remote settings and analytics: files, in the data folder unless asked otherwise.
    FileRemoteSettings remoteSettings(
        options.remoteSettingsPath.value_or((std::filesystem::path(folder) / "remote-settings.json").string()));
    JsonLinesAnalytics analytics(
        options.analyticsPath.value_or((std::filesystem::path(folder) / "analytics.jsonl").string()),
        [&scene] { return scene.time; });
    const auto withServices = [&](PlatformServices services) {
        services.remoteSettings = &remoteSettings;
        services.analytics = &analytics;
        return services;
    };
    if (offscreen) {
        const DeviceSpec spec =
            options.device.value_or(DeviceSpec{1080, 1920, 420.0f, PlatformKind::Android});
        FixedDeviceInfo device(EmulatedDevice(spec));
        ManualClock clock;
        LoggingAppShell shell;
        Platform::Install(withServices({&store, &device, &clock, &shell}));
        WarnWhenProgressCannotBeSaved(folder, store, shell);
        Log("sound off: offscreen run");
        scene.SetScreenSize(spec.widthPixels, spec.heightPixels);
        times.Mark("store and platform");
        const GameSceneObjects objects = BuildGameScene(scene);
        times.Mark("scene");
        const auto startPictures =
            options.exitAfterFirstFrame ? StartPictureCache(folder, onTemporaryFolder) : nullptr;
        const int result =
            options.exitAfterFirstFrame ? RunFirstFrame(scene, times, startPictures.get(), options.firstFramePath)
            : options.timedemoSeconds   ? RunTimedemoOffscreen(options, scene, *objects.controller, clock, remoteSettings)
                                        : RunScreenshot(options, scene, *objects.controller, script, clock, remoteSettings);
        store.flush();
        Platform::Install({});
        return result;
    }

    WindowSettings settings;
    if (options.device) {
        settings.screenWidth = options.device->widthPixels;
        settings.screenHeight = options.device->heightPixels;
    }
    settings.logFps = options.logFps;
    const auto window = GameWindow::Open(settings);
    if (!window) return 1;
    std::unique_ptr<DeviceInfoSource> device;
    if (options.device) {
        device = std::make_unique<FixedDeviceInfo>(EmulatedDevice(*options.device));
    } else {
        DeviceInfo defaults;
        defaults.systemLanguage = PreferredSystemLanguage();
        device = std::make_unique<SdlDeviceInfo>(window->Window(), window->Renderer(), defaults);
    }
    // The sound device opens on a thread of its own while the first frame is made; cues asked for
    // meanwhile wait for it.
    LateAudioOutput audio([]() -> std::unique_ptr<AudioOutput> {
        std::unique_ptr<AudioOutput> output = SdlAudioOutput::Open();
        // SDL keeps its error text per thread; a thread SDL did not make must let go of it itself.
        SDL_TLSCleanup();
        return output;
    });
    SdlAppShell shell(window->Window());
    Platform::Install(withServices({&store, device.get(), nullptr, &shell}));
    WarnWhenProgressCannotBeSaved(folder, store, shell);
    scene.SetAudioOutput(&audio);
    int width = 0, height = 0;
    window->ScreenSize(width, height);
    scene.SetScreenSize(width, height);
    const GameSceneObjects objects = BuildGameScene(scene);
    // The clips are synthesised on a thread of their own while the start screen shows, so that
    // neither the start nor a first play waits; they start once the sound device is open (without
    // one none is made).
    std::optional<BackgroundSynthesis> synthesis;
    bool audioSettled = false;
    const auto followAudio = [&] {
        if (audioSettled || !audio.Poll()) return;
        audioSettled = true;
        if (audio.IsOpen()) synthesis.emplace(objects.sounds);
    };
    // The start screen's pictures are drawn on worker threads while the window gets its first
    // frame ready; that frame takes them, waiting only for those not finished yet.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(window->Renderer(), &outputWidth, &outputHeight);
    const auto startPictures = StartPictureCache(folder, onTemporaryFolder);
    const std::future<void> pictures = StartPreparingPictures(
        PicturesOfFrame(scene, Viewport::Fit(width, height, outputWidth, outputHeight)), startPictures.get());
    // A resized window is laid out anew by the scene's SceneLayoutKeeper.
    const auto beforeStep = [&](Scene& s, float dt) {
        followAudio();
        remoteSettings.Poll();
        script.QueueDue(s, dt);
    };
    if (options.timedemoSeconds) {
        const int result = RunTimedemoInWindow(options, scene, *objects.controller, *window, beforeStep);
        scene.SetPaused(true);
        store.flush();
        scene.SetAudioOutput(nullptr);
        Platform::Install({});
        return result;
    }
    // The bot plays while the window stays open; should it end, the player takes over.
    const bool open = !options.autoplay || Autoplay(scene, *objects.controller, [&] {
        return window->StepFrame(scene, FixedStepClock::kDefaultStepSeconds, beforeStep);
    });
    if (open) window->Run(scene, beforeStep);
    const PreparedPictures::Counts drawnAhead = PreparedPictures::Instance().Totals();
    Log("start pictures: " + std::to_string(drawnAhead.prepared) + " drawn ahead, " +
        std::to_string(drawnAhead.taken) + " taken by the first frame, " + std::to_string(drawnAhead.released) +
        " not needed");
    scene.SetPaused(true);
    store.flush();
    scene.SetAudioOutput(nullptr);
    Platform::Install({});
    return 0;
}

}  // namespace
}  // namespace wordfill

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = wordfill::ParseCommandLine(arguments);
    if (parsed.options.showHelp) {
        std::fputs(wordfill::UsageText().c_str(), stdout);
        return 0;
    }
    if (!parsed.errors.empty()) {
        for (const auto& error : parsed.errors) std::fprintf(stderr, "wordfill: %s\n", error.c_str());
        std::fputs(wordfill::UsageText().c_str(), stderr);
        return 2;
    }
    return wordfill::Run(parsed.options);
}
