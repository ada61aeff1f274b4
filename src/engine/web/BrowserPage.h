#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Input.h"
#include "platform/AppShell.h"
#include "platform/DeviceInfo.h"

namespace wordfill {

// The page around the game's canvas ("#canvas"): sizes the canvas to the window (filling a
// portrait window, a portrait box with black bars beside it in a landscape one) at the device
// pixel ratio, keeps the page from scrolling and zooming, and turns the primary pointer (mouse or
// first finger), Escape and the browser's back gesture into the game's input.
class BrowserPage {
  public:
    // Installs the page's listeners; once.
    static void Install();
    // The canvas's size in device pixels: the game's screen.
    static void CanvasSize(int& width, int& height);
    // The next input event the page reported, in canvas pixels.
    static std::optional<InputEvent> TakeInput();
    // Called at once, inside the browser's event, when the page is hidden (another tab, the
    // phone's home screen) or shown again, and when it is being left: a hidden page gets no more
    // frames, so what must be saved is saved then and there.
    static void OnPageState(std::function<void(bool hidden)> onVisibility, std::function<void()> onLeaving);
    // Tells the page script that a frame was drawn and how long its steps and drawing took, for
    // the frame-time figures and the time to the first frame.
    static void ReportFrame(double milliseconds);
    // Calls `work` once in the page's next idle time between frames, with the milliseconds it may
    // take (the browser's estimate; a few where the browser gives no estimate). Asked again while
    // one is pending, it is called once.
    static void RequestIdleTime(std::function<void(double milliseconds)> work);
    // One line on the browser's console, at the level the page gives the game's log (debug
    // unless the address asks for the whole log).
    static void ConsoleLine(const std::string& line);
    // Replaces the page with one that says the game cannot run in this browser and what to do.
    static void ShowUnsupported();
    // The browser's wish for less motion (the prefers-reduced-motion media query) now; it can
    // change while the page is open.
    static bool PrefersReducedMotion();
};

// The device as the browser shows it: the game's screen is the canvas in device pixels, the
// density follows the pixel ratio (a CSS pixel is taken as 1/160 inch under a finger, as a phone's
// density-independent pixel, and 1/96 inch under a mouse), the language the browser's first.
class BrowserDeviceInfo final : public DeviceInfoSource {
  public:
    DeviceInfo Current() const override;
};

// The browser as the app shell: addresses open in a new tab, messages in a box over the canvas
// (a blocking alert would stop the game's frames); a page cannot send itself to the background,
// so that request lets the browser's next back gesture leave the page.
class BrowserShell final : public AppShell {
  public:
    void SendToBackground() override;
    void OpenUrl(const std::string& url) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
};

}  // namespace wordfill
