#pragma once

#include "platform/ScreenReader.h"

namespace wordfill {

// The page's off-screen mirror of the game for screen readers (#wordfill-reader in index.html):
// a labelled <button> per control of the open screen, pressed through wordfill_web_press, and a
// polite live region for the announcements. The DOM is touched only when something changed.
class BrowserScreenReader final : public ScreenReader {
  public:
    bool IsListening() const override { return true; }
    void Announce(const std::string& text) override;
    void ShowControls(const std::vector<ScreenReaderControl>& controls, const std::string& language) override;
};

}  // namespace wordfill
