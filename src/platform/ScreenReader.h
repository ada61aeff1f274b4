#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wordfill {

// One control of the open screen as a screen reader offers it: `id` is what a press hands back
// (a button's tap name, or a tile's or square's own id), `label` what is read out, `pressed` the
// state of a switch (none for a plain button).
struct ScreenReaderControl {
    std::string id;
    std::string label;
    std::optional<bool> pressed;

    bool operator==(const ScreenReaderControl&) const = default;
};

// What a screen reader hears from the game: polite announcements of what a sighted player sees
// change, and the controls of the open screen. Where no reader listens (the desktop) the game
// builds none of it.
class ScreenReader {
  public:
    virtual ~ScreenReader() = default;
    // Someone listens: the game builds its texts and its list of controls only then.
    virtual bool IsListening() const = 0;
    virtual void Announce(const std::string& text) = 0;
    // The controls in reading order, and the language (a BCP 47 code) their texts are in; called
    // only when something of them changed.
    virtual void ShowControls(const std::vector<ScreenReaderControl>& controls,
                              const std::string& language) = 0;
};

// The desktop's: nobody listens.
class NoScreenReader final : public ScreenReader {
  public:
    bool IsListening() const override { return false; }
    void Announce(const std::string&) override {}
    void ShowControls(const std::vector<ScreenReaderControl>&, const std::string&) override {}
};

}  // namespace wordfill
