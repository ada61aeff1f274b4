#pragma once

#include <string>

#include "platform/Log.h"

namespace wordfill {

// What the game asks of the operating system's app shell.
class AppShell {
  public:
    virtual ~AppShell() = default;
    // Android's moveTaskToBack(true); on a desktop the window is minimised.
    virtual void SendToBackground() = 0;
    // Opens a web address in the browser.
    virtual void OpenUrl(const std::string& url) = 0;
    // A native message box with one button.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
};

// A shell with no windows (offscreen runs, tools, tests): every request becomes a log line.
class LoggingAppShell : public AppShell {
  public:
    void SendToBackground() override { Log("app shell: send to background"); }
    void OpenUrl(const std::string& url) override { Log("app shell: open url " + url); }
    void ShowMessage(const std::string& title, const std::string& text) override {
        Log("app shell: message \"" + title + "\": " + text);
    }
};

}  // namespace wordfill
