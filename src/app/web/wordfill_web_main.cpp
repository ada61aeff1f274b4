// The browser edition: the same game, scene and engine as the desktop one, driven by the page's
// animation frames through the web backend.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameProbe.h"
#include "engine/FixedStepClock.h"
#include "engine/Scene.h"
#include "engine/web/BrowserPage.h"
#include "engine/web/LocalStorage.h"
#include "engine/web/WebAudioOutput.h"
#include "engine/web/WebGlRenderer.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/PrefixedTextStorage.h"
#include "platform/Random.h"
#include "platform/TextStoragePreferenceStore.h"
#include "progress/Edition.h"
#include "scene/GameScene.h"
#include "services/FileRemoteSettings.h"
#include "services/StorageRingAnalytics.h"

namespace wordfill {
namespace {

// The remote settings are served next to the page; the copy fetched at start is read from here.
constexpr const char* kRemoteSettingsName = "remote-settings.json";
constexpr const char* kRemoteSettingsCopy = "/remote-settings.json";

// The fonts are packaged with the page under this folder.
constexpr const char* kRegularFont = "/fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/fonts/DejaVuSans-Bold.ttf";

// Everything the running game needs; it lives as long as the page (the main loop outlives main).
struct WebGame {
    LocalStorage localStorage;
    // The edition's own keys: the editions of one site share the browser's storage of its origin.
    PrefixedTextStorage storage{localStorage, std::string(ThisEdition().browserKeyPrefix)};
    BrowserShell shell;
    BrowserDeviceInfo device;
    std::unique_ptr<TextStoragePreferenceStore> store;
    FileRemoteSettings remoteSettings{kRemoteSettingsCopy};
    std::unique_ptr<StorageRingAnalytics> analytics;
    WebAudioOutput audio;
    Scene scene;
    GameSceneObjects objects;
    std::unique_ptr<WebGlRenderer> renderer;
    FixedStepClock clock;
    double lastFrame = 0.0;
    bool paused = false;
    std::string probe;
};

std::unique_ptr<WebGame> game;

// Tells the player once that progress will not outlive the page; the game plays on from memory.
// The technical reason is in the store's log line.
void TellSaveProblem(const std::string&) {
    const EditionTexts& texts = ThisEdition().texts;
    game->shell.ShowMessage(std::string(texts.saveProblemTitle), std::string(texts.webSaveProblem));
}

// The page was hidden or shown again: the game pauses (and saves) while nobody sees it, and the
// time away is not game time.
void PageVisibility(bool hidden) {
    WebGame& g = *game;
    if (hidden == g.paused) return;
    g.paused = hidden;
    g.scene.SetPaused(hidden);
    if (hidden) g.store->flush();
    g.lastFrame = emscripten_get_now();
}

// The page's remote settings are fetched once, at start, into the in-memory file system, where the
// desktop's reader checks and takes them as it takes its file; without the file (or the server)
// the defaults stay.
void FetchRemoteSettings() {
    const auto content = BrowserPage::FetchSiteFile(kRemoteSettingsName);
    if (!content) {
        Log(std::string("remote settings: the site has no ") + kRemoteSettingsName + "; the defaults stay");
        return;
    }
    std::ofstream(kRemoteSettingsCopy, std::ios::binary | std::ios::trunc) << *content;
}

void Frame() {
    WebGame& g = *game;
    const double now = emscripten_get_now();
    const double realSeconds = (now - g.lastFrame) / 1000.0;
    g.lastFrame = now;
    if (g.paused) return;

    int width = 0, height = 0;
    BrowserPage::CanvasSize(width, height);
    if (width > 0 && height > 0 && (width != g.scene.ScreenWidth() || height != g.scene.ScreenHeight())) {
        // A turned phone or a resized window: the scene's SceneLayoutKeeper lays it out anew.
        g.scene.SetScreenSize(width, height);
    }
    g.remoteSettings.Poll();
    const int steps = g.clock.Advance(realSeconds);
    for (int i = 0; i < steps; ++i) {
        // A press gets a step of its own: the engine reads a frame's press at the frame's last
        // pointer position, and the first moves of a quick drag would otherwise carry the press
        // off the tile it began on.
        while (const auto event = BrowserPage::TakeInput()) {
            g.scene.QueueInput(*event);
            if (event->type == InputEvent::Type::PointerDown) break;
        }
        g.scene.Step(g.clock.StepSeconds());
    }
    g.renderer->Render(g.scene, width, height);
    BrowserPage::ReportFrame(emscripten_get_now() - now);
}

int Start() {
    GlobalRandom::Seed(uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    BrowserPage::Install();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.preserveDrawingBuffer = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    game = std::make_unique<WebGame>();
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log("webgl: no WebGL 2 context; the game cannot be drawn");
        const EditionTexts& texts = ThisEdition().texts;
        game->shell.ShowMessage(std::string(texts.noWebGlTitle), std::string(texts.noWebGlMessage));
        return 1;
    }
    WebGame& g = *game;
    g.store = std::make_unique<TextStoragePreferenceStore>(g.storage, TellSaveProblem);
    Log("store: opened from " + g.store->openedFrom());
    FetchRemoteSettings();
    g.analytics = std::make_unique<StorageRingAnalytics>(
        g.storage, [] { return double(game->scene.time); }, [](const std::string& line) {
            BrowserPage::ConsoleLine("analytics: " + line);
        });
    PlatformServices services{g.store.get(), &g.device, nullptr, &g.shell};
    services.remoteSettings = &g.remoteSettings;
    services.analytics = g.analytics.get();
    Platform::Install(services);
    g.scene.SetAudioOutput(&g.audio);
    int width = 0, height = 0;
    BrowserPage::CanvasSize(width, height);
    g.scene.SetScreenSize(width, height);
    g.objects = BuildGameScene(g.scene);
    g.renderer = std::make_unique<WebGlRenderer>(kRegularFont, kBoldFont);
    g.lastFrame = emscripten_get_now();
    BrowserPage::OnPageState(PageVisibility, [] { game->store->flush(); });
    Log("web: screen " + std::to_string(width) + "x" + std::to_string(height));
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

}  // namespace
}  // namespace wordfill

extern "C" {

// The game's state for the browser tests (see DescribeGameForTests); empty before the game runs.
EMSCRIPTEN_KEEPALIVE const char* wordfill_web_probe() {
    using wordfill::game;
    if (!game || !game->objects.controller) return "";
    game->probe = wordfill::DescribeGameForTests(game->scene, *game->objects.controller);
    return game->probe.c_str();
}

}  // extern "C"

int main() {
    return wordfill::Start();
}
