#pragma once

#include "platform/AppShell.h"
#include "platform/DeviceInfo.h"

struct SDL_Window;
struct SDL_Renderer;

namespace wordfill {

// The app shell of a desktop window: minimising stands for going to the background.
class SdlAppShell : public AppShell {
  public:
    explicit SdlAppShell(SDL_Window* window) : window_(window) {}

    void SendToBackground() override;
    void OpenUrl(const std::string& url) override;
    void ShowMessage(const std::string& title, const std::string& text) override;

  private:
    SDL_Window* window_;
};

// The device as SDL sees it: the game's screen is the window's drawable (read anew each time, so
// resizing the window resizes the game's screen), the density that of the display it is on, the
// language the first of the user's preferred locales.
class SdlDeviceInfo : public DeviceInfoSource {
  public:
    SdlDeviceInfo(SDL_Window* window, SDL_Renderer* renderer, DeviceInfo defaults = {});

    DeviceInfo Current() const override;

  private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    DeviceInfo defaults_;
};

// The first preferred locale of the user as a system-language number; English when unknown.
int32_t PreferredSystemLanguage();

}  // namespace wordfill
