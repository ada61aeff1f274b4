#include "progress/AccessibilityOptions.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace wordfill {
namespace {

// A switch stored as 0 or 1. Any other value (a text, a stray number) reads as the default and is
// logged; it is replaced only when the player sets the option.
bool ReadSwitch(const std::string& key, bool defaultOn) {
    const auto& store = Platform::Store();
    if (!store.contains(key)) return defaultOn;
    const int32_t value = store.readInt(key);
    // A text reads as the number 0; it is told apart by its text.
    if (value == 1 || (value == 0 && store.readText(key).empty())) return value == 1;
    Log(key + " is neither 0 nor 1; the option stays " + (defaultOn ? "on" : "off"));
    return defaultOn;
}

void WriteSwitch(const std::string& key, bool isOn) {
    auto& store = Platform::Store();
    store.writeInt(key, isOn ? 1 : 0);
    store.flush();
}

}  // namespace

bool AccessibilityOptions::TapToPlace() {
    return ReadSwitch(KeyTapToPlace, false);
}

void AccessibilityOptions::SetTapToPlace(bool isOn) {
    WriteSwitch(KeyTapToPlace, isOn);
}

}  // namespace wordfill
