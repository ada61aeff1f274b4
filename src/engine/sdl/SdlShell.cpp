/*
 * Carries out shell requests through SDL and reports the screen size, density and language it
 * finds. Failures are not passed to the caller: the shell logs them, and the queries fall back to
 * defaults.
 */
#include "engine/sdl/SdlShell.h"

#include <SDL.h>

#include "engine/sdl/SystemLanguage.h"
#include "platform/Log.h"

namespace wordfill {

void SdlAppShell::SendToBackground() {
    Log("app shell: send to background");
    if (window_) SDL_MinimizeWindow(window_);
}

void SdlAppShell::OpenUrl(const std::string& url) {
    Log("app shell: open url " + url);
    if (SDL_OpenURL(url.c_str()) != 0) Log(std::string("app shell: cannot open url: ") + SDL_GetError());
}

void SdlAppShell::ShowMessage(const std::string& title, const std::string& text) {
    Log("app shell: message \"" + title + "\": " + text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_) != 0) {
        Log(std::string("app shell: no message box: ") + SDL_GetError());
    }
}

SdlDeviceInfo::SdlDeviceInfo(SDL_Window* window, SDL_Renderer* renderer, DeviceInfo defaults)
    : window_(window), renderer_(renderer), defaults_(std::move(defaults)) {}

// Starts from the defaults and overwrites only what SDL can answer, so a missing window or
// renderer leaves those values in place.
DeviceInfo SdlDeviceInfo::Current() const {
    DeviceInfo info = defaults_;
    int width = 0, height = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && width > 0 && height > 0) {
        info.widthPixels = width;
        info.heightPixels = height;
    }
    if (window_) {
        float diagonal = 0, horizontal = 0, vertical = 0;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0 &&
            diagonal > 0) {
            // The display's dpi is per window point; a HiDPI drawable packs more pixels in each.
            int points = 0, unused = 0;
            SDL_GetWindowSize(window_, &points, &unused);
            // With 110 dpi, a drawable 2880 pixels wide and a window of 1440 points, this gives
            // 220. Without a known drawable width the display's figure is used as it is.
            info.dpi = points > 0 && width > 0 ? diagonal * float(width) / float(points) : diagonal;
        }
    }
    return info;
}

int32_t PreferredSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    int32_t language = kSystemLanguageEnglish;
    // Only the first locale is looked at; if its language is unknown the result is English, even
    // when a later one would be known.
    if (locales && locales[0].language) {
        const int32_t found = SystemLanguageFromIsoCode(locales[0].language);
        if (found != kSystemLanguageUnknown) language = found;
    }
    // One call frees the whole list, and a null list is fine here.
    SDL_free(locales);
    return language;
}

}  // namespace wordfill
