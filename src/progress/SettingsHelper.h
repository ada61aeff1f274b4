#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "levels/IWords.h"

namespace wordfill {

// The user's settings that survive restarts. Every setter writes its key and flushes at once.
class SettingsHelper {
public:
    enum class Language : int32_t {
        English = 0,
        Dutch = 1,
        German = 2,
        French = 3,
        Italian = 4,
        Spanish = 5,
        Greek = 6,
        Portugese = 7,
        Hungarian = 8,
        Polish = 9,
        Russian = 10,
    };

    static inline const std::string KeyAppLanguage = "key_applanguage";

    static SettingsHelper& Instance();
    // Drops the singleton so that the next Instance() reads the store anew (tests and tools).
    static void ResetInstance();

    void Setup() {}

    bool SoundIsOn() const { return soundOn; }
    bool MusicIsOn() const { return musicOn; }
    void SetSoundOn(bool isOn);
    int32_t GetDifficulty();
    void ChangeSystemLanguage(int32_t systemLanguage);
    // The stored "completedlevel"; 0 when never written or damaged (see ReadLastCompletedLevel).
    int32_t GetLastCompletedLevelForOneLanguageApp() const;
    // 0 when no level was completed yet, the level number when it is one, none when the stored
    // value is damaged (logged when `logIfDamaged`).
    std::optional<int32_t> ReadLastCompletedLevel(bool logIfDamaged = true) const;
    // Writes only level numbers, so that a bad number can never overwrite the player's progress.
    void SaveCompletedLevelForOneLanguageApp(int32_t Number);
    // The same without the flush, for a caller that flushes it with the rest of the level's end.
    // A number that is not a level number is refused with a log line by both.
    void WriteCompletedLevelForOneLanguageApp(int32_t Number);
    std::unique_ptr<IWords> WordsList() const;

    // Maps the platform's system-language code to an interface language.
    static Language LanguageForSystemLanguage(int32_t systemLanguage);

    Language AppLanguage = Language::English;
    bool soundOn = false;
    bool musicOn = false;
    int32_t difficulty = 1;
    int32_t theme = 1000;

private:
    SettingsHelper();
};

}  // namespace wordfill
