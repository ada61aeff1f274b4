#include "progress/AccessibilityOptions.h"

#include <map>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace wordfill {
namespace {

// The damaged value last told of, per key: options read every frame tell of it once.
std::map<std::string, std::string>& ToldDamage() {
    static std::map<std::string, std::string> told;
    return told;
}

// Tells of a damaged value of `key` once while it is there (options are read at every frame or
// sound cue), and again when it changes to another damaged value.
void TellDamageOnce(const std::string& key, const std::string& line) {
    const auto& store = Platform::Store();
    const std::string text = store.readText(key);
    const std::string damage = text.empty() ? std::to_string(store.readInt(key)) : "\"" + text + "\"";
    if (auto [at, isNew] = ToldDamage().try_emplace(key, damage); isNew || at->second != damage) {
        at->second = damage;
        Log(line);
    }
}

// A switch stored as 0 or 1. Any other value (a text, a stray number) reads as the default and is
// logged; it is replaced only when the player sets the option.
bool ReadSwitch(const std::string& key, bool defaultOn) {
    const auto& store = Platform::Store();
    if (!store.contains(key)) {
        ToldDamage().erase(key);
        return defaultOn;
    }
    const int32_t value = store.readInt(key);
    const std::string text = store.readText(key);
    // A text reads as the number 0; it is told apart by its text.
    if (value == 1 || (value == 0 && text.empty())) {
        ToldDamage().erase(key);
        return value == 1;
    }
    TellDamageOnce(key, key + " is neither 0 nor 1; the option stays " + (defaultOn ? "on" : "off"));
    return defaultOn;
}

void WriteSwitch(const std::string& key, bool isOn) {
    auto& store = Platform::Store();
    store.writeInt(key, isOn ? 1 : 0);
    store.flush();
}

bool IsVolumePercent(int32_t percent) {
    return percent == 25 || percent == 50 || percent == 75 || percent == 100;
}

int32_t ReadVolume(const std::string& key) {
    const auto& store = Platform::Store();
    const int32_t value = store.readInt(key);
    if (!store.contains(key) || IsVolumePercent(value)) {
        ToldDamage().erase(key);
        return store.contains(key) ? value : 100;
    }
    TellDamageOnce(key, key + " is not 25, 50, 75 or 100; the level stays 100");
    return 100;
}

void WriteVolume(const std::string& key, int32_t percent) {
    if (!IsVolumePercent(percent)) {
        Log(key + " not written: " + std::to_string(percent) + " is not 25, 50, 75 or 100");
        return;
    }
    auto& store = Platform::Store();
    store.writeInt(key, percent);
    store.flush();
}

// What the system asks for when the player has made no choice; set by the edition at start.
bool systemPrefersCalmMotion = false;
bool IsTextSizePercent(int32_t percent) {
    return percent == 100 || percent == 125 || percent == 150;
}

}  // namespace

bool AccessibilityOptions::ShapeCues() {
    return ReadSwitch(KeyShapeCues, false);
}

void AccessibilityOptions::SetShapeCues(bool isOn) {
    WriteSwitch(KeyShapeCues, isOn);
}

bool AccessibilityOptions::CalmMotion() {
    return ReadSwitch(KeyCalmMotion, systemPrefersCalmMotion);
}

void AccessibilityOptions::SetCalmMotion(bool isOn) {
    WriteSwitch(KeyCalmMotion, isOn);
}

void AccessibilityOptions::SetSystemPrefersCalmMotion(bool prefers) {
    systemPrefersCalmMotion = prefers;
}

bool AccessibilityOptions::SystemPrefersCalmMotion() {
    return systemPrefersCalmMotion;
}

bool AccessibilityOptions::TapToPlace() {
    return ReadSwitch(KeyTapToPlace, false);
}

void AccessibilityOptions::SetTapToPlace(bool isOn) {
    WriteSwitch(KeyTapToPlace, isOn);
}

bool AccessibilityOptions::HapticsOn() {
    return ReadSwitch(KeyHaptics, true);
}

void AccessibilityOptions::SetHapticsOn(bool isOn) {
    WriteSwitch(KeyHaptics, isOn);
}

int32_t AccessibilityOptions::SoundVolumePercent() {
    return ReadVolume(KeySoundVolume);
}

int32_t AccessibilityOptions::MusicVolumePercent() {
    return ReadVolume(KeyMusicVolume);
}

void AccessibilityOptions::SetSoundVolumePercent(int32_t percent) {
    WriteVolume(KeySoundVolume, percent);
}

void AccessibilityOptions::SetMusicVolumePercent(int32_t percent) {
    WriteVolume(KeyMusicVolume, percent);
}

int32_t AccessibilityOptions::NextVolumePercent(int32_t percent) {
    return IsVolumePercent(percent) && percent > 25 ? percent - 25 : 100;
}

int32_t AccessibilityOptions::TextSizePercent() {
    const auto& store = Platform::Store();
    const int32_t value = store.readInt(KeyTextSize);
    if (!store.contains(KeyTextSize) || IsTextSizePercent(value)) {
        ToldDamage().erase(KeyTextSize);
        return store.contains(KeyTextSize) ? value : 100;
    }
    TellDamageOnce(KeyTextSize, KeyTextSize + " is not 100, 125 or 150; the texts stay at 100");
    return 100;
}

void AccessibilityOptions::SetTextSizePercent(int32_t percent) {
    if (!IsTextSizePercent(percent)) {
        Log(KeyTextSize + " not written: " + std::to_string(percent) + " is not 100, 125 or 150");
        return;
    }
    auto& store = Platform::Store();
    store.writeInt(KeyTextSize, percent);
    store.flush();
}

int32_t AccessibilityOptions::NextTextSizePercent(int32_t percent) {
    return percent == 100 ? 125 : percent == 125 ? 150 : 100;
}

}  // namespace wordfill
