// The browser edition: the same game, scene and engine as the desktop one, driven by the page's
// animation frames through the web backend.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/GameProbe.h"
#include "engine/FixedStepClock.h"
#include "engine/Scene.h"
#include "gameplay/ScreenReaderMirror.h"
#include "engine/web/BrowserHaptics.h"
#include "engine/web/BrowserPage.h"
#include "engine/web/BrowserPictureCache.h"
#include "engine/web/BrowserScreenReader.h"
#include "engine/web/LocalStorage.h"
#include "engine/web/WebAudioOutput.h"
#include "engine/web/WebGlRenderer.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/PrefixedTextStorage.h"
#include "platform/Random.h"
#include "platform/TextStoragePreferenceStore.h"
#include "progress/AccessibilityOptions.h"
#include "progress/Edition.h"
#include "scene/Backgrounds.h"
#include "scene/GamePictures.h"
#include "scene/GameScene.h"
#include "services/FileRemoteSettings.h"
#include "services/StorageRingAnalytics.h"

namespace wordfill {
namespace {

// The remote settings are served next to the page; the page fetches them beside the game's own
// download and the copy it hands over is read from here.
constexpr const char* kRemoteSettingsName = "remote-settings.json";
constexpr const char* kRemoteSettingsCopy = "/remote-settings.json";
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;

// The fonts are packaged with the page under this folder.
constexpr const char* kRegularFont = "/fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/fonts/DejaVuSans-Bold.ttf";

// Of the page's idle time before the next frame, this much is left to the browser.
constexpr double kIdleMarginMs = 2.0;

// Everything the running game needs; it lives as long as the page (the main loop outlives main).
struct WebGame {
    LocalStorage localStorage;
    // The edition's own keys: the editions of one site share the browser's storage of its origin.
    PrefixedTextStorage storage{localStorage, std::string(ThisEdition().browserKeyPrefix)};
    BrowserShell shell;
    BrowserHaptics haptics;
    BrowserScreenReader reader;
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
    bool hidden = false;   // the page is not seen (another tab, the home screen)
    bool covered = false;  // a card over the game (a phone held sideways)
    bool handedOver = false;  // play went on in another tab: this one never steps or saves again
    bool picturesReady = false;  // the page has read the pictures kept from the last visit
    std::optional<std::string> pendingRemoteSettings;
    std::string probe;
    std::string renderCounts;
    // The idle time taken to prepare pictures and texts, for the frame figures.
    int64_t idleSlices = 0;
    double idleMilliseconds = 0.0;
    double longestIdleSlice = 0.0;
};

std::unique_ptr<WebGame> game;

// Tells the player once that progress will not outlive the page; the game plays on from memory.
// The technical reason is in the store's log line.
void TellSaveProblem(const std::string&) {
    const EditionTexts& texts = ThisEdition().texts;
    game->shell.ShowMessage(std::string(texts.saveProblemTitle), std::string(texts.webSaveProblem));
}

// The game pauses (and saves) while nobody sees it or a card covers it, and the time away is
// not game time.
void UpdatePause() {
    WebGame& g = *game;
    const bool paused = g.hidden || g.covered || g.handedOver;
    if (paused == g.paused) return;
    g.paused = paused;
    g.scene.SetPaused(paused);
    if (paused && !g.handedOver) g.store->flush();
    g.lastFrame = emscripten_get_now();
}

void PageVisibility(bool hidden) {
    game->hidden = hidden;
    UpdatePause();
}

// Between frames, pictures and texts the scene will show are prepared, leaving a little of the
// browser's idle time for itself.
void PrepareInIdleTime() {
    if (!game->renderer->HasIdleWork()) return;
    BrowserPage::RequestIdleTime([](double milliseconds) {
        WebGame& g = *game;
        const double start = emscripten_get_now();
        g.renderer->DoIdleWork(std::max(0.5, milliseconds - kIdleMarginMs));
        const double took = emscripten_get_now() - start;
        ++g.idleSlices;
        g.idleMilliseconds += took;
        g.longestIdleSlice = std::max(g.longestIdleSlice, took);
        if (!g.paused) PrepareInIdleTime();
    });
}

// Remote settings the page fetched are put where the desktop's reader finds its file, and taken
// by it as it takes that file: the same checks, the same update handler.
void TakeRemoteSettings(const std::string& content) {
    std::ofstream(kRemoteSettingsCopy, std::ios::binary | std::ios::trunc) << content;
    game->remoteSettings.CheckNow();
}

void Frame() {
    WebGame& g = *game;
    const double now = emscripten_get_now();
    // The start's pictures kept from the last visit are read beside the game's own start; the
    // first frame waits for them rather than draw them all anew, and the game's time begins there.
    if (!g.picturesReady) {
        g.lastFrame = now;
        if (!BrowserPictureCache::PageReady()) return;
        g.picturesReady = true;
    }
    const double realSeconds = (now - g.lastFrame) / 1000.0;
    g.lastFrame = now;
    if (g.paused) return;

    int width = 0, height = 0;
    BrowserPage::CanvasSize(width, height);
    if (width > 0 && height > 0 && (width != g.scene.ScreenWidth() || height != g.scene.ScreenHeight())) {
        // A turned phone or a resized window: the scene's SceneLayoutKeeper lays it out anew.
        g.scene.SetScreenSize(width, height);
    }
    // Without a stored choice calm motion follows the browser's wish, even when it changes now.
    AccessibilityOptions::SetSystemPrefersCalmMotion(BrowserPage::PrefersReducedMotion());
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
    PrepareInIdleTime();
    // Once the scene is awake (its first step), so that the controller's update handler is there.
    if (g.pendingRemoteSettings && g.scene.IsAwake()) {
        const std::string content = std::move(*g.pendingRemoteSettings);
        g.pendingRemoteSettings.reset();
        TakeRemoteSettings(content);
    }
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
    // The canvas keeps its pixels from frame to frame: a frame draws only what changed.
    attributes.preserveDrawingBuffer = true;
    // The renderer uses none of WebGL 2's extensions, and turning every one on is a wait on the
    // GPU process for each.
    attributes.enableExtensionsByDefault = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    game = std::make_unique<WebGame>();
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log("webgl: no WebGL 2 context; the game cannot be drawn");
        BrowserPage::ShowUnsupported();
        return 1;
    }
    // The page made this context early, with the same attributes (start.js); one that differs
    // would be kept by the browser whatever is asked here.
    EmscriptenWebGLContextAttributes made;
    if (emscripten_webgl_get_context_attributes(context, &made) == EMSCRIPTEN_RESULT_SUCCESS &&
        (made.alpha != attributes.alpha || made.depth != attributes.depth ||
         made.stencil != attributes.stencil || made.antialias != attributes.antialias ||
         made.premultipliedAlpha != attributes.premultipliedAlpha ||
         made.preserveDrawingBuffer != attributes.preserveDrawingBuffer)) {
        Log("webgl: the canvas's context has other attributes than the game asks for (see start.js)");
    }
    WebGame& g = *game;
    g.store = std::make_unique<TextStoragePreferenceStore>(g.storage, TellSaveProblem);
    Log("store: opened from " + g.store->openedFrom());
    g.analytics = std::make_unique<StorageRingAnalytics>(
        g.storage, [] { return double(game->scene.time); }, [](const std::string& line) {
            BrowserPage::ConsoleLine("analytics: " + line);
        });
    PlatformServices services{g.store.get(), &g.device, nullptr, &g.shell};
    services.haptics = &g.haptics;
    services.screenReader = &g.reader;
    services.remoteSettings = &g.remoteSettings;
    services.analytics = g.analytics.get();
    Platform::Install(services);
    g.scene.SetAudioOutput(&g.audio);
    int width = 0, height = 0;
    BrowserPage::CanvasSize(width, height);
    g.scene.SetScreenSize(width, height);
    AccessibilityOptions::SetSystemPrefersCalmMotion(BrowserPage::PrefersReducedMotion());
    g.objects = BuildGameScene(g.scene);
    g.renderer = std::make_unique<WebGlRenderer>(kRegularFont, kBoldFont);
    g.lastFrame = emscripten_get_now();
    BrowserPage::OnPageState(PageVisibility, [] {
        if (!game->handedOver) game->store->flush();
    });
    Log("web: screen " + std::to_string(width) + "x" + std::to_string(height));
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

}  // namespace
}  // namespace wordfill

extern "C" {

// The page's fetch of the remote settings ended: `status` is the HTTP status (0 when no answer
// came), `bytes` the body of a 200, `reason` why there is none. Taken after the next frame's steps.
EMSCRIPTEN_KEEPALIVE void wordfill_web_remote_settings(const char* bytes, int length, int status, const char* reason) {
    using namespace wordfill;
    if (!game || !game->store) return;
    if (status == kHttpOk && bytes && length >= 0) {
        game->pendingRemoteSettings = std::string(bytes, size_t(length));
    } else if (status == kHttpNotFound) {
        Log(std::string("remote settings: the site has no ") + kRemoteSettingsName + "; the defaults stay");
    } else {
        Log(std::string("remote settings: could not fetch ") + kRemoteSettingsName + " (" + (reason ? reason : "") +
            "); the defaults stay");
    }
}

// Play goes on in another tab of this browser: everything is saved now, and this tab neither steps
// nor saves again, so the other tab's store is never written over.
EMSCRIPTEN_KEEPALIVE void wordfill_web_hand_over() {
    using namespace wordfill;
    if (!game || !game->store || game->handedOver) return;
    game->store->flush();
    game->handedOver = true;
    UpdatePause();
    emscripten_cancel_main_loop();
    Log("web: saved and stopped; play continues in another tab");
}

// A card over the game (a phone held sideways) pauses it; its removal lets it go on.
EMSCRIPTEN_KEEPALIVE void wordfill_web_set_covered(int covered) {
    using namespace wordfill;
    if (!game || !game->store) return;
    game->covered = covered != 0;
    UpdatePause();
}

// A loose tile's width as a share of the game's screen width: the background is framed to the
// screen's width, the tile picture is this much of it.
EMSCRIPTEN_KEEPALIVE double wordfill_web_loose_tile_share() {
    return double(wordfill::board_art::kTilePicture) / double(wordfill::background_art::kWidth);
}

// A screen reader pressed the control of that id in the page's mirror: pressed by the game on its
// next frame, through the route a tap or Enter takes.
EMSCRIPTEN_KEEPALIVE void wordfill_web_press(const char* id) {
    using wordfill::game;
    if (!game || !game->objects.reader || !id) return;
    game->objects.reader->Press(id);
}

// The game's state for the browser tests (see DescribeGameForTests); empty before the game runs.
EMSCRIPTEN_KEEPALIVE const char* wordfill_web_probe() {
    using wordfill::game;
    if (!game || !game->objects.controller) return "";
    game->probe = wordfill::DescribeGameForTests(game->scene, *game->objects.controller);
    return game->probe.c_str();
}

// What the renderer counted (frames drawn and left undrawn, pictures and texts prepared inside
// frames and in idle time, draw calls of the last frame) and the idle time taken, for the browser
// tests' frame figures.
EMSCRIPTEN_KEEPALIVE const char* wordfill_web_render_counts() {
    using wordfill::game;
    if (!game || !game->renderer) return "";
    const wordfill::WebRenderCounts counts = game->renderer->Counts();
    // Written out by hand: a JSON object of numbers needs no library's templates in the download.
    std::string json = "{";
    const auto add = [&](const char* name, double value) {
        if (json.size() > 1) json += ",";
        char number[32];
        std::snprintf(number, sizeof number, "%.10g", value);
        json += std::string("\"") + name + "\":" + number;
    };
    add("framesDrawn", double(counts.framesDrawn));
    add("framesUnchanged", double(counts.framesUnchanged));
    add("picturesInFrame", double(counts.picturesInFrame));
    add("picturesAhead", double(counts.picturesAhead));
    add("particlesInFrame", double(counts.particlesInFrame));
    add("picturesFromCache", double(counts.picturesFromCache));
    add("picturesCacheRefused", double(counts.picturesCacheRefused));
    add("picturesCacheSaved", double(counts.picturesCacheSaved));
    add("textsInFrame", double(counts.textsInFrame));
    add("textsAhead", double(counts.textsAhead));
    add("drawCalls", counts.drawCalls);
    add("quads", counts.quads);
    add("items", game->renderer->LastItemCount());
    add("redrawnShare", counts.redrawnShare);
    add("partialFramesChecked", double(counts.partialFramesChecked));
    add("partialFramePixelsDiffering", double(counts.partialFramePixelsDiffering));
    add("idleSlices", double(game->idleSlices));
    add("idleMs", game->idleMilliseconds);
    add("longestIdleSliceMs", game->longestIdleSlice);
    game->renderCounts = json + "}";
    return game->renderCounts.c_str();
}

// The next frame drawn in part is compared with the same frame drawn whole (see the counts).
EMSCRIPTEN_KEEPALIVE void wordfill_web_check_partial_frame() {
    if (wordfill::game && wordfill::game->renderer) wordfill::game->renderer->CheckNextPartialFrame();
}

}  // extern "C"

int main() {
    return wordfill::Start();
}
