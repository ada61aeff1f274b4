#include "engine/web/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <deque>

#include "engine/PortraitBox.h"
#include "engine/sdl/SystemLanguage.h"
#include "platform/Log.h"

namespace {

std::deque<wordfill::InputEvent> pendingInput;
bool pageHidden = false;
std::function<void(bool)> visibilityHandler;
std::function<void()> leavingHandler;
std::function<void(double)> idleWork;
bool idleRequested = false;

}  // namespace

// Called by the page script.
extern "C" {

EMSCRIPTEN_KEEPALIVE void wordfill_web_input(int kind, float x, float y) {
    using wordfill::InputEvent;
    switch (kind) {
        case 0: pendingInput.push_back(InputEvent::Down(x, y)); break;
        case 1: pendingInput.push_back(InputEvent::Move(x, y)); break;
        case 2: pendingInput.push_back(InputEvent::Up(x, y)); break;
        case 3: pendingInput.push_back(InputEvent::BackKey()); break;
        case 4: {
            // A focus key: x is its number in FocusKey, y is 1 with Shift held.
            const int key = int(x);
            if (key >= int(wordfill::FocusKey::Tab) && key <= int(wordfill::FocusKey::Space)) {
                pendingInput.push_back(InputEvent::KeyDown(wordfill::FocusKey(key), y != 0.0f));
            }
            break;
        }
        default: break;
    }
}

// The page's idle time came (see BrowserPage::RequestIdleTime).
EMSCRIPTEN_KEEPALIVE void wordfill_web_idle(double milliseconds) {
    idleRequested = false;
    if (idleWork) {
        const auto work = std::move(idleWork);
        idleWork = nullptr;
        work(milliseconds);
    }
}

EMSCRIPTEN_KEEPALIVE void wordfill_web_page_state(int hidden, int leavingNow) {
    // Compared before the flag is overwritten. When a tab is hidden and then closed,
    // visibilitychange reports (1, 0) and pagehide (1, 1): the visibility handler runs for the
    // first call, and the second runs just the leaving handler.
    const bool changed = (hidden != 0) != pageHidden;
    pageHidden = hidden != 0;
    if (changed && visibilityHandler) visibilityHandler(pageHidden);
    if (leavingNow && leavingHandler) leavingHandler();
}

// The game's screen inside a window of that size (CSS pixels), by the rule the desktop window
// uses.
EMSCRIPTEN_KEEPALIVE int wordfill_web_portrait_width(int width, int height) {
    // Width and height are separate exports because a plain C return value hands the script one
    // number. Both ask PortraitBox with the same window size, so the pair belongs together.
    return wordfill::PortraitBox::In(width, height).width;
}

EMSCRIPTEN_KEEPALIVE int wordfill_web_portrait_height(int width, int height) {
    return wordfill::PortraitBox::In(width, height).height;
}

}  // extern "C"

namespace wordfill {
namespace {

EM_JS(void, wordfill_page_install, (), {
    const canvas = document.getElementById("canvas");
    const page = {pointer: null, frames: [], firstFrame: null};
    Module.wordfillPage = page;
    // A portrait window of a phone's or tablet's shape is filled; any other gets a box of such a
    // shape in the middle (PortraitBox).
    const fit = () => {
        const w = window.innerWidth, h = window.innerHeight;
        const cssW = Module._wordfill_web_portrait_width(w, h), cssH = Module._wordfill_web_portrait_height(w, h);
        canvas.style.width = cssW + "px";
        canvas.style.height = cssH + "px";
        canvas.style.left = Math.round((w - cssW) / 2) + "px";
        canvas.style.top = Math.round((h - cssH) / 2) + "px";
        const ratio = window.devicePixelRatio || 1;
        const pixelsW = Math.max(1, Math.round(cssW * ratio)), pixelsH = Math.max(1, Math.round(cssH * ratio));
        if (canvas.width !== pixelsW) canvas.width = pixelsW;
        if (canvas.height !== pixelsH) canvas.height = pixelsH;
    };
    fit();
    window.addEventListener("resize", fit);
    page.fit = fit;

    const toCanvas = (event) => {
        const box = canvas.getBoundingClientRect();
        return [(event.clientX - box.left) * canvas.width / Math.max(1, box.width),
                (event.clientY - box.top) * canvas.height / Math.max(1, box.height)];
    };
    const send = (kind, event) => {
        const [x, y] = toCanvas(event);
        Module._wordfill_web_input(kind, x, y);
    };
    canvas.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        // The first finger (or the main mouse button) only.
        if (page.pointer !== null || !event.isPrimary || event.button > 0) return;
        page.pointer = event.pointerId;
        try { canvas.setPointerCapture(event.pointerId); } catch (error) {}
        send(0, event);
    });
    canvas.addEventListener("pointermove", (event) => {
        if (page.pointer === event.pointerId || (page.pointer === null && event.pointerType === "mouse")) send(1, event);
    });
    const release = (event) => {
        if (page.pointer !== event.pointerId) return;
        page.pointer = null;
        send(2, event);
    };
    canvas.addEventListener("pointerup", release);
    canvas.addEventListener("pointercancel", release);
    // No scrolling, zooming, text selection or context menu while playing.
    const block = (event) => event.preventDefault();
    for (const kind of ["touchstart", "touchmove", "gesturestart", "dblclick", "contextmenu"]) {
        canvas.addEventListener(kind, block, {passive: false});
    }
    document.addEventListener("touchmove", block, {passive: false});
    window.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && !event.repeat) {
            event.preventDefault();
            Module._wordfill_web_input(3, 0, 0);
            return;
        }
        // On the screen reader's own buttons the focus keys are the browser's: Tab moves between
        // them, Enter and Space press them.
        if (event.target && event.target.closest && event.target.closest("#wordfill-reader")) return;
        // The focus keys, numbered as FocusKey: Tab, Left, Right, Up, Down, Enter, Space.
        const focusKey =
            [ "Tab", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Enter", " " ].indexOf(event.key);
        if (focusKey >= 0 && !event.repeat && !event.altKey && !event.ctrlKey && !event.metaKey) {
            event.preventDefault();
            Module._wordfill_web_input(4, focusKey, event.shiftKey ? 1 : 0);
        }
    });
    // The browser's back gesture: one entry of our own in the history, taken back each time.
    // Once the game asks to go to the background, the entry is given up, so that the next back
    // gesture leaves the page as it would leave an app.
    try {
        history.pushState({wordfill: true}, "");
        page.trapped = true;
        window.addEventListener("popstate", () => {
            if (!page.trapped) return;
            Module._wordfill_web_input(3, 0, 0);
            if (page.trapped) history.pushState({wordfill: true}, "");
        });
        page.release = () => {
            if (!page.trapped) return;
            page.trapped = false;
            history.back();
        };
    } catch (error) {
        console.warn("page: the back gesture is not caught: " + error);
    }
    document.addEventListener("visibilitychange", () => Module._wordfill_web_page_state(document.hidden ? 1 : 0, 0));
    window.addEventListener("pagehide", () => Module._wordfill_web_page_state(document.hidden ? 1 : 0, 1));
});

EM_JS(void, wordfill_page_frame, (double milliseconds), {
    const page = Module.wordfillPage;
    if (page.firstFrame === null) {
        page.firstFrame = performance.now();
        (Module.logLine || console.debug)("page: first frame " + page.firstFrame.toFixed(0) + " ms after navigation");
        if (Module.onFirstFrame) Module.onFirstFrame();
    }
    page.frames.push(milliseconds);
    if (page.frames.length > 20000) page.frames.splice(0, 10000);
});

// requestIdleCallback gives the time left before the next frame is due; where there is none
// (Safari), a task after the frame gets a few milliseconds. On a busy device the browser may find
// no idle time for seconds, while the pictures of a level's end are wanted within one: after
// 100 ms without idle time the work gets a short slice anyway, so it is still done ahead.
EM_JS(void, wordfill_page_request_idle, (), {
    if (window.requestIdleCallback) {
        requestIdleCallback((deadline) => Module._wordfill_web_idle(deadline.didTimeout ? 3 : deadline.timeRemaining()),
                            { timeout: 100 });
    } else {
        setTimeout(() => Module._wordfill_web_idle(4), 0);
    }
});

// Does nothing before the install, after an earlier release, or when the history entry could not
// be made, since page.release is then not set.
EM_JS(void, wordfill_page_release_back, (), {
    if (Module.wordfillPage && Module.wordfillPage.release) Module.wordfillPage.release();
});

EM_JS(double, wordfill_page_pixel_ratio, (), { return window.devicePixelRatio || 1; });
EM_JS(int, wordfill_page_coarse_pointer, (), {
    return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});
EM_JS(int, wordfill_page_prefers_reduced_motion, (), {
    // One query object, kept: it follows the system setting as it changes.
    if (!Module.wordfillReducedMotion && window.matchMedia)
        Module.wordfillReducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");
    return Module.wordfillReducedMotion && Module.wordfillReducedMotion.matches ? 1 : 0;
});
EM_JS(int, wordfill_page_is_ios, (), { return /iPhone|iPad|iPod/.test(navigator.userAgent) ? 1 : 0; });
EM_JS(char*, wordfill_page_language, (), {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    const length = lengthBytesUTF8(language) + 1;
    const text = _malloc(length);
    stringToUTF8(language, text, length);
    return text;
});

EM_JS(void, wordfill_page_open, (const char* url), {
    const address = UTF8ToString(url);
    // Opened without a way back to this page; with "noopener" the browser does not say whether a
    // tab opened (the answer is always null), so none is claimed.
    window.open(address, "_blank", "noopener,noreferrer");
    (Module.logLine || console.debug)("app shell: asked the browser to open a tab for " + address);
});

// The page script decides where the game's lines go (console.js); before it is there, the
// browser's debug level.
EM_JS(void, wordfill_page_console_line, (const char* line), {
    (Module.logLine || console.debug)(UTF8ToString(line));
});

EM_JS(void, wordfill_page_unsupported, (), {
    if (window.WordfillPage && WordfillPage.showUnsupported) WordfillPage.showUnsupported();
});

// The box is built on the first message and reused, so a second message replaces the text of one
// still showing. Text goes in through textContent, so markup in it appears as plain characters.
EM_JS(void, wordfill_page_message, (const char* title, const char* text), {
    let box = document.getElementById("wordfill-notice");
    if (!box) {
        box = document.createElement("div");
        box.id = "wordfill-notice";
        box.setAttribute("role", "alertdialog");
        const heading = document.createElement("h2");
        const body = document.createElement("p");
        const button = document.createElement("button");
        button.textContent = "OK";
        button.addEventListener("click", () => { box.hidden = true; });
        box.append(heading, body, button);
        document.body.append(box);
    }
    box.querySelector("h2").textContent = UTF8ToString(title);
    box.querySelector("p").textContent = UTF8ToString(text);
    box.hidden = false;
});

}  // namespace

// A second run would add the listeners again and queue each press twice, so later calls return at
// once.
void BrowserPage::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    wordfill_page_install();
}

void BrowserPage::CanvasSize(int& width, int& height) {
    // On failure both sizes become 0, which Current takes as unknown.
    if (emscripten_get_canvas_element_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) {
        width = height = 0;
    }
}

std::optional<InputEvent> BrowserPage::TakeInput() {
    if (pendingInput.empty()) return std::nullopt;
    // Copied before pop_front, which destroys the queued element and would leave a reference
    // dangling.
    const InputEvent event = pendingInput.front();
    pendingInput.pop_front();
    return event;
}

// Replaces both earlier handlers; an empty function switches that notice off. The current state is
// not reported here, just later changes.
void BrowserPage::OnPageState(std::function<void(bool hidden)> onVisibility, std::function<void()> onLeaving) {
    visibilityHandler = std::move(onVisibility);
    leavingHandler = std::move(onLeaving);
}

void BrowserPage::RequestIdleTime(std::function<void(double milliseconds)> work) {
    idleWork = std::move(work);
    if (idleRequested) return;
    idleRequested = true;
    wordfill_page_request_idle();
}

void BrowserPage::ReportFrame(double milliseconds) {
    wordfill_page_frame(milliseconds);
}

DeviceInfo BrowserDeviceInfo::Current() const {
    DeviceInfo info;
    int width = 0, height = 0;
    BrowserPage::CanvasSize(width, height);
    // With no usable canvas size, the defaults of DeviceInfo stand.
    if (width > 0 && height > 0) {
        info.widthPixels = width;
        info.heightPixels = height;
    }
    const bool finger = wordfill_page_coarse_pointer() != 0;
    // A phone with a pixel ratio of 3 gives 480 dpi, a desktop with a mouse and a ratio of 1 gives
    // 96.
    info.dpi = float(wordfill_page_pixel_ratio() * (finger ? 160.0 : 96.0));
    // There are two outcomes here, so a desktop browser counts as Android too.
    info.platform = wordfill_page_is_ios() ? PlatformKind::IOS : PlatformKind::Android;
    char* language = wordfill_page_language();
    // The block is freed below, after SystemLanguageFromIsoCode has returned its result.
    info.systemLanguage = SystemLanguageFromIsoCode(language ? language : "en");
    free(language);
    return info;
}

void BrowserShell::SendToBackground() {
    // A page cannot hide itself; the browser's next back gesture leaves it instead.
    Log("app shell: send to background (the page stays; the next back gesture leaves it)");
    wordfill_page_release_back();
}

void BrowserShell::OpenUrl(const std::string& url) {
    // Only web addresses leave the page; anything else (javascript:, data:, file:) is refused.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log("app shell: refused to open " + url + " (not a web address)");
        return;
    }
    Log("app shell: open url " + url);
    wordfill_page_open(url.c_str());
}

// Returns as soon as the box is shown, without waiting for OK; the caller gets no word of the
// button press.
void BrowserShell::ShowMessage(const std::string& title, const std::string& text) {
    Log("app shell: message \"" + title + "\": " + text);
    wordfill_page_message(title.c_str(), text.c_str());
}

void BrowserPage::ConsoleLine(const std::string& line) { wordfill_page_console_line(line.c_str()); }

void BrowserPage::ShowUnsupported() { wordfill_page_unsupported(); }

bool BrowserPage::PrefersReducedMotion() {
    return wordfill_page_prefers_reduced_motion() != 0;
}

}  // namespace wordfill
