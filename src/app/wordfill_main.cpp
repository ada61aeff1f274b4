// The game: in a window, or offscreen for a screenshot (see UsageText for the flags).

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/InputScript.h"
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

// Steps the game at 1/60 s up to the asked time, renders one frame into a surface and writes it.
// The local clock follows game time, so a screenshot shows the same moment on every run.
int RunScreenshot(const AppOptions& options, Scene& scene, InputScriptPlayer& script, ManualClock& clock) {
    const auto target = OffscreenTarget::Create(scene.ScreenWidth(), scene.ScreenHeight());
    if (!target) return 1;
    FontLibrary fonts;
    SceneRenderer renderer(target->Renderer(), fonts);
    const float step = FixedStepClock::kDefaultStepSeconds;
    const int64_t steps = std::llround(*options.screenshotAtSeconds / double(step));
    for (int64_t i = 0; i < steps; ++i) {
        script.QueueDue(scene, step);
        scene.Step(step);
        clock.seconds = scene.time;
    }
    renderer.Render(
        scene, Viewport::Fit(scene.ScreenWidth(), scene.ScreenHeight(), target->Width(), target->Height()));
    if (!target->SavePng(*options.screenshotPath)) return 1;
    Log("screenshot " + *options.screenshotPath + " at " + std::to_string(scene.time) + " s");
    return 0;
}

int Run(const AppOptions& options) {
    const bool offscreen = options.screenshotPath.has_value();
    const auto sdl = SdlSystem::Start({offscreen});
    if (!sdl) return 1;
    SeedRandomSources(options);

    FilePreferenceStore store(DataFolder(options));
    std::vector<ScriptedEvent> events;
    if (options.inputScriptPath) events = LoadInputScript(*options.inputScriptPath);
    InputScriptPlayer script(std::move(events));

    Scene scene;
    if (offscreen) {
        const DeviceSpec spec =
            options.device.value_or(DeviceSpec{1080, 1920, 420.0f, PlatformKind::Android});
        FixedDeviceInfo device(EmulatedDevice(spec));
        ManualClock clock;
        LoggingAppShell shell;
        Platform::Install({&store, &device, &clock, &shell});
        Log("sound off: offscreen run");
        scene.SetScreenSize(spec.widthPixels, spec.heightPixels);
        BuildGameScene(scene);
        const int result = RunScreenshot(options, scene, script, clock);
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
    if (audio) scene.SetAudioOutput(audio.get());
    int width = 0, height = 0;
    window->ScreenSize(width, height);
    scene.SetScreenSize(width, height);
    const GameSceneObjects objects = BuildGameScene(scene);
    // A resized window frames the board anew.
    window->Run(scene, [&](Scene& s, float dt) {
        if (s.ScreenWidth() != width || s.ScreenHeight() != height) {
            width = s.ScreenWidth();
            height = s.ScreenHeight();
            FrameGameScene(objects);
        }
        script.QueueDue(s, dt);
    });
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
