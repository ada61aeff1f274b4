/*
 * Holds the player's settings in memory, loaded from the preference store when the singleton is
 * first asked for. Loading also writes the defaults of missing keys, so the store must be usable
 * before the first Instance() call. The interface language comes from a debug override, the
 * build's single language, the stored choice or the device, while the word list follows the
 * edition alone. Level progress is not held in memory: it is read from the store at each query and
 * checked to be a level number.
 */
#include "progress/SettingsHelper.h"

#include <algorithm>
#include <map>

#include "levels/LevelNumber.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"
#include "progress/Edition.h"

namespace wordfill {
namespace {

constexpr const char* kSoundOn = "soundon";
constexpr const char* kMusicOn = "musicon";
constexpr const char* kDifficulty = "difficulty";
constexpr const char* kCompletedLevel = "completedlevel";

// A local static is created on first use, so access does not depend on the initialization order of
// globals. Instance() and ResetInstance() share this one slot.
std::unique_ptr<SettingsHelper>& Slot() {
    static std::unique_ptr<SettingsHelper> instance;
    return instance;
}

const std::map<std::string, SettingsHelper::Language>& SingleLanguageCodes() {
    using L = SettingsHelper::Language;
    // English has no entry: "en" is not found and so leaves AppLanguage at its initial value,
    // English.
    static const std::map<std::string, L> codes = {
        {"nl", L::Dutch},   {"de", L::German}, {"fr", L::French}, {"it", L::Italian},   {"es", L::Spanish},
        {"el", L::Greek},   {"pt", L::Portugese}, {"pl", L::Polish}, {"hu", L::Hungarian}, {"ru", L::Russian},
    };
    return codes;
}

// Reads a 0/1 flag, writing 1 when the key is missing.
bool ReadFlagDefaultOn(const char* key) {
    auto& store = Platform::Store();
    if (!store.contains(key)) {
        store.writeInt(key, 1);
        store.flush();
        return true;
    }
    // Only a stored 1 means on; 0 and other numbers read as off.
    return store.readInt(key) == 1;
}

}  // namespace

SettingsHelper& SettingsHelper::Instance() {
    if (!Slot()) Slot().reset(new SettingsHelper());
    return *Slot();
}

// References obtained from Instance() earlier dangle after this, so callers must ask for a new
// one.
void SettingsHelper::ResetInstance() { Slot().reset(); }

SettingsHelper::SettingsHelper() {
    difficulty = GetDifficulty();
    soundOn = ReadFlagDefaultOn(kSoundOn);
    musicOn = ReadFlagDefaultOn(kMusicOn);

    if (Configuration::DebugModeLanguage) {
        // Only "en" and "nl" take effect here. Another override value falls through to the
        // ordinary choice below.
        if (*Configuration::DebugModeLanguage == "en") {
            AppLanguage = Language::English;
            return;
        }
        if (*Configuration::DebugModeLanguage == "nl") {
            AppLanguage = Language::Dutch;
            return;
        }
    }
    if (!Configuration::OnlyOneLanguage || Configuration::OnlyOneLanguage->empty()) {
        auto& store = Platform::Store();
        if (store.contains(KeyAppLanguage)) {
            AppLanguage = static_cast<Language>(store.readInt(KeyAppLanguage));
        } else {
            // The first run saves the language derived from the device, so a later change of the
            // device's language does not alter the stored choice.
            ChangeSystemLanguage(Platform::Device().systemLanguage);
        }
        return;
    }
    std::string code = *Configuration::OnlyOneLanguage;
    // The table's keys are lower case, so "NL" has to become "nl" to be found. The unsigned char
    // parameter matters because std::tolower is undefined for negative values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& codes = SingleLanguageCodes();
    if (auto found = codes.find(code); found != codes.end()) AppLanguage = found->second;
}

void SettingsHelper::SetSoundOn(bool isOn) {
    // An unchanged value costs no write or flush.
    if (isOn == soundOn) return;
    auto& store = Platform::Store();
    store.writeInt(kSoundOn, isOn ? 1 : 0);
    store.flush();
    soundOn = isOn;
}

void SettingsHelper::SetMusicOn(bool isOn) {
    if (isOn == musicOn) return;
    auto& store = Platform::Store();
    store.writeInt(kMusicOn, isOn ? 1 : 0);
    store.flush();
    musicOn = isOn;
}

int32_t SettingsHelper::GetDifficulty() {
    auto& store = Platform::Store();
    // A stored value is returned as it is, with no range check. The first call on a new store
    // writes 1.
    if (store.contains(kDifficulty)) return store.readInt(kDifficulty);
    store.writeInt(kDifficulty, 1);
    store.flush();
    return 1;
}

SettingsHelper::Language SettingsHelper::LanguageForSystemLanguage(int32_t systemLanguage) {
    // The incoming codes are numbered differently from Language and must not be cast: 9 becomes
    // Dutch, which is 1, whereas a cast would give Polish. Codes without a case give English.
    switch (systemLanguage) {
        case 9: return Language::Dutch;
        case 14: return Language::French;
        case 15: return Language::German;
        case 16: return Language::Greek;
        case 18: return Language::Hungarian;
        case 21: return Language::Italian;
        case 27: return Language::Polish;
        case 28: return Language::Portugese;
        case 34: return Language::Spanish;
        default: return Language::English;
    }
}

void SettingsHelper::ChangeSystemLanguage(int32_t systemLanguage) {
    const Language language = LanguageForSystemLanguage(systemLanguage);
    auto& store = Platform::Store();
    store.writeInt(KeyAppLanguage, static_cast<int32_t>(language));
    store.flush();
    AppLanguage = language;
}

// A damaged value and no progress both become 0 here; a caller that must tell them apart uses
// ReadLastCompletedLevel().
int32_t SettingsHelper::GetLastCompletedLevelForOneLanguageApp() const { return ReadLastCompletedLevel().value_or(0); }

std::optional<int32_t> SettingsHelper::ReadLastCompletedLevel(bool logIfDamaged) const {
    const auto& store = Platform::Store();
    // A missing key is the normal state of a new player, so it gives 0 and no log line.
    if (!store.contains(kCompletedLevel)) return 0;
    const auto number = StoredLevelNumber(store, kCompletedLevel);
    if (!number && logIfDamaged) LogNotALevelNumber(store, kCompletedLevel, "the stored level decides the next level");
    return number;
}

void SettingsHelper::SaveCompletedLevelForOneLanguageApp(int32_t Number) {
    WriteCompletedLevelForOneLanguageApp(Number);
    // The flush runs even when the number was refused; the stored level then keeps its previous
    // value.
    Platform::Store().flush();
}

void SettingsHelper::WriteCompletedLevelForOneLanguageApp(int32_t Number) {
    if (!IsLevelNumber(Number)) {
        Log("completedlevel not written: " + std::to_string(Number) + " is not a level number");
        return;
    }
    Platform::Store().writeInt(kCompletedLevel, Number);
}

// The word language is the edition's, fixed for the build.
std::unique_ptr<IWords> SettingsHelper::WordsList() const {
    return ThisEdition().makeWords();
}

}  // namespace wordfill
