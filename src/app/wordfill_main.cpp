// The game: in a window, or offscreen for a screenshot (see UsageText for the flags).

#include <SDL.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DataFolderCheck.h"
#include "app/GameDriver.h"
#include "app/InputScript.h"
#include "app/SimulationBot.h"
#include "engine/FixedStepClock.h"
#include "engine/Scene.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlShell.h"
#include "engine/sdl/SdlSystem.h"
#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/AppShell.h"
#include "platform/Clock.h"
#include "scene/GameScene.h"

namespace wordfill {
namespace {

constexpr const char* kOrganisation = "Wordfill";
constexpr const char* kApplication = "Wordfill";

std::string DataFolder(const AppOptions& options) {
    if (options.dataDir) return *options.dataDir;
    if (char* path = SDL_GetPrefPath(kOrganisation, kApplication)) {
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
    shell.ShowMessage("Прогресс не сохранится",
                      "Папка для сохранений недоступна:\n" + *problem +
                          "\n\nИграть можно, но после выхода из игры прогресс будет потерян.");
}

// Steps the game at 1/60 s up to the asked time (the bot playing, when asked), renders one frame
// into a surface and writes it. The local clock follows game time, so a screenshot shows the same
// moment on every run.
int RunScreenshot(const AppOptions& options, Scene& scene, gamecontroller& controller, InputScriptPlayer& script,
                  ManualClock& clock) {
    const auto target = OffscreenTarget::Create(scene.ScreenWidth(), scene.ScreenHeight());
    if (!target) return 1;
    FontLibrary fonts;
    SceneRenderer renderer(target->Renderer(), fonts);
    const float step = FixedStepClock::kDefaultStepSeconds;
    const int64_t steps = std::llround(*options.screenshotAtSeconds / double(step));
    int64_t stepped = 0;
    const auto frame = [&] {
        if (stepped >= steps) return false;
        script.QueueDue(scene, step);
        scene.Step(step);
        clock.seconds = scene.time;
        ++stepped;
        return true;
    };
    if (options.autoplay) Autoplay(scene, controller, frame);
    while (frame()) {
    }
    renderer.Render(
        scene, Viewport::Fit(scene.ScreenWidth(), scene.ScreenHeight(), target->Width(), target->Height()));
    if (!target->SavePng(*options.screenshotPath)) return 1;
    Log("screenshot " + *options.screenshotPath + " at " + std::to_string(scene.time) + " s");
    return 0;
}

int Run(const AppOptions& options) {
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

    const bool offscreen = options.screenshotPath.has_value();
    const auto sdl = SdlSystem::Start({offscreen});
    if (!sdl) return 1;
    SeedRandomSources(options);

    const std::string folder = DataFolder(options);
    FilePreferenceStore store(folder);

    Scene scene;
    if (offscreen) {
        const DeviceSpec spec =
            options.device.value_or(DeviceSpec{1080, 1920, 420.0f, PlatformKind::Android});
        FixedDeviceInfo device(EmulatedDevice(spec));
        ManualClock clock;
        LoggingAppShell shell;
        Platform::Install({&store, &device, &clock, &shell});
        WarnWhenProgressCannotBeSaved(folder, store, shell);
        Log("sound off: offscreen run");
        scene.SetScreenSize(spec.widthPixels, spec.heightPixels);
        const GameSceneObjects objects = BuildGameScene(scene);
        const int result = RunScreenshot(options, scene, *objects.controller, script, clock);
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
    const auto audio = SdlAudioOutput::Open();
    SdlAppShell shell(window->Window());
    Platform::Install({&store, device.get(), nullptr, &shell});
    WarnWhenProgressCannotBeSaved(folder, store, shell);
    if (audio) scene.SetAudioOutput(audio.get());
    int width = 0, height = 0;
    window->ScreenSize(width, height);
    scene.SetScreenSize(width, height);
    const GameSceneObjects objects = BuildGameScene(scene);
    // A resized window frames the board anew.
    const auto beforeStep = [&](Scene& s, float dt) {
        if (s.ScreenWidth() != width || s.ScreenHeight() != height) {
            width = s.ScreenWidth();
            height = s.ScreenHeight();
            FrameGameScene(objects);
        }
        script.QueueDue(s, dt);
    };
    // The bot plays while the window stays open; should it end, the player takes over.
    const bool open = !options.autoplay || Autoplay(scene, *objects.controller, [&] {
        return window->StepFrame(scene, FixedStepClock::kDefaultStepSeconds, beforeStep);
    });
    if (open) window->Run(scene, beforeStep);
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
